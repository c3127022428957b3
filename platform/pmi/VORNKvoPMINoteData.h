#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMITextItemData.h>

// A note: its flags and its text items in order.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMINoteData : public VORNKvoPMIAnnotationData {
 public:
  bool IsFlagNote() const { return flagNote_; }
  bool IsNOA() const { return noa_; }
  VORNKvoPMIIter<VORNKvoPMITextItemData> GetTextIterator() const {
    return VORNKvoPMIIter<VORNKvoPMITextItemData>(&texts_);
  }

  // Setters named like the getters, as the source data model names them.
  void IsFlagNote(bool flagNote) { flagNote_ = flagNote; }
  void IsNOA(bool noa) { noa_ = noa; }
  // A reservation for count text items.
  void SetTextCount(int count);
  // Sets a copy of item at index (growing the list; a negative index appends).
  void SetText(int index, const VORNKvoPMITextItemData& item);

 private:
  bool flagNote_ = false;
  bool noa_ = false;
  std::vector<std::unique_ptr<VORNKvoPMITextItemData>> texts_;
};

using VORNKvoPMINote = VORNKvoPMINoteData;
