#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

VORNKvoNuvXmlDocReader::VORNKvoNuvXmlDocReader() = default;
VORNKvoNuvXmlDocReader::~VORNKvoNuvXmlDocReader() = default;

VORNResult VORNKvoNuvXmlDocReader::Initialize(const VORNString& path) {
  loaded_ = NUVXmlAllocationGuard::Run(
      [&] { return reader_.Initialize(NUVStringUtilities::VORNStringToMOLUnicodeString(path)); });
  return loaded_;
}

VORNResult VORNKvoNuvXmlDocReader::Restore(VORNKvoPartImportResult& importResult) {
  return NUVXmlAllocationGuard::Run([&] { return RestoreKinds(importResult); });
}

VORNResult VORNKvoNuvXmlDocReader::RestoreKinds(VORNKvoPartImportResult& importResult) {
  // Nothing read is no success: the caller learns why the document is missing.
  if (!reader_.IsLoaded()) return loaded_.IsFailure() ? loaded_ : VORNResult(VORN_NO_DATA);
  // The kinds' own codes are not folded in (a kind without data is left out of
  // the document), but running out of memory leaves the containers short.
  VORNResult result;
  const auto keepOutOfMemory = [&result](VORNResult restored) {
    if (restored == VORN_NO_MEMORY) result = restored;
  };
  if (VORNKvoPMIDataImpl* pmi = importResult.GetPMIDataImpl()) {
    NUVXmlRestoratorPMI restorator(*pmi, importResult.GetMappingDataImpl());
    keepOutOfMemory(reader_.Restore(restorator));
  }
  if (VORNKvoMiscDataImpl* misc = importResult.GetMiscDataImpl()) {
    NUVXmlRestoratorMisc restorator(*misc);
    keepOutOfMemory(reader_.Restore(restorator));
  }
  if (VORNKvoMappingDataImpl* mapping = importResult.GetMappingDataImpl()) {
    NUVXmlRestoratorMapping restorator(*mapping);
    keepOutOfMemory(reader_.Restore(restorator));
  }
  return result;
}
