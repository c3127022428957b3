#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>

class NUVXmlGeneratorA;
class NUVXmlItemWriter;
class NUVXmlItemRun;
class VORNFileSave;

// One document being written. Set the header records, Initialize with the root
// element's name, hand it one generator after another, then Save. A writer and
// its document belong to one thread at a time; separate writers are independent.
//
// Two modes write the same bytes. kDom builds the whole document as a DOM and
// lets the XML library save it: the reference. kStream keeps the DOM for the
// structure only: the long item runs of NUVXmlItemWriter go straight into the
// document's text, and the document is saved by NUVXmlSerializer, which writes
// the layout and escapes of the XML library's save. The element handles of a
// streamed document (GetRootElement included) see those runs as comments.
class KVOXML_EXPORT NUVXmlDocWriter {
 public:
  enum class Mode { kDom, kStream };

  explicit NUVXmlDocWriter(Mode mode = Mode::kDom);
  ~NUVXmlDocWriter();
  NUVXmlDocWriter(const NUVXmlDocWriter&) = delete;
  NUVXmlDocWriter& operator=(const NUVXmlDocWriter&) = delete;

  // Header records, set before Initialize. Each is written before the root element
  // as a processing instruction whose pseudo-attributes carry its fields. Fields
  // go through the text rule of NUVXmlText: VORN_NO_DATA when one was changed.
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
  //
  // Running out of memory while the document is built (in Initialize, in Generate,
  // in the generator or the data it reads) gives VORN_NO_MEMORY, and the document
  // is then never saved: Save returns VORN_NO_MEMORY and writes nothing, until the
  // next Initialize starts a new document.
  VORNResult Generate(NUVXmlGeneratorA& generator);

  // Writes the document to the file at path through one VORNFileSave: a regular
  // file is replaced whole or not at all (an existing file stays as it was on any
  // failure, VORN_IO_ERROR), a link is written through, a device or pipe is
  // written into, a folder is an error. GetLastError says why a save failed.
  VORNResult Save(const MOLUnicodeString& path);
  // Threads a save may use to format the long item runs of a streamed document
  // (runs of some megabytes): beside the calling thread, which hands the text on
  // in order, up to threads - 1 (four at the most) format parts of a run; they
  // are started and joined within the save. The default is the machine's cores;
  // 0 or 1 keeps the save on the calling thread alone. The bytes written are the
  // same either way.
  void SetSaveThreads(unsigned threads) { saveThreads_ = threads; }

  // Writes the document's text into a save the caller opened (and commits).
  VORNResult SaveTo(VORNFileSave& save) const;
  // The document's text, as Save would write it.
  std::string SaveToString() const;

  // Calls visit for every element that Save writes, in document order: once with
  // the element's depth (the root's is 0), its name and a null attribute, then
  // once for each of its attributes with the attribute's name. It tells what a
  // reader of the saved file finds without the text being formatted or read.
  void ForEachName(const std::function<void(int depth, const char* element, const char* attribute)>&
                       visit) const;

  // The root element; empty before Initialize.
  MOLIDOMElement_var GetRootElement() const;
  Mode GetMode() const { return mode_; }

  // Why the last Save failed, for messages; empty after a success.
  const std::string& GetLastError() const { return lastError_; }

 private:
  friend class NUVXmlItemWriter;
  // The run that items appended under parent (at depth) go into: the one which
  // is the parent's last child (placeholder), or a new run appended there, which
  // placeholder and run are then set to.
  NUVXmlItemRun& ItemRun(const MOLIDOMElement_var& parent, int depth,
                         pugi::xml_node_struct*& placeholder, NUVXmlItemRun*& run);
  VORNResult Write(const std::function<bool(const char*, std::size_t)>& sink) const;

  struct Document;
  std::unique_ptr<Document> document_;
  std::string lastError_;
  Mode mode_;
  unsigned saveThreads_;
};
