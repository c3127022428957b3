#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolygonLoop.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeIterImpl.h>

// One loop of an edge-loop polygon as the writer reads it.
class KVOXML_EXPORT VORNKvoVizPolygonLoopImpl {
 public:
  explicit VORNKvoVizPolygonLoopImpl(const VORNVisualizationPolygonLoopHandle& loop)
      : loop_(loop) {}
  virtual ~VORNKvoVizPolygonLoopImpl() = default;

  // 1 inner loop, 2 outer loop.
  virtual bool GetType(int& type) const {
    if (!loop_) return false;
    type = loop_->GetType();
    return true;
  }
  // A new iterator over the loop's edges, or null.
  virtual VORNKvoVizEdgeIterImpl* GetEdgeIterator() const {
    return loop_ ? new VORNKvoVizEdgeIterImpl(loop_.GetImpl(), &loop_->GetEdges()) : nullptr;
  }

 private:
  VORNVisualizationPolygonLoopHandle loop_;
};
