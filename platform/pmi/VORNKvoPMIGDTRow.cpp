#include <kvoxml/platform/pmi/VORNKvoPMIGDTRow.h>

VORNKvoPMIGDTRow::VORNKvoPMIGDTRow(NUVPMIToleranceValueType valueType, double value,
                                   double refinement, double rateUnit1, double rateUnit2,
                                   int modifierCount, VORNKvoPMIZoneModifier* const* modifiers,
                                   VORNKvoPMIGDTRefFrameData* frame)
    : frame_(frame) {
  SetValues(valueType, value, refinement, rateUnit1, rateUnit2);
  if (modifiers) {
    for (int i = 0; i < modifierCount; ++i) AddZoneModifier(modifiers[i]);
  }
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
  frame_ = std::make_unique<VORNKvoPMIGDTRefFrameData>();
  return *frame_;
}
