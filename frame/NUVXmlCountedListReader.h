#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlItemReader.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads a counted list (see NUVXmlCountedList): the items of one name under the
// list element, in document order, the size to presize the target to, and the
// position an item's "Index" names in an array.
//
//   NUVXmlCountedListReader items(*this, list, "Count", "Mapping");
//   mapping.InitializeMappingData(items.GetPresize());
//   while (items.Next()) result |= RestoreMapping(items.Current());
//
// The reader holds the restorator by reference; both must outlive it.
class KVOXML_EXPORT NUVXmlCountedListReader {
 public:
  // An empty list handle reads as a list without items.
  NUVXmlCountedListReader(const NUVXmlRestoratorA& restorator, const MOLIDOMElement_var& list,
                          const char* countName, const char* itemName);

  // The count attribute bounded by the one presize rule of counted lists
  // (NUVXmlEncodings::PresizeCount), never beyond what the document justifies. A
  // count that claims more items than the list holds folds VORN_NO_DATA into claim,
  // when given.
  int GetPresize(VORNResult* claim = nullptr) const;

  // The count attribute of list when it reads as a count that the list's text can
  // hold (NUVXmlItemReader::GetMostItems of items), else -1; no item is visited.
  // A reader of a long list may size its array to it and read the items in one
  // pass, keeping what it read only when every item read and the items counted on
  // the way are exactly that many. In every other case it reads again through
  // GetPresize and Next, which alone report, so that a list reads and reports the
  // same either way.
  static int GetClaimedCount(const NUVXmlRestoratorA& restorator, const MOLIDOMElement_var& list,
                             const char* countName, const NUVXmlItemReader& items);

  // Moves to the next item; false when there is none.
  bool Next() { return items_.Next(); }
  // The item Next moved to.
  const MOLIDOMElement_var& Current() const { return items_.Current(); }

  // Where the current item goes in an array of size slots: kAt with index set
  // when its "Index" names a slot, kNone when it has no readable "Index" (such
  // items are passed over), kOutside when the slot lies outside the array.
  enum class Position { kAt, kNone, kOutside };
  // Inline: the arrays of a mesh ask it once per item.
  Position GetPosition(int size, int& index) const {
    int position = 0;
    if (!restorator_.GetNodeAttribute(items_.Current(), "Index", position)) return Position::kNone;
    if (position < 0 || position >= size) return Position::kOutside;
    index = position;
    return Position::kAt;
  }

 private:
  const NUVXmlRestoratorA& restorator_;
  MOLIDOMElement_var list_;
  const char* countName_;
  const char* itemName_;
  NUVXmlChildIterator items_;
};
