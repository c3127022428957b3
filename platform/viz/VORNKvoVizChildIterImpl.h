#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>

// Iterates the children of a scene node, or a single node given as the only
// child of the scene root. Call Next first; Current makes a new node, owned by
// the caller.
class KVOXML_EXPORT VORNKvoVizChildIterImpl {
 public:
  // Over the children of parent.
  explicit VORNKvoVizChildIterImpl(const VORNVisualizationSceneGraphNodeHandle& parent)
      : parent_(parent) {}
  // Over the one node only.
  static VORNKvoVizChildIterImpl* OverSingleNode(const VORNVisualizationSceneGraphNodeHandle& node);
  virtual ~VORNKvoVizChildIterImpl();

  virtual bool Next();
  // A new node, or null before the first Next and after the last.
  virtual VORNKvoVizNodeImpl* Current() const;

 private:
  VORNKvoVizChildIterImpl() = default;

  VORNVisualizationSceneGraphNodeHandle parent_;
  VORNVisualizationSceneGraphNodeHandle single_;
  int next_ = 0;
  VORNVisualizationSceneGraphNodeHandle current_;
};
