#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlLongLists.h>

class NUVXmlDiagnostics;
class NUVXmlRestoratorA;

// One document loaded from a file (or from memory), for restorators to read. A
// reader and its document belong to one thread at a time; separate readers are
// independent.
//
// Only a completely parsed document is accepted: a missing, empty, truncated or
// ill-formed file, or one holding a NUL byte, fails to load and leaves the reader
// empty. Document type declarations are skipped, never expanded, and no entity
// other than the five predefined ones and character references is replaced; no
// other file is ever opened.
//
// A file is read until its end, not by the size it reports, so that pipes, devices
// and files such as those of /proc load as well as regular files; an input longer
// than GetMaxInputSize bytes is refused as it is read, so that one that never ends
// stops.
class KVOXML_EXPORT NUVXmlDocReader {
 public:
  // 16 GiB (the largest size_t on a 32-bit system): several times the largest
  // documents written (some 3 GB for ten million triangles), whose reading already
  // takes more than three times their size in memory.
  static constexpr std::size_t kDefaultMaxInputSize =
      std::uint64_t{1} << 34 > (std::numeric_limits<std::size_t>::max)()
          ? (std::numeric_limits<std::size_t>::max)()
          : static_cast<std::size_t>(std::uint64_t{1} << 34);

  NUVXmlDocReader();
  ~NUVXmlDocReader();
  NUVXmlDocReader(const NUVXmlDocReader&) = delete;
  NUVXmlDocReader& operator=(const NUVXmlDocReader&) = delete;

  // VORN_SUCCESS, VORN_IO_ERROR (cannot read the file, or it is a folder),
  // VORN_NOT_XML or VORN_NO_MEMORY (the document does not fit, or the input holds
  // more than GetMaxInputSize bytes; nothing is loaded). A document that is not
  // well-formed names the place in GetLastError as "LINE:COLUMN: what". An input
  // that is not a regular file stops being read at the first NUL byte of a text
  // that is not UTF-16 or UTF-32, which cannot be a document (IsWideText).
  VORNResult Initialize(const MOLUnicodeString& path);
  VORNResult InitializeFromMemory(const void* data, std::size_t size);

  // Finds the main element named by restorator.GetMainNodeName under the root and
  // lets the restorator read it; VORN_NO_DATA when there is no such element or no
  // document. Running out of memory while the restorator reads gives
  // VORN_NO_MEMORY: what it filled is then incomplete. When the restorator has
  // diagnostics attached, the entries it recorded get their line and column.
  VORNResult Restore(NUVXmlRestoratorA& restorator);
  // As Restore, but a restorator that asks for the whole document is not let read
  // it again: what it read and recorded stays, GetLongLists still tells that it
  // asked, and the caller may LoadInFull and read once more when no other thread
  // reads the document. For readers that read one document on several threads.
  VORNResult RestoreOnce(NUVXmlRestoratorA& restorator);
  // As Restore, for a document whose root element is named rootName; a document
  // with another root (of another kind) gives VORN_NO_DATA and nothing is read.
  VORNResult Restore(NUVXmlRestoratorA& restorator, const char* rootName);

  // Asks the next Initialize to keep the long lists of kinds (items of at
  // least leastBytes) out of the document as their text (NUVXmlLongLists), for
  // restorators that read them so (GetLongLists). Initialize still parses every
  // list, in parts on the reader's threads, and fails as for any document that is
  // not complete. The kinds are held by pointer and must outlive the reader.
  // Without kinds (the default) every list is in the document. A document whose
  // lists cannot be cut out exactly keeps them (it is then parsed as a whole, as
  // without this).
  // With main, only a document whose root element holds an element of that name
  // keeps them out (another is parsed as a whole, before its lists are).
  void SetLongLists(const NUVXmlLongLists::Kind* kinds, int count, std::size_t leastBytes,
                    const char* main = nullptr) {
    longKinds_ = kinds;
    longKindCount_ = kinds ? count : 0;
    longLeastBytes_ = leastBytes;
    longMain_ = main;
  }
  // The threads that parse long lists, the calling one among them: the machine's
  // cores (at most 8) until set; 1 parses them on the calling thread.
  void SetThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }
  int GetThreads() const { return threads_; }
  // That default: the machine's cores, at most 8.
  static int GetDefaultThreads();
  // The lists the loaded document keeps out; null when it keeps none. Restore hands
  // them to its restorator (NUVXmlRestoratorA::GetLongLists); when it asks for the
  // whole document, Restore parses it in full, forgets the diagnostics the first
  // read recorded, and lets the restorator read again.
  const NUVXmlLongLists* GetLongLists() const;
  // Parses the loaded document in full when it keeps lists out, after which it
  // keeps none; what Initialize would have given (a failure leaves nothing loaded).
  VORNResult LoadInFull();

  // The most bytes Initialize reads from one input; kDefaultMaxInputSize until set.
  void SetMaxInputSize(std::size_t bytes) { maxInputSize_ = bytes; }
  std::size_t GetMaxInputSize() const { return maxInputSize_; }

  // True when the size bytes at text begin with the byte order mark of a UTF-16 or
  // UTF-32 text, whose characters hold zero bytes; any other text that holds a NUL
  // byte is refused. Who copies an input before loading it may stop there too.
  static bool IsWideText(const void* text, std::size_t size);

  bool IsLoaded() const;
  // The root element; empty when nothing is loaded.
  MOLIDOMElement_var GetRootElement() const;
  // The header record, when the document has one.
  bool GetDocumentInfo(NUVXmlDocumentInfo& info) const;
  // Why the last Initialize failed, for messages; empty after a success.
  const std::string& GetLastError() const { return lastError_; }
  // Where in the input the last Initialize failed, when it can tell (a document
  // that is not well-formed); false otherwise.
  bool GetLastErrorPosition(std::size_t& line, std::size_t& column) const {
    if (lastErrorLine_ == 0) return false;
    line = lastErrorLine_;
    column = lastErrorColumn_;
    return true;
  }

  // The 1-based line and column (in bytes) of offset in the text loaded
  // (NUVXmlElementPath::OffsetOf). Known for a document loaded from a regular file:
  // the file is read again for it, so false when it has changed size since; nothing
  // of this is built or paid for until asked. For an input that is not a regular
  // file (a pipe, a device, a file of /proc) the offsets of its line breaks are kept
  // as it is read, one size_t per line. False for a document loaded from memory,
  // whose text is not kept.
  bool GetPosition(std::size_t offset, std::size_t& line, std::size_t& column) const;
  bool GetPosition(const MOLIDOMElement_var& element, std::size_t& line, std::size_t& column) const;
  // Fills in the line and column of every entry of diagnostics that has none.
  void Locate(NUVXmlDiagnostics& diagnostics) const;

 private:
  VORNResult Load(const MOLUnicodeString& path);
  VORNResult LoadFromMemory(const void* data, std::size_t size);
  VORNResult Parse(void* buffer, std::size_t size, const std::string& source, const void* original);
  // Parses the text of a file with its long lists kept out; false, having changed
  // nothing, when the document is to be parsed as a whole.
  bool ParseWithoutLists(void* buffer, std::size_t size, const std::string& source);
  VORNResult ParseWhole(void* buffer, std::size_t size, const std::string& source,
                        const void* original);
  VORNResult RestoreMain(NUVXmlRestoratorA& restorator);

  struct Document;
  std::unique_ptr<Document> document_;
  struct LineIndex;
  mutable std::unique_ptr<LineIndex> lines_;
  std::size_t maxInputSize_ = kDefaultMaxInputSize;
  const NUVXmlLongLists::Kind* longKinds_ = nullptr;
  int longKindCount_ = 0;
  std::size_t longLeastBytes_ = 0;
  const char* longMain_ = nullptr;
  int threads_;
  std::string lastError_;
  std::size_t lastErrorLine_ = 0;
  std::size_t lastErrorColumn_ = 0;
};
