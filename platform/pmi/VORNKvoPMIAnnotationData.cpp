/*
 * Stores the placement, leaders, linked elements and callout dimensions shared by the annotation
 * kinds. Setters fill the fields and append to owned lists, and getters and iterators read them
 * back. Positioning reports nothing until it has been set once, and the two linked-element lists
 * grow independently, so readers ask for the count first and then query both lists with the same
 * index.
 */
#include <algorithm>

#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDimensionData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

VORNKvoPMIAnnotationData::VORNKvoPMIAnnotationData() = default;
// Defined here, where the callout dimension type is complete; the header only forward-declares it,
// and destroying the unique_ptr list needs the full type.
VORNKvoPMIAnnotationData::~VORNKvoPMIAnnotationData() = default;

bool VORNKvoPMIAnnotationData::GetPositioning(float* origin, NUVPMIOrientation& orientation,
                                              float& angle, float& depth) const {
  if (!positioned_) return false;
  if (origin) {
    origin[0] = origin_[0];
    origin[1] = origin_[1];
  }
  orientation = orientation_;
  angle = angle_;
  depth = depth_;
  return true;
}

void VORNKvoPMIAnnotationData::SetPositioning(const float* origin, NUVPMIOrientation orientation,
                                              float angle, float depth) {
  positioned_ = true;
  // A null origin still marks the annotation as positioned, at (0, 0).
  origin_[0] = origin ? origin[0] : 0.0f;
  origin_[1] = origin ? origin[1] : 0.0f;
  orientation_ = orientation;
  angle_ = angle;
  depth_ = depth;
}

void VORNKvoPMIAnnotationData::SetLeaderCount(int count) {
  VORNKvoPMISlots::Reserve(leaders_, count);
}

VORNKvoPMILeaderData& VORNKvoPMIAnnotationData::AddLeader() {
  return VORNKvoPMISlots::New(leaders_, -1);
}

int VORNKvoPMIAnnotationData::GetLinkedElementsCount() const {
  // With 3 owners and 1 source this gives 3, and source lookups at 1 and 2 return an empty
  // identifier.
  return static_cast<int>(std::max(owners_.size(), sources_.size()));
}

VORNPersistentID VORNKvoPMIAnnotationData::GetLinkedElementPID(int index) const {
  // Negatives must be rejected before the cast, which would turn them into huge unsigned values.
  if (index < 0 || static_cast<std::size_t>(index) >= owners_.size()) return VORNPersistentID();
  return owners_[static_cast<std::size_t>(index)];
}

VORNPersistentID VORNKvoPMIAnnotationData::GetLinkedElementSourceId(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= sources_.size()) return VORNPersistentID();
  return sources_[static_cast<std::size_t>(index)];
}

VORNKvoPMIIter<VORNKvoPMIDimensionData> VORNKvoPMIAnnotationData::GetDimensionIterator() const {
  return VORNKvoPMIIter<VORNKvoPMIDimensionData>(&callouts_);
}

VORNKvoPMIDimensionData& VORNKvoPMIAnnotationData::AddCalloutDimension() {
  return VORNKvoPMISlots::New(callouts_, -1);
}
