/*
 * Walks a scene graph depth first without recursion. The stack holds the path from the top node to
 * the current one, with the index of the next child to visit at each level. Next yields the top
 * node first, then descends or backs up until it finds another node.
 */
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>

namespace {
// As deep as the readers go; a deeper graph cannot be read back anyway.
constexpr std::size_t kMaxDepth = 256;
}  // namespace

VORNKvoVizNodeIterImpl::VORNKvoVizNodeIterImpl(const VORNVisualizationSceneGraphNodeHandle& top)
    : top_(top) {}
VORNKvoVizNodeIterImpl::~VORNKvoVizNodeIterImpl() = default;

bool VORNKvoVizNodeIterImpl::Next() {
  // Dropping the old node first makes Current return null once the walk has ended.
  current_.reset();
  if (!started_) {
    started_ = true;
    if (!top_) return false;
    stack_.push_back({top_, 0});
    current_ = std::make_unique<VORNKvoVizNodeImpl>(top_);
    return true;
  }
  while (!stack_.empty()) {
    Level& level = stack_.back();
    if (level.next >= level.node->GetChildCount() || stack_.size() > kMaxDepth) {
      stack_.pop_back();
      continue;
    }
    // The index advances before the push_back below, which may reallocate the stack and leave
    // level dangling.
    VORNVisualizationSceneGraphNodeHandle child = level.node->GetChild(level.next++);
    if (!child) continue;
    current_ = std::make_unique<VORNKvoVizNodeImpl>(child);
    stack_.push_back({child, 0});
    return true;
  }
  return false;
}
