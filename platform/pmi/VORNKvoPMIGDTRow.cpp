/*
 * Builds a tolerance row that owns its modifiers and frame, taking over the caller's raw pointers
 * without losing one if memory runs out.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIGDTRow.h>

VORNKvoPMIGDTRow::VORNKvoPMIGDTRow(NUVPMIToleranceValueType valueType, double value,
                                   double refinement, double rateUnit1, double rateUnit2,
                                   int modifierCount, VORNKvoPMIZoneModifier* const* modifiers,
                                   VORNKvoPMIGDTRefFrameData* frame)
    : frame_(frame) {
  SetValues(valueType, value, refinement, rateUnit1, rateUnit2);
  if (!modifiers) return;
  // Each modifier is owned from the start, so that none is lost when the list
  // cannot grow.
  std::vector<std::unique_ptr<VORNKvoPMIZoneModifier>> owned;
  for (int i = 0; i < modifierCount; ++i) {
    std::unique_ptr<VORNKvoPMIZoneModifier> modifier(modifiers[i]);
    if (!modifier) continue;
    try {
      owned.push_back(std::move(modifier));
    } catch (...) {
      // Entries up to i already have an owner that frees them, so only the later ones are deleted
      // by hand.
      for (int j = i + 1; j < modifierCount; ++j) delete modifiers[j];
      throw;
    }
  }
  // Each pointer is released just as AddZoneModifier takes it; the rest stay in owned if that call
  // throws.
  for (auto& modifier : owned) AddZoneModifier(modifier.release());
}

void VORNKvoPMIGDTRow::SetValues(NUVPMIToleranceValueType valueType, double value,
                                 double refinement, double rateUnit1, double rateUnit2) {
  valueType_ = valueType;
  value_ = value;
  refinement_ = refinement;
  rateUnit1_ = rateUnit1;
  rateUnit2_ = rateUnit2;
}

VORNKvoPMIGDTRefFrameData& VORNKvoPMIGDTRow::GetNewDRF() {
  // The former frame is destroyed, so references from an earlier call become invalid.
  frame_ = std::make_unique<VORNKvoPMIGDTRefFrameData>();
  return *frame_;
}
