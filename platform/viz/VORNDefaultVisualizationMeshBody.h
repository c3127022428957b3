#pragma once

#include <vector>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"
#include "platform/viz/VORNDefaultVisualizationBodyInfo.h"
#include "platform/viz/VORNDefaultVisualizationMesh.h"
#include "platform/viz/VORNDefaultVisualizationPolyline.h"

// The tessellation of a body: its faces and its boundary edges.
class KVOXML_EXPORT VORNDefaultVisualizationMeshBody : public VORNUseCounted,
                                                       public VORNDefaultVisualizationBodyInfo {
 public:
  VORNDefaultVisualizationMeshBody() = default;

  VORNResult AddFace(const VORNVisualizationMeshHandle& face) {
    if (!face) return VORN_NULL_ARGUMENT;
    faces_.push_back(face);
    return VORN_SUCCESS;
  }
  VORNResult AddEdge(const VORNVisualizationPolylineHandle& edge) {
    if (!edge) return VORN_NULL_ARGUMENT;
    edges_.push_back(edge);
    return VORN_SUCCESS;
  }

  const std::vector<VORNVisualizationMeshHandle>& GetFaces() const { return faces_; }
  const std::vector<VORNVisualizationPolylineHandle>& GetEdges() const { return edges_; }

 private:
  std::vector<VORNVisualizationMeshHandle> faces_;
  std::vector<VORNVisualizationPolylineHandle> edges_;
};

using VORNVisualizationMeshBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationMeshBody>;
