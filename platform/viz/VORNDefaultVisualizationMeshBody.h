#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationBodyInfo.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>

// The tessellation of a body: its faces and its boundary edges. A body may have
// neither; each face and edge needs what the writer needs of it (see
// VORNDefaultVisualizationMesh and VORNDefaultVisualizationPolyline).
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

 protected:
  ~VORNDefaultVisualizationMeshBody() override = default;

 private:
  std::vector<VORNVisualizationMeshHandle> faces_;
  std::vector<VORNVisualizationPolylineHandle> edges_;
};

using VORNVisualizationMeshBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationMeshBody>;
