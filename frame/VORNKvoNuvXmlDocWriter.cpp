/*
 * Turns the PMI, misc and mapping containers of an import result into one XML document held in
 * writer_, then saves it. Generate picks the kinds that have data and runs one generator for each
 * on the same writer. Both Save overloads write out what writer_ holds, so Generate, or Initialize
 * with generators run through GetDocument, comes first. Generate and the saves run inside
 * NUVXmlAllocationGuard.
 */
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/misc/NUVXmlGeneratorMisc.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/pmi/NUVXmlGeneratorPMI.h>

VORNKvoNuvXmlDocWriter::VORNKvoNuvXmlDocWriter() = default;
VORNKvoNuvXmlDocWriter::~VORNKvoNuvXmlDocWriter() = default;

VORNResult VORNKvoNuvXmlDocWriter::Initialize(const char* testName, const char* rootName) {
  writer_.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLTestInfoFromString(testName));
  return writer_.Initialize(rootName, true);
}

VORNResult VORNKvoNuvXmlDocWriter::Generate(VORNKvoPartImportResult& importResult) {
  return NUVXmlAllocationGuard::Run([&] { return GenerateKinds(importResult); });
}

VORNResult VORNKvoNuvXmlDocWriter::GenerateKinds(VORNKvoPartImportResult& importResult) {
  VORNResult result;
  VORNKvoPMIDataImpl* pmi = importResult.GetPMIDataImpl();
  VORNKvoMiscDataImpl* misc = importResult.GetMiscDataImpl();
  VORNKvoMappingDataImpl* mapping = importResult.GetMappingDataImpl();
  // A PMI container without a single annotation is skipped just like a null one.
  const bool hasPMI = pmi && pmi->GetAnnotationTotalCount() > 0;
  const bool hasMisc = misc && misc->HasData();
  const bool hasMapping = mapping && mapping->HasData();
  // Returning before writer_ is touched is what keeps an earlier document in place.
  if (!hasPMI && !hasMisc && !hasMapping) return result;

  writer_.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlData"));
  result = writer_.Initialize("Data", true);
  if (hasPMI) {
    NUVXmlGeneratorPMI generator(pmi);
    result &= writer_.Generate(generator);
  }
  if (hasMisc) {
    // Only misc was checked for this branch: mapping may be null or empty here.
    NUVXmlGeneratorMisc generator(misc, mapping);
    result &= writer_.Generate(generator);
  }
  if (hasMapping) {
    NUVXmlGeneratorMapping generator(mapping);
    result &= writer_.Generate(generator);
  }
  return result;
}

VORNResult VORNKvoNuvXmlDocWriter::Save(const VORNFilePath& path) {
  return NUVXmlAllocationGuard::Run([&] {
    return writer_.Save(NUVStringUtilities::VORNStringToMOLUnicodeString(path.GetPath()));
  });
}

VORNResult VORNKvoNuvXmlDocWriter::Save(const VORNString& first, const VORNString& second) {
  return NUVXmlAllocationGuard::Run([&] {
    const VORNFilePath path(first, second, false);
    MOLUnicodeString text = NUVStringUtilities::VORNFilePathToMOLUnicodeString(path);
    // Tested on the joined path: "part" gains the suffix, "part.XMLDATA" stays as it is.
    if (!path.HasLastExtensionIgnoringCase(L".xmlData")) text += ".xmlData";
    return writer_.Save(text);
  });
}
