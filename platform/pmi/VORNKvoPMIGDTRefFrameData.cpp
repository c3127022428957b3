/*
 * Keeps datum references by position; announcing a count reserves capacity and leaves the list's
 * size as it is.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIGDTRefFrameData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

void VORNKvoPMIGDTRefFrameData::SetDatumRefCount(int count) {
  VORNKvoPMISlots::Reserve(references_, count);
}

VORNKvoPMIDatumRefData& VORNKvoPMIGDTRefFrameData::GetNewDatumRef(int index) {
  return VORNKvoPMISlots::New(references_, index);
}
