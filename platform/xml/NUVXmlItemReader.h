#pragma once

#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

// Reads a long run of small elements of one name under one list element (the
// vertices, normals and indices of a mesh), the counterpart of NUVXmlItemWriter:
//
//   const char* const names[] = {"Index", "X", "Y", "Z"};
//   NUVXmlItemReader items(list, "Vertex", names, 4);
//   while (items.Next()) {
//     int index = 0;
//     if (!items.Get(0, index)) continue;
//     ...
//   }
//
// The attributes asked for are taken from an item in one walk over its attributes,
// the first of each name as NUVXmlRestoratorA's readers take it, so that an item
// reads exactly as through them; the items are counted on the way. The names asked
// for must differ from each other and not be null; they are held by pointer and
// must outlive the reader, as the list's document must.
class KVOXML_EXPORT NUVXmlItemReader {
 public:
  // The most attribute names a reader asks for.
  static constexpr int kMaxNames = 4;

  // The order Next visits the items in: from the first, or from the last, for a
  // second reader that meets the first one halfway.
  enum class Direction { kFromFirst, kFromLast };

  // An empty list handle reads as a list without items; names beyond kMaxNames
  // are not asked for.
  NUVXmlItemReader(const MOLIDOMElement_var& list, const char* itemName, const char* const* names,
                   int nameCount, Direction direction = Direction::kFromFirst);

  // Moves to the next item; false when there is none.
  bool Next();
  // The item Next moved to; empty before the first Next and after the last.
  const MOLIDOMElement_var& Current() const { return current_; }
  // The items Next has moved to so far.
  int GetItemCount() const { return items_; }

  // The text of the asked attribute k of the current item; false when the item
  // does not carry it. The text lives as long as the document.
  bool GetText(int k, std::string_view& text) const;
  // The asked attribute k read as a number of T by NUVNumberText::Parse; false,
  // with value unchanged, when it is absent or does not read as one.
  template <typename T>
  bool Get(int k, T& value) const {
    std::string_view text;
    return GetText(k, text) && NUVNumberText::Parse(text, value);
  }

  // The most items of the name the list can hold, from where the list and its last
  // child lie in the text the document was parsed from (each item takes at least
  // "<name/>" of it); -1 when that is not known, as for a document built in memory.
  // It costs no walk over the items: a count attribute can be weighed against it
  // before any item is read.
  long long GetMostItems() const;

 private:
  void Gather() const;

  MOLIDOMElement_var list_;
  const char* itemName_;
  const char* const* names_;
  int nameCount_;
  bool backward_;
  MOLIDOMElement_var current_;
  bool started_ = false;
  int items_ = 0;
  // The values found for the current item, gathered at the first ask.
  mutable const char* values_[kMaxNames] = {};
  mutable bool gathered_ = false;
};
