#pragma once

#include <memory>
#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>

class NUVXmlGeneratorA;

// One document being written. Set the header records, Initialize with the root
// element's name, hand it one generator after another, then Save.
class KVOXML_EXPORT NUVXmlDocWriter {
 public:
  NUVXmlDocWriter();
  ~NUVXmlDocWriter();
  NUVXmlDocWriter(const NUVXmlDocWriter&) = delete;
  NUVXmlDocWriter& operator=(const NUVXmlDocWriter&) = delete;

  // Header records, set before Initialize. Each is written before the root element
  // as a processing instruction whose pseudo-attributes carry its fields.
  VORNResult SetDocumentInfo(const NUVXmlDocumentInfo& info);
  VORNResult SetReferenceInfo(const MOLUnicodeString& type, const MOLUnicodeString& path,
                              const MOLUnicodeString& name, unsigned int identifier);
  VORNResult SetProductInfo(const MOLUnicodeString& type, const MOLUnicodeString& path);

  // Creates a new document with the root element rootName, dropping any earlier
  // content. With writeHeader the header records set so far precede the root.
  VORNResult Initialize(const MOLUnicodeString& rootName, bool writeHeader);

  // Creates under the root the main element named by generator.GetMainNodeName and
  // lets the generator write it. The result carries the generator's. Fails with
  // VORN_NO_DATA, running nothing, before Initialize.
  VORNResult Generate(NUVXmlGeneratorA& generator);

  // Writes the document to the file at path. The text goes to a temporary file in
  // the same folder, which is checked, flushed to disk and then renamed over the
  // target; on any failure the temporary file is removed, an existing file at path
  // stays as it was, and VORN_IO_ERROR is returned. A link at path is followed (the
  // file it names is replaced, the link stays); a device or pipe at path is written
  // into; a folder at path is an error.
  VORNResult Save(const MOLUnicodeString& path);
  // The document's text, as Save would write it.
  std::string SaveToString() const;

  // The root element; empty before Initialize.
  MOLIDOMElement_var GetRootElement() const;
  // Why the last Save failed, for messages; empty after a success.
  const std::string& GetLastError() const { return lastError_; }

 private:
  // Writes the text straight into an existing device or pipe.
  VORNResult SaveInto(const std::string& target);

  struct Document;
  std::unique_ptr<Document> document_;
  std::string lastError_;
};
