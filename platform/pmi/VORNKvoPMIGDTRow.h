#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIGDTRefFrameData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMIZoneModifier.h>

// One row of a geometric tolerance's frame: the tolerance value with its zone
// shape, refinement and rate units, the zone modifiers and an optional datum
// reference frame. The row owns its modifiers and frame.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIGDTRow {
 public:
  VORNKvoPMIGDTRow() = default;
  // Takes ownership of the modifierCount modifiers of modifiers (null entries are
  // skipped; the array itself stays the caller's) and of frame, which may be null.
  VORNKvoPMIGDTRow(NUVPMIToleranceValueType valueType, double value, double refinement,
                   double rateUnit1, double rateUnit2, int modifierCount,
                   VORNKvoPMIZoneModifier* const* modifiers, VORNKvoPMIGDTRefFrameData* frame);

  NUVPMIToleranceValueType GetModDiaType() const { return valueType_; }
  double GetToleranceMagnitude() const { return value_; }
  double GetRefinementTol() const { return refinement_; }
  double GetRateUnit1() const { return rateUnit1_; }
  double GetRateUnit2() const { return rateUnit2_; }
  VORNKvoPMIIter<VORNKvoPMIZoneModifier> GetZoneModifierIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIZoneModifier>(&modifiers_);
  }
  // The datum reference frame, or null.
  const VORNKvoPMIGDTRefFrameData* GetDRF() const { return frame_.get(); }

  void SetValues(NUVPMIToleranceValueType valueType, double value, double refinement,
                 double rateUnit1, double rateUnit2);
  // Takes ownership of modifier (null is ignored), also when growing the list
  // fails.
  void AddZoneModifier(VORNKvoPMIZoneModifier* modifier) {
    std::unique_ptr<VORNKvoPMIZoneModifier> owned(modifier);
    if (owned) modifiers_.push_back(std::move(owned));
  }
  // A new, empty frame replacing any the row had.
  VORNKvoPMIGDTRefFrameData& GetNewDRF();

 private:
  NUVPMIToleranceValueType valueType_ = kPMIToleranceValueNone;
  double value_ = 0;
  double refinement_ = 0;
  double rateUnit1_ = 0;
  double rateUnit2_ = 0;
  std::vector<std::unique_ptr<VORNKvoPMIZoneModifier>> modifiers_;
  std::unique_ptr<VORNKvoPMIGDTRefFrameData> frame_;
};
