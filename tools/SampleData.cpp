#include "tools/SampleData.h"

#include "tools/SampleMisc.h"
#include "tools/SamplePMI.h"

#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

void SampleData::FillMapping(VORNKvoMappingDataImpl& mapping) {
  const auto nuv = [](unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); };
  const auto source = [](const wchar_t* text, int kind) {
    return VORNPersistentID(new VORNPersistentIDSource("SourceModel", text, kind));
  };
  mapping.AddIdMapping(source(L"Face.12", kPIDString), nuv(3000000000u));
  mapping.AddIdMapping(source(L"Edge.7", kPIDStringSecondKind),
                       VORNPersistentID(new VORNPersistentIDRuxo(5000000000ull)));
  mapping.AddIdMapping(source(L"Body.1", kPIDString), source(L"Tr\u00e4ger", kPIDString));
  mapping.AddIdMapping(source(L"Vertex.3", kPIDString), source(L"V3", kPIDStringSecondKind));
  const VORNPersistentID inner(new VORNKvoPersistentIDInstanceName(L"Bolt.2", nuv(17)));
  mapping.AddIdMapping(source(L"Instance.Bolt", kPIDString),
                       VORNPersistentID(new VORNKvoPersistentIDInstanceName(L"Frame.1", inner)));
  mapping.AddIdMapping(source(L"Unnamed", kPIDString), VORNPersistentID());
}

VORNKvoPartImportResult SampleData::MakePartImportResult() {
  VORNKvoPartImportResult result = VORNKvoPartImportResult::MakeWithEmptyContainers();
  SamplePMI::FillPMI(*result.GetPMIDataImpl());
  FillMapping(*result.GetMappingDataImpl());
  SampleMisc::FillMisc(*result.GetMiscDataImpl());
  return result;
}
