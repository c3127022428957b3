#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>
#include <kvoxml/platform/kvo/VORNKvoXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

// Writes the part-data document of a translated part: root "Data" holding
// "PMIData", "MiscData" and "MappingData", each only when its kind has data.
class KVOXML_EXPORT VORNKvoNuvXmlDocWriter : public VORNKvoXmlDocWriter {
 public:
  VORNKvoNuvXmlDocWriter();
  ~VORNKvoNuvXmlDocWriter() override;

  // Writes the kinds of importResult that have data. When none has, returns success
  // and leaves the document untouched. A failing kind does not stop the next one.
  // Running out of memory gives VORN_NO_MEMORY, and Save then writes nothing.
  VORNResult Generate(VORNKvoPartImportResult& importResult) override;
  // Saves at path as given.
  VORNResult Save(const VORNFilePath& path) override;
  // Saves at folder first joined with file name second, adding ".xmlData" unless
  // the name already ends in it (in any case).
  VORNResult Save(const VORNString& first, const VORNString& second) override;
  // The same two saves for UTF-8 paths (a std::filesystem::path passes as its string).
  VORNResult Save(const std::string& utf8Path) { return Save(VORNFilePath(utf8Path)); }
  VORNResult Save(const std::string& utf8Folder, const std::string& utf8Name) {
    return Save(VORNString::FromUtf8(utf8Folder), VORNString::FromUtf8(utf8Name));
  }

  // Starts a document of a test: header named testName, root rootName.
  VORNResult Initialize(const char* testName, const char* rootName);
  // The document being written, for callers that add further generators to it.
  NUVXmlDocWriter* GetDocument() { return &writer_; }

 private:
  VORNResult GenerateKinds(VORNKvoPartImportResult& importResult);

  NUVXmlDocWriter writer_;
};
