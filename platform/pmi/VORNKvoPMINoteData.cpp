/*
 * Stores text items by position, each as its own copy that replaces any item already there.
 */
#include <kvoxml/platform/pmi/VORNKvoPMINoteData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

void VORNKvoPMINoteData::SetTextCount(int count) { VORNKvoPMISlots::Reserve(texts_, count); }

void VORNKvoPMINoteData::SetText(int index, const VORNKvoPMITextItemData& item) {
  VORNKvoPMISlots::At(texts_, index) = std::make_unique<VORNKvoPMITextItemData>(item);
}
