/*
 * Fills one row list from two styles of call: whole rows handed over through SetGDTRow, or single
 * values that reach row 0 and, for a composite tolerance, row 1 through Row. Row creates a missing
 * row on demand, so the single-row calls can come in different orders.
 */
#include <algorithm>

#include <kvoxml/platform/pmi/VORNKvoPMIGDTData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

void VORNKvoPMIGDTData::SetToleranceInfo(NUVPMIToleranceType type, bool allAround,
                                         const VORNString& noteText) {
  type_ = type;
  allAround_ = allAround;
  noteText_ = noteText;
}

void VORNKvoPMIGDTData::SetGDTRowCount(int count) { VORNKvoPMISlots::Reserve(rows_, count); }

void VORNKvoPMIGDTData::SetGDTRow(int count, VORNKvoPMIGDTRow* const* rows) {
  rows_.clear();
  if (!rows) return;
  // The rows are owned from the start, also when the list cannot grow.
  try {
    // Reserving first means the emplace_back calls below need no reallocation that could fail
    // halfway. A negative count is raised to 0, as the cast would turn -1 into a huge size.
    rows_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  } catch (...) {
    // No row has an owner in the list yet at this point, so all of them are deleted here.
    for (int i = 0; i < count; ++i) delete rows[i];
    throw;
  }
  for (int i = 0; i < count; ++i) rows_.emplace_back(rows[i]);
}

VORNKvoPMIGDTRow& VORNKvoPMIGDTData::Row(int index) {
  return VORNKvoPMISlots::GetOrCreate(rows_, index);
}

void VORNKvoPMIGDTData::SetToleranceInfo(NUVPMIToleranceType type,
                                         NUVPMIToleranceValueType valueType, double value,
                                         double refinement, double rateUnit1, double rateUnit2,
                                         double projectedZoneLength, double shiftValue,
                                         bool allAround, const VORNString& noteText) {
  SetToleranceInfo(type, allAround, noteText);
  // An existing row 0 keeps its modifiers and frame; only its values change.
  Row(0).SetValues(valueType, value, refinement, rateUnit1, rateUnit2);
  projectedZoneLength_ = projectedZoneLength;
  shiftValue_ = shiftValue;
}

void VORNKvoPMIGDTData::SetModifiers(const NUVPMIToleranceModifier* modifiers,
                                     double projectedZoneLength, double shiftValue) {
  projectedZoneLength_ = projectedZoneLength;
  shiftValue_ = shiftValue;
  // The length and shift are already stored, so a null array still updates them.
  if (!modifiers) return;
  VORNKvoPMIGDTRow& row = Row(0);
  for (int i = 0; i < 2; ++i) {
    if (modifiers[i] != kPMIModifierNone) {
      // Modifiers are appended, so a second call adds to those already there.
      row.AddZoneModifier(new VORNKvoPMIZoneModifier(modifiers[i], false, 0.0));
    }
  }
}

VORNKvoPMIGDTRefFrameData& VORNKvoPMIGDTData::GetNewGDTRefFrame(bool composite) {
  if (!composite) return Row(0).GetNewDRF();
  // Without this, row 0 could stay an empty entry, which GetRows skips, and the composite row
  // would come out first.
  Row(0);
  composite_ = true;
  return Row(1).GetNewDRF();
}

void VORNKvoPMIGDTData::SetComposite(bool composite) {
  // Passing false clears the flag only; a second row already made stays in the list.
  composite_ = composite;
  if (composite) {
    Row(0);
    Row(1);
  }
}

void VORNKvoPMIGDTData::SetCompositeToleranceInfo(NUVPMIToleranceValueType valueType, double value,
                                                  double rateUnit1, double rateUnit2) {
  Row(0);
  Row(1).SetValues(valueType, value, 0.0, rateUnit1, rateUnit2);
}

void VORNKvoPMIGDTData::SetCompositeModifier(NUVPMIToleranceModifier modifier) {
  Row(0);
  VORNKvoPMIGDTRow& row = Row(1);
  if (modifier != kPMIModifierNone) {
    row.AddZoneModifier(new VORNKvoPMIZoneModifier(modifier, false, 0.0));
  }
}
