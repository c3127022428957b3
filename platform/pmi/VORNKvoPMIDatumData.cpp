/*
 * Reserves and creates the datum's own targets, which are separate from the targets a view lists
 * directly.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIDatumData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

void VORNKvoPMIDatumData::SetTargetCount(int count) { VORNKvoPMISlots::Reserve(targets_, count); }

VORNKvoPMIDatumTargetData& VORNKvoPMIDatumData::GetNewDatumTarget(int index) {
  return VORNKvoPMISlots::New(targets_, index);
}
