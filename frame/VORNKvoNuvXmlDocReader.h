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

  // Loads the file; fails unless it is a complete XML document. A long list of
  // mapping pairs is kept out of the document's nodes as its text, and read from
  // it in parts (NUVXmlRestoratorMapping::KeepLongListsOut).
  VORNResult Initialize(const VORNString& path) override;
  // The same for a UTF-8 path (a std::filesystem::path passes as its string).
  VORNResult Initialize(const std::string& utf8Path) {
    return Initialize(VORNString::FromUtf8(utf8Path));
  }
  // Restores PMI, misc data and mapping, in this order, into the containers that
  // importResult holds (a kind whose container is absent is skipped). Succeeds
  // once a document is loaded, whatever it holds: a document leaves out the kinds
  // that had no data. Without a loaded document (no Initialize, or a failed one)
  // it returns the load failure (VORN_NO_DATA before any Initialize) and reads
  // nothing. Running out of memory gives VORN_NO_MEMORY (the containers are then
  // incomplete).
  VORNResult Restore(VORNKvoPartImportResult& importResult) override;
  // 1 reads every kind on the calling thread, and an Initialize after it parses
  // the document there; any other number, the default, lets the annotations and
  // the misc data be read on one thread of their own while the calling thread
  // reads the mapping (when the mapping is empty before), and a long list of pairs
  // and the many annotations of a view be read on the document reader's threads
  // (NUVXmlDocReader::SetThreads; NUVXmlRestoratorPMI::SetReadThreads). The
  // containers come out the same either way: pairs that annotations register
  // still come before the mapping's own.
  void SetReadThreads(unsigned threads);

  // The loaded document (without the items of a list kept out: LoadInFull gives
  // them).
  NUVXmlDocReader* GetDocument() { return &reader_; }

 private:
  VORNResult RestoreKinds(VORNKvoPartImportResult& importResult);
  // The threads a kind may read on, the calling one among them.
  int ReadThreads() const;

  // Reads the kinds with the annotations and misc data on a thread beside the
  // mapping; false, having read nothing, when no thread can be started.
  bool RestoreBeside(VORNKvoPMIDataImpl& pmi, VORNKvoMiscDataImpl* misc,
                     VORNKvoMappingDataImpl& mapping, VORNResult& result);

  NUVXmlDocReader reader_;
  unsigned threads_ = 2;
  VORNResult loaded_ = VORN_NO_DATA;
};
