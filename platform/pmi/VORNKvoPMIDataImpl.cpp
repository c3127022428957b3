/*
 * Holds the annotation sets of a part, creating them on request by index and adding up their
 * annotation counts, which each set in turn gathers from its views.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

VORNKvoPMIDataImpl::VORNKvoPMIDataImpl() = default;
VORNKvoPMIDataImpl::~VORNKvoPMIDataImpl() = default;

int VORNKvoPMIDataImpl::GetAnnotationTotalCount() const {
  int count = 0;
  for (const auto& set : sets_) {
    // Slots skipped while growing the list are empty.
    if (set) count += set->GetAnnotationTotalCount();
  }
  return count;
}

void VORNKvoPMIDataImpl::SetAnnotationSetCount(int count) {
  VORNKvoPMISlots::Reserve(sets_, count);
}

VORNKvoPMIAnnotationSetData& VORNKvoPMIDataImpl::GetOrCreateAnnotationSet(int index) {
  return VORNKvoPMISlots::GetOrCreate(sets_, index);
}
