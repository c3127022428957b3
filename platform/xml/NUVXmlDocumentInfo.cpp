/*
 * Fills the header record for a translation's document or a test's; the two builders differ only
 * in the version key, and both take the version text and identifier from NUVXmlVersion.
 */
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

NUVXmlDocumentInfo NUVXmlDocumentInfo::BuildXMLMProcInfoFromString(
    const MOLUnicodeString& documentName) {
  return NUVXmlDocumentInfo(documentName, "KenvoVersion",
                            NUVXmlVersion::GetCurrentProductVersionAsString(),
                            NUVXmlVersion::NUVXmlVersionID);
}

NUVXmlDocumentInfo NUVXmlDocumentInfo::BuildXMLTestInfoFromString(
    const MOLUnicodeString& testName) {
  return NUVXmlDocumentInfo(testName, "KenvoTestVersion",
                            NUVXmlVersion::GetCurrentProductVersionAsString(),
                            NUVXmlVersion::NUVXmlVersionID);
}
