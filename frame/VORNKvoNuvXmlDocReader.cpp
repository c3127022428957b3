#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

VORNKvoNuvXmlDocReader::VORNKvoNuvXmlDocReader() = default;
VORNKvoNuvXmlDocReader::~VORNKvoNuvXmlDocReader() = default;

VORNResult VORNKvoNuvXmlDocReader::Initialize(const VORNString& path) {
  loaded_ = reader_.Initialize(NUVStringUtilities::VORNStringToMOLUnicodeString(path));
  return loaded_;
}

VORNResult VORNKvoNuvXmlDocReader::Restore(VORNKvoPartImportResult& importResult) {
  // Nothing read is no success: the caller learns why the document is missing.
  if (!reader_.IsLoaded()) return loaded_.IsFailure() ? loaded_ : VORNResult(VORN_NO_DATA);
  if (VORNKvoPMIDataImpl* pmi = importResult.GetPMIDataImpl()) {
    NUVXmlRestoratorPMI restorator(*pmi, importResult.GetMappingDataImpl());
    reader_.Restore(restorator);
  }
  if (VORNKvoMiscDataImpl* misc = importResult.GetMiscDataImpl()) {
    NUVXmlRestoratorMisc restorator(*misc);
    reader_.Restore(restorator);
  }
  if (VORNKvoMappingDataImpl* mapping = importResult.GetMappingDataImpl()) {
    NUVXmlRestoratorMapping restorator(*mapping);
    reader_.Restore(restorator);
  }
  return VORN_SUCCESS;
}
