#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizPolygonImpl.h>

// Iterates the polygons of a face. Call Next first; Current makes a new polygon,
// owned by the caller.
class KVOXML_EXPORT VORNKvoVizPolygonIterImpl {
 public:
  explicit VORNKvoVizPolygonIterImpl(const VORNVisualizationTessellationArrayHandle& tessellation)
      : tessellation_(tessellation) {}
  virtual ~VORNKvoVizPolygonIterImpl() = default;

  virtual bool Next() {
    const int count = tessellation_ ? tessellation_->GetPolygonCount() : 0;
    if (next_ >= count) return false;
    current_ = next_++;
    return true;
  }
  virtual VORNKvoVizPolygonImpl* Current() const {
    return current_ >= 0 ? new VORNKvoVizPolygonImpl(tessellation_, current_) : nullptr;
  }

 private:
  VORNVisualizationTessellationArrayHandle tessellation_;
  int next_ = 0;
  int current_ = -1;
};
