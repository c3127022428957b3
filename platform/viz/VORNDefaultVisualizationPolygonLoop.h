#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>

// One boundary loop of an edge-loop polygon: its kind and its edges. A loop may
// have no edge; each edge needs its points and indices as any edge does.
class KVOXML_EXPORT VORNDefaultVisualizationPolygonLoop : public VORNUseCounted {
 public:
  // Loop types; the numbers are stored in documents.
  enum LoopType : int { kUnknown = 0, kInner = 1, kOuter = 2 };

  explicit VORNDefaultVisualizationPolygonLoop(int type = kUnknown) : type_(type) {}

  VORNResult AddEdge(const VORNVisualizationPolylineHandle& edge) {
    if (!edge) return VORN_NULL_ARGUMENT;
    edges_.push_back(edge);
    return VORN_SUCCESS;
  }

  int GetType() const { return type_; }
  const std::vector<VORNVisualizationPolylineHandle>& GetEdges() const { return edges_; }

 protected:
  ~VORNDefaultVisualizationPolygonLoop() override = default;

 private:
  int type_;
  std::vector<VORNVisualizationPolylineHandle> edges_;
};

using VORNVisualizationPolygonLoopHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationPolygonLoop>;
