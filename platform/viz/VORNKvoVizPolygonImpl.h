#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTessellationArray.h>
#include <kvoxml/platform/viz/VORNKvoVizPolygonLoopIterImpl.h>

// Polygon types of the visualization; the numbers are stored in documents.
enum NUVPartVisualizationPolygonType : int {
  NUV_POLYGON_UNKNOWN = 0,
  NUV_POLYGON_TRIANGLES = 1,
  NUV_POLYGON_TRISTRIP = 2,
  NUV_POLYGON_TRIFAN = 3,
  NUV_POLYGON_EDGELOOP = 4,
};

// One polygon of a face as the writer reads it: its type and its indices, or its
// loops for an edge loop. Indices stay owned by the model's tessellation array.
class KVOXML_EXPORT VORNKvoVizPolygonImpl {
 public:
  VORNKvoVizPolygonImpl(const VORNVisualizationTessellationArrayHandle& tessellation, int polygon)
      : tessellation_(tessellation), polygon_(polygon) {}
  virtual ~VORNKvoVizPolygonImpl() = default;

  virtual bool GetType(int& type) const {
    if (!tessellation_) return false;
    type = tessellation_->GetFormat(polygon_);
    return true;
  }
  // The number of indices (null with 0 when there are none).
  virtual int GetPolygonWithIndices(const int*& indices) const {
    indices = nullptr;
    return tessellation_ ? tessellation_->GetIndices(polygon_, indices) : 0;
  }
  // A new iterator over the polygon's loops, or null.
  virtual VORNKvoVizPolygonLoopIterImpl* GetPolygonLoopIter() const {
    if (!tessellation_) return nullptr;
    return new VORNKvoVizPolygonLoopIterImpl(tessellation_.GetImpl(),
                                             &tessellation_->GetLoops(polygon_));
  }

 private:
  VORNVisualizationTessellationArrayHandle tessellation_;
  int polygon_;
};
