#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>

// Iterates every node of a scene graph in flat order: a node, then the nodes
// below it, depth first, children in order. The node Current yields belongs to
// the iterator and stays valid until the next call of Next. Nodes deeper than
// 256 levels below the top node are passed over, so that a
// graph that contains itself cannot make the walk endless.
class KVOXML_EXPORT VORNKvoVizNodeIterImpl {
 public:
  explicit VORNKvoVizNodeIterImpl(const VORNVisualizationSceneGraphNodeHandle& top);
  virtual ~VORNKvoVizNodeIterImpl();

  virtual bool Next();
  virtual VORNKvoVizNodeImpl* Current() const { return current_.get(); }

 private:
  struct Level {
    VORNVisualizationSceneGraphNodeHandle node;
    int next;
  };
  VORNVisualizationSceneGraphNodeHandle top_;
  std::vector<Level> stack_;
  bool started_ = false;
  std::unique_ptr<VORNKvoVizNodeImpl> current_;
};
