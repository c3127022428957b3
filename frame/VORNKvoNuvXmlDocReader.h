#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>
#include <kvoxml/platform/kvo/VORNKvoXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// Reads a part-data document back into the containers of an import result.
class KVOXML_EXPORT VORNKvoNuvXmlDocReader : public VORNKvoXmlDocReader {
 public:
  VORNKvoNuvXmlDocReader();
  ~VORNKvoNuvXmlDocReader() override;

  // Loads the file; fails unless it is a complete XML document.
  VORNResult Initialize(const VORNString& path) override;
  // The same for a UTF-8 path (a std::filesystem::path passes as its string).
  VORNResult Initialize(const std::string& utf8Path) {
    return Initialize(VORNString::FromUtf8(utf8Path));
  }
  // Restores PMI, misc data and mapping, in this order, into the containers that
  // importResult holds (a kind whose container is absent is skipped). Always
  // succeeds: a document leaves out the kinds that had no data.
  VORNResult Restore(VORNKvoPartImportResult& importResult) override;

  // The loaded document.
  NUVXmlDocReader* GetDocument() { return &reader_; }

 private:
  NUVXmlDocReader reader_;
};
