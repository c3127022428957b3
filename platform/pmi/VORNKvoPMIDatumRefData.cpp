/*
 * Fills the entries of a datum reference, pairing each datum with an optional modifier.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIDatumRefData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

void VORNKvoPMIDatumRefData::SetDatumCount(int count) { VORNKvoPMISlots::Reserve(entries_, count); }

void VORNKvoPMIDatumRefData::SetDatumAt(int index, NUVPMIToleranceModifier modifier,
                                        const VORNKvoPMIDatumData* datum) {
  // Starting from a new entry keeps modifiers of a replaced one from carrying over.
  VORNKvoPMIModifiedDatum& entry = VORNKvoPMISlots::New(entries_, index);
  entry.SetDatum(datum);
  if (modifier != kPMIModifierNone) {
    entry.AddZoneModifier(new VORNKvoPMIZoneModifier(modifier, false, 0.0));
  }
}
