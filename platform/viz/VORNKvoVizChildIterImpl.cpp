/*
 * Steps through a parent's children or a single given node, with parent_ choosing the mode and
 * next_ counting in both.
 */
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>

VORNKvoVizChildIterImpl::~VORNKvoVizChildIterImpl() = default;

VORNKvoVizChildIterImpl* VORNKvoVizChildIterImpl::OverSingleNode(
    const VORNVisualizationSceneGraphNodeHandle& node) {
  auto* iterator = new VORNKvoVizChildIterImpl();
  iterator->single_ = node;
  return iterator;
}

bool VORNKvoVizChildIterImpl::Next() {
  // Cleared first, so that Current gives null once Next has failed.
  current_ = VORNVisualizationSceneGraphNodeHandle();
  if (parent_) {
    if (next_ >= parent_->GetChildCount()) return false;
    current_ = parent_->GetChild(next_++);
    return true;
  }
  // Here next_ serves as a flag: the first call finds 0 and yields the node, the second finds 1
  // and ends.
  if (next_ > 0 || !single_) return false;
  ++next_;
  current_ = single_;
  return true;
}

VORNKvoVizNodeImpl* VORNKvoVizChildIterImpl::Current() const {
  return current_ ? new VORNKvoVizNodeImpl(current_) : nullptr;
}
