/*
 * Tells whether the container holds anything and looks up groups and layers by a checked position.
 */
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>

bool VORNKvoMiscDataImpl::HasData() const {
  return !wcs_.empty() || !layers_.empty() || !layerFilters_.empty() || !selectionSets_.empty() ||
         !groups_.empty() || !userProperties_.empty() || !bimProperties_.empty() ||
         !noteParameters_.empty() || !materials_.empty() || !symmetry_.empty() ||
         !displaySets_.empty();
}

const VORNKvoMiscGroupData* VORNKvoMiscDataImpl::GetGroup(int index) const {
  if (index < 0 || index >= GetGroupCount()) return nullptr;
  return &groups_[static_cast<std::size_t>(index)];
}

VORNKvoMiscLayerData* VORNKvoMiscDataImpl::GetOrCreateLayer(int index, int number, bool create) {
  if (index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  // An existing layer comes back as it is; number is not compared with its ID.
  if (at < layers_.size()) return &layers_[at];
  // Unlike GetOrCreate, gaps are refused: with 2 layers, index 2 appends but 3 gives null.
  if (!create || at != layers_.size()) return nullptr;
  return &layers_.emplace_back(number);
}
