/*
 * Fills the containers of a part import result with sample content. MakePartImportResult creates
 * the result and passes its PMI, mapping and misc containers to one filler each; FillMapping can
 * also be called alone on a mapping of the caller's.
 */
#include "tools/SampleData.h"

#include "tools/SampleBracket.h"
#include "tools/SampleMisc.h"
#include "tools/SamplePMI.h"

#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

void SampleData::FillMapping(VORNKvoMappingDataImpl& mapping) {
  const auto nuv = [](unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); };
  const auto source = [](const wchar_t* text, int kind) {
    return VORNPersistentID(new VORNPersistentIDSource(samplebracket::kSourceModel, text, kind));
  };
  mapping.AddIdMapping(source(L"Face.2", kPIDString),
                       nuv(samplebracket::FaceTag(samplebracket::kTop)));
  mapping.AddIdMapping(source(L"Edge.7", kPIDStringSecondKind),
                       VORNPersistentID(new VORNPersistentIDRuxo(5000000000ull)));
  mapping.AddIdMapping(source(L"Body.1", kPIDString), source(L"Tr\u00e4ger", kPIDString));
  mapping.AddIdMapping(source(L"Edge.10", kPIDString), source(L"Outline", kPIDStringSecondKind));
  // Built from the inside out: tag 17 is wrapped in Bolt.2, and the result is wrapped in Frame.1
  // below, giving two levels of instance names.
  const VORNPersistentID inner(new VORNKvoPersistentIDInstanceName(L"Bolt.2", nuv(17)));
  mapping.AddIdMapping(source(L"Instance.Bolt", kPIDString),
                       VORNPersistentID(new VORNKvoPersistentIDInstanceName(L"Frame.1", inner)));
}

VORNKvoPartImportResult SampleData::MakePartImportResult() {
  // The containers must exist from the start, because the fillers take references and the pointers
  // are dereferenced without a check.
  VORNKvoPartImportResult result = VORNKvoPartImportResult::MakeWithEmptyContainers();
  SamplePMI::FillPMI(*result.GetPMIDataImpl());
  FillMapping(*result.GetMappingDataImpl());
  SampleMisc::FillMisc(*result.GetMiscDataImpl());
  return result;
}
