#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMIZoneModifier.h>

class VORNKvoPMIDatumData;

// One entry of a datum reference: a datum (or none, when the source named a datum
// that was not translated) with its modifiers. The datum is not owned: it belongs
// to its view and must outlive the entry; the modifiers are owned.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIModifiedDatum {
 public:
  explicit VORNKvoPMIModifiedDatum(const VORNKvoPMIDatumData* datum = nullptr) : datum_(datum) {}

  VORNKvoPMIIter<VORNKvoPMIZoneModifier> GetZoneModifierIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIZoneModifier>(&modifiers_);
  }
  // The datum, or null.
  const VORNKvoPMIDatumData* GetDatum() const { return datum_; }

  void SetDatum(const VORNKvoPMIDatumData* datum) { datum_ = datum; }
  // Takes ownership of modifier (null is ignored), also when growing the list
  // fails.
  void AddZoneModifier(VORNKvoPMIZoneModifier* modifier) {
    std::unique_ptr<VORNKvoPMIZoneModifier> owned(modifier);
    if (owned) modifiers_.push_back(std::move(owned));
  }

 private:
  const VORNKvoPMIDatumData* datum_;
  std::vector<std::unique_ptr<VORNKvoPMIZoneModifier>> modifiers_;
};
