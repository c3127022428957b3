#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumRefData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>

// The datum reference frame of a tolerance row: a label and its datum references,
// which it owns.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIGDTRefFrameData {
 public:
  const VORNString& GetLabel() const { return label_; }
  VORNKvoPMIIter<VORNKvoPMIDatumRefData> GetDatumRefIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIDatumRefData>(&references_);
  }

  void SetLabel(const VORNString& label) { label_ = label; }
  // A reservation for count datum references.
  void SetDatumRefCount(int count);
  // A new, empty datum reference at index (growing the list; a negative index
  // appends), replacing any there.
  VORNKvoPMIDatumRefData& GetNewDatumRef(int index);

 private:
  VORNString label_;
  std::vector<std::unique_ptr<VORNKvoPMIDatumRefData>> references_;
};

using VORNKvoPMIGDTRefFrame = VORNKvoPMIGDTRefFrameData;
