/*
 * Collects a face's polygons as small records over two shared stores, one for indices and one for
 * edge loops. A record remembers where its part begins, so it must be built before the store
 * grows. The getters resolve a record back to its part and expect a polygon number from 0 to
 * GetPolygonCount() - 1.
 */
#include <limits>

#include <kvoxml/platform/viz/VORNDefaultVisualizationTessellationArray.h>

namespace {
// GetLoops returns a reference, so the empty result needs an object that outlives the call.
const std::vector<VORNVisualizationPolygonLoopHandle> kNoLoops;
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(int format,
                                                                          const int* indices,
                                                                          int count) {
  if (count < 0 || (count > 0 && !indices)) return VORN_NULL_ARGUMENT;
  // After 6 triangle indices and 4 strip indices the records hold offsets 0 and 6.
  polygons_.push_back({format, indices_.size(), count, -1});
  indices_.insert(indices_.end(), indices, indices + count);
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationTessellationArray::AddTessellationData(
    int format, std::vector<int>&& indices) {
  if (indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return VORN_NULL_ARGUMENT;
  }
  const int count = static_cast<int>(indices.size());
  polygons_.push_back({format, indices_.size(), count, -1});
  if (indices_.empty()) {
    indices_ = std::move(indices);
  } else {
    indices_.insert(indices_.end(), indices.begin(), indices.end());
  }
  // After the copying branch the caller's vector is still full; clearing makes both branches end
  // alike.
  indices.clear();
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationTessellationArray::AddPolygonLoops(
    std::vector<VORNVisualizationPolygonLoopHandle> loops) {
  polygons_.push_back({kEdgeLoop, indices_.size(), 0, static_cast<int>(loops_.size())});
  loops_.push_back(std::move(loops));
  return VORN_SUCCESS;
}

void VORNDefaultVisualizationTessellationArray::ReserveIndices(int count) {
  if (count > 0) indices_.reserve(indices_.size() + static_cast<std::size_t>(count));
}

int VORNDefaultVisualizationTessellationArray::GetIndices(int polygon, const int*& indices) const {
  const Polygon& p = polygons_[polygon];
  // Offsets stay valid when the storage moves, but the returned pointer does not: fetch it again
  // after adding polygons.
  indices = p.count > 0 ? indices_.data() + p.offset : nullptr;
  return p.count;
}

const std::vector<VORNVisualizationPolygonLoopHandle>&
VORNDefaultVisualizationTessellationArray::GetLoops(int polygon) const {
  const Polygon& p = polygons_[polygon];
  return p.loops >= 0 ? loops_[p.loops] : kNoLoops;
}
