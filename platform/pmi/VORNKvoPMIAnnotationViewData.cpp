/*
 * Keeps a view's plane and its annotations, recorded twice: an owning list for each kind, and one
 * non-owning index across the kinds. The GetNew methods go through Make, which updates both
 * records together. Counting uses the owning lists, while lookup by position uses the index.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationViewData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

VORNKvoPMIAnnotationViewData::VORNKvoPMIAnnotationViewData() = default;
VORNKvoPMIAnnotationViewData::~VORNKvoPMIAnnotationViewData() = default;

bool VORNKvoPMIAnnotationViewData::GetAxis(float* origin, float* u, float* v) const {
  if (!hasAxis_) return false;
  float* out[] = {origin, u, v};
  for (int part = 0; part < 3; ++part) {
    // A caller may pass null for a vector it does not need.
    if (!out[part]) continue;
    // The nine floats hold origin, U and V in turn, so V's second component (part 2, i 1) is
    // axis_[7].
    for (int i = 0; i < 3; ++i) out[part][i] = axis_[3 * part + i];
  }
  return true;
}

void VORNKvoPMIAnnotationViewData::SetAxis(const float* origin, const float* u, const float* v) {
  hasAxis_ = true;
  const float* in[] = {origin, u, v};
  for (int part = 0; part < 3; ++part) {
    for (int i = 0; i < 3; ++i) axis_[3 * part + i] = in[part] ? in[part][i] : 0.0f;
  }
}

int VORNKvoPMIAnnotationViewData::GetAnnotationTotalCount() const {
  int count = static_cast<int>(notes_.size() + roughness_.size() + datums_.size() +
                               datumTargets_.size() + gdts_.size() + dimensions_.size());
  // Callouts belong to their dimension, not to the view's lists: 2 dimensions with 3 callouts each
  // add 8 in total.
  for (const auto& dimension : dimensions_) count += dimension->GetDimensionIterator().GetCount();
  return count;
}

VORNKvoPMIAnnotationData* VORNKvoPMIAnnotationViewData::GetAnnotationAt(int index) const {
  // Null also comes back for a slot inside the range that was skipped when the index grew.
  if (index < 0 || static_cast<std::size_t>(index) >= byIndex_.size()) return nullptr;
  return byIndex_[static_cast<std::size_t>(index)];
}

void VORNKvoPMIAnnotationViewData::SetAnnotationCount(int count) {
  VORNKvoPMISlots::Reserve(byIndex_, count);
}

template <typename T>
T& VORNKvoPMIAnnotationViewData::Make(std::vector<std::unique_ptr<T>>& list, int index) {
  T& annotation = VORNKvoPMISlots::New(list, -1);
  // The raw pointer stays valid when the owning list reallocates, because only the unique_ptr
  // moves. Reusing an index redirects this slot, but the earlier annotation stays in its kind's
  // list and is still counted.
  VORNKvoPMISlots::At(byIndex_, index) = &annotation;
  return annotation;
}

VORNKvoPMINoteData& VORNKvoPMIAnnotationViewData::GetNewNote(int index) {
  return Make(notes_, index);
}
VORNKvoPMIRoughnessData& VORNKvoPMIAnnotationViewData::GetNewRoughness(int index) {
  return Make(roughness_, index);
}
VORNKvoPMIDatumData& VORNKvoPMIAnnotationViewData::GetNewDatum(int index) {
  return Make(datums_, index);
}
VORNKvoPMIDatumTargetData& VORNKvoPMIAnnotationViewData::GetNewDatumTarget(int index) {
  return Make(datumTargets_, index);
}
VORNKvoPMIGDTData& VORNKvoPMIAnnotationViewData::GetNewGDT(int index) { return Make(gdts_, index); }
VORNKvoPMIDimensionData& VORNKvoPMIAnnotationViewData::GetNewDimension(int index) {
  return Make(dimensions_, index);
}
