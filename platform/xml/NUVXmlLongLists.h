#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

// The long item lists (the vertices, normals and indices of a mesh) that a document
// reader keeps out of its document, as their text, so that a document of millions
// of items is never held as millions of nodes. Each list's text is parsed in parts
// of about a megabyte, each part by itself and on several threads: once when the
// document is loaded (so that one that is not complete is refused), and again when
// a reader reads the list, each part's nodes let go as soon as its items are read.
//
// A list is only kept out when the parse in parts is the parse of the whole: its
// start tag is an element of the document parsed without the lists' items, of the
// kind's name under a parent of the kind's parent name, ending where the items
// start, and every part, which starts at an item's "<", parses alone as a complete
// run of content. A list whose items a reader cannot take from its parts as it
// would from the nodes (items of another shape than it expects, a count that is not
// theirs) makes it ask for the whole document (AskForFullDocument), which the
// document reader then parses in full and reads again: what is read is always what
// the whole document holds.
//
// The lists and the text they point into belong to their document reader; several
// threads may parse and read parts at once.
class KVOXML_EXPORT NUVXmlLongLists {
 public:
  // Lists named list whose parent is named parent, holding items named item.
  struct Kind {
    const char* list;
    const char* item;
    const char* parent;
  };

  // The bytes of a part, about: a list is parsed in kPartsWanted parts, or in parts
  // of kPartBytes when it is longer, but in none shorter than kLeastPartBytes.
  static constexpr std::size_t kPartBytes = std::size_t{1} << 20;
  static constexpr std::size_t kLeastPartBytes = std::size_t{1} << 16;
  static constexpr std::size_t kPartsWanted = 16;

  // Finds in text (size bytes, UTF-8, which must outlive the lists) the lists of
  // kinds whose items take at least leastBytes, but for those whose start tag's "<"
  // is at an offset in keep (sorted), and sets skeleton to the text without their
  // items (a list keeps its start and end tags), skeletonSize bytes in a buffer of
  // the XML library's allocation function, for its parser to take over; a list
  // that holds another is not cut. Null, with skeleton untouched, when there is no
  // such list, the text cannot be cut where it must (a list without its end tag)
  // or there is no memory for the skeleton.
  static std::unique_ptr<NUVXmlLongLists> Cut(const unsigned char* text, std::size_t size,
                                              const Kind* kinds, int kindCount,
                                              std::size_t leastBytes, unsigned int parseFlags,
                                              const std::vector<std::size_t>& keep, void*& skeleton,
                                              std::size_t& skeletonSize);
  ~NUVXmlLongLists();
  NUVXmlLongLists(const NUVXmlLongLists&) = delete;
  NUVXmlLongLists& operator=(const NUVXmlLongLists&) = delete;

  // Ties each list to its element in the document parsed from the skeleton, whose
  // root is given: an element of the list's name, without children, under a parent
  // that one of kinds names for it. False when a list is not such an element (its
  // start tag was found in a comment, a text or an attribute, or under another
  // parent), with the offsets of their start tags in untied, to be kept in the
  // text by the next Cut.
  bool Tie(const MOLIDOMElement_var& root, const Kind* kinds, int kindCount,
           std::vector<std::size_t>& untied);

  // The offset in the text of an offset in the skeleton, and back (of an offset
  // outside the lists' items).
  std::size_t TextOffset(std::size_t skeletonOffset) const;
  std::size_t SkeletonOffset(std::size_t textOffset) const;

  struct List;
  // The kept-out list that element is; null for any other element.
  const List* Find(const MOLIDOMElement_var& element) const;
  bool IsEmpty() const { return lists_.empty(); }

  // Parses the parts of list, on up to threads threads (the calling one among
  // them), and hands the parent of each part's items to visit with the part's
  // number, in the order of the parts when threads is 1 and concurrently
  // otherwise. True when every part parsed and every visit returned true; it stops
  // at the first that did not.
  using Visit = std::function<bool(std::size_t part, const MOLIDOMElement_var& items)>;
  static std::size_t GetPartCount(const List& list);
  // The most items named item the list's text can hold (each takes at least
  // "<item/>"), to weigh a count against before anything is made for it.
  static std::size_t GetMostItems(const List& list, const char* item);
  bool ForEachPart(const List& list, int threads, const Visit& visit) const;
  // Parses every part of every list, so that a document is known to be complete
  // before any of it is read; true when each parses.
  bool CheckAll(int threads) const;

  // The threads a reader of the lists may use, the calling one among them.
  void SetThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }
  int GetThreads() const { return threads_; }

  // A reader met a list it cannot read from its parts.
  void AskForFullDocument() const { fullAsked_.store(true, std::memory_order_relaxed); }
  bool IsFullDocumentAsked() const { return fullAsked_.load(std::memory_order_relaxed); }

 private:
  NUVXmlLongLists() = default;
  // True when the start tag of list ends where its items start.
  bool EndsAtItsItems(const List& list) const;
  // Parses part of list and visits its items when visit is given.
  bool ParsePart(const List& list, std::size_t part, const Visit* visit) const;

  const unsigned char* text_ = nullptr;
  unsigned int parseFlags_ = 0;
  int threads_ = 1;
  std::vector<std::unique_ptr<List>> lists_;
  std::unordered_map<const void*, const List*> byElement_;
  // Where each piece of the skeleton starts, there and in the text.
  std::vector<std::size_t> skeletonStarts_, textStarts_;
  mutable std::atomic<bool> fullAsked_{false};
};
