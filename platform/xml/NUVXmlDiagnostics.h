#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlElementPath.h>

// The failures that the restorators met while reading one document, each with the
// element where it arose: a caller that wants to tell a person where a document is
// wrong attaches one to a restorator (NUVXmlRestoratorA::SetDiagnostics) before it
// reads. Without one, the restorators record nothing and pay nothing.
//
// A restorator records every failure it meets for an element: one that it returns
// (folded into the result of the element around it) and one it passes over by
// leaving the failed item out of an otherwise successful read. A failure is
// recorded once, for the innermost element where it arose; an item left out
// because of it is recorded after it ("face left out").
//
// One instance belongs to one document and one thread at a time; it is never
// shared between restorators running at once.
class KVOXML_EXPORT NUVXmlDiagnostics {
 public:
  struct Entry {
    int code = 0;
    // "/Data/PMIData/AnnotationSet[1]/AnnotationView[2]/GDT[3]": every step with its
    // 1-based position among the siblings of its name.
    std::string path;
    // Where the element's start tag begins, counted from 1; 0 when the document
    // cannot tell (NUVXmlDocReader fills them in as the restorator finishes).
    std::size_t line = 0;
    std::size_t column = 0;
    // A short reason in words, as "vertex has no Z".
    std::string reason;
    // The element's offset in the loaded text, for the document reader; npos when
    // unknown.
    std::size_t offset = static_cast<std::size_t>(-1);
  };

  // At most this many entries are kept, so that a document failing everywhere
  // costs bounded memory; the rest are only counted.
  static constexpr std::size_t kMaxEntries = 10000;

  NUVXmlDiagnostics() = default;

  // What was recorded, in the order it was met.
  const std::vector<Entry>& GetEntries() const { return entries_; }
  // The failures met beyond kMaxEntries, which were not kept.
  std::size_t GetDroppedCount() const { return dropped_; }
  bool IsEmpty() const { return entries_.empty() && dropped_ == 0; }
  void Clear();
  // Forgets what was recorded after entries were kept and dropped were dropped
  // (taken from GetEntries().size() and GetDroppedCount() before): a read that is
  // done again records it again.
  void Rewind(std::size_t entries, std::size_t dropped);

  // Records one failure for element (restorators record through
  // NUVXmlRestoratorA::Report). The element must belong to a document that lives.
  void Record(const MOLIDOMElement_var& element, int code, std::string_view reason);
  // Forgets what it knows of the elements of the document read before (entries stay):
  // the document reader calls it as each restorator starts, and a caller that lets a
  // restorator read elements itself calls it before reading another document.
  void StartRead() { memo_ = NUVXmlElementPath::Memo(); }
  // The entries, for the document reader to fill in their line and column.
  std::vector<Entry>& Entries() { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::size_t dropped_ = 0;
  NUVXmlElementPath::Memo memo_;
};
