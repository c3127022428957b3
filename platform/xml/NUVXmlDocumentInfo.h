#pragma once

#include <utility>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>

// The header record of a document: its name, a version key with the version text,
// and the document version identifier. The writer puts it before the root element
// as the processing instruction
//   <?kvoxml DocumentName="..." VersionKey="..." Version="..." VersionID="..."?>
class KVOXML_EXPORT NUVXmlDocumentInfo {
 public:
  NUVXmlDocumentInfo() = default;
  NUVXmlDocumentInfo(MOLUnicodeString documentName, MOLUnicodeString versionKey,
                     MOLUnicodeString versionText, unsigned int versionId)
      : documentName_(std::move(documentName)),
        versionKey_(std::move(versionKey)),
        versionText_(std::move(versionText)),
        versionId_(versionId) {}

  // A header for a document a translation process writes, named documentName,
  // with the library's version under the key "KenvoVersion".
  static NUVXmlDocumentInfo BuildXMLMProcInfoFromString(const MOLUnicodeString& documentName);
  // A header for a document a test writes, named testName.
  static NUVXmlDocumentInfo BuildXMLTestInfoFromString(const MOLUnicodeString& testName);

  const MOLUnicodeString& GetDocumentName() const { return documentName_; }
  const MOLUnicodeString& GetVersionKey() const { return versionKey_; }
  const MOLUnicodeString& GetVersionText() const { return versionText_; }
  unsigned int GetVersionID() const { return versionId_; }

 private:
  MOLUnicodeString documentName_;
  MOLUnicodeString versionKey_;
  MOLUnicodeString versionText_;
  unsigned int versionId_ = 0;
};
