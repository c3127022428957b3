#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMIModifiedDatum.h>

class VORNKvoPMIDatumData;

// A datum reference of a reference frame: a label and its entries (modified
// datums), which it owns.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIDatumRefData {
 public:
  const VORNString& GetLabel() const { return label_; }
  VORNKvoPMIIter<VORNKvoPMIModifiedDatum> GetModifiedDatums() const {
    return VORNKvoPMIIter<VORNKvoPMIModifiedDatum>(&entries_);
  }

  void SetLabel(const VORNString& label) { label_ = label; }
  // A reservation for count entries.
  void SetDatumCount(int count);
  // Sets the entry at index (growing the list; a negative index appends) to datum,
  // which may be null, with modifier as its one zone modifier (none for
  // kPMIModifierNone). The datum is not owned.
  void SetDatumAt(int index, NUVPMIToleranceModifier modifier, const VORNKvoPMIDatumData* datum);
  // Takes ownership of entry (null is ignored) and appends it.
  void AddModifiedDatum(VORNKvoPMIModifiedDatum* entry) {
    if (entry) entries_.emplace_back(entry);
  }

 private:
  VORNString label_;
  std::vector<std::unique_ptr<VORNKvoPMIModifiedDatum>> entries_;
};

using VORNKvoPMIDatumRef = VORNKvoPMIDatumRefData;
