/*
 * Manages the views and captures of one annotation set, creating them by index and summing the
 * annotation counts of its views. Captures add nothing to the total, since they only refer to
 * annotations that views own.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationSetData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

int VORNKvoPMIAnnotationSetData::GetAnnotationTotalCount() const {
  int count = 0;
  for (const auto& view : views_) {
    // Growing the list to reach a later index can leave empty slots.
    if (view) count += view->GetAnnotationTotalCount();
  }
  return count;
}

void VORNKvoPMIAnnotationSetData::SetViewCount(int count) {
  VORNKvoPMISlots::Reserve(views_, count);
}

void VORNKvoPMIAnnotationSetData::SetCaptureCount(int count) {
  VORNKvoPMISlots::Reserve(captures_, count);
}

VORNKvoPMIAnnotationViewData& VORNKvoPMIAnnotationSetData::GetOrCreateAnnotationView(int index) {
  return VORNKvoPMISlots::GetOrCreate(views_, index);
}

VORNKvoPMICaptureData& VORNKvoPMIAnnotationSetData::GetNewCapture(int index) {
  return VORNKvoPMISlots::New(captures_, index);
}
