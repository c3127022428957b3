#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolygonLoop.h>

// The polygons of a face. Every polygon has a format and either indices into the
// face's vertices (triangles, strips, fans) or, for edge loops, boundary loops.
// The indices of all polygons are stored in one contiguous array. A face's
// tessellation may hold no polygon.
class KVOXML_EXPORT VORNDefaultVisualizationTessellationArray : public VORNUseCounted {
 public:
  // Polygon formats; the numbers are stored in documents.
  enum Format : int { kUnknown = 0, kTriangles = 1, kTriStrip = 2, kTriFan = 3, kEdgeLoop = 4 };

  VORNDefaultVisualizationTessellationArray() = default;

  // Appends one polygon with count indices copied from indices. The writer needs
  // at least one index: a polygon without fails the whole document with
  // VORN_NULL_ARGUMENT. For an edge-loop polygon use AddPolygonLoops.
  VORNResult AddTessellationData(int format, const int* indices, int count);
  // The same, taking indices over: the first polygon's indices become the array's
  // storage without a copy (a reader's buffer of millions of indices). indices is
  // left empty, or as it was when the call fails (more than the largest int).
  VORNResult AddTessellationData(int format, std::vector<int>&& indices);
  // Appends one edge-loop polygon bounded by loops.
  VORNResult AddPolygonLoops(std::vector<VORNVisualizationPolygonLoopHandle> loops);
  // Reserves room for count more indices, for writers that know the size ahead.
  void ReserveIndices(int count);

  int GetPolygonCount() const { return static_cast<int>(polygons_.size()); }
  int GetFormat(int polygon) const { return polygons_[polygon].format; }
  // The polygon's indices, owned by the array, and their number (null with 0 when
  // the polygon has none).
  int GetIndices(int polygon, const int*& indices) const;
  // The loops of an edge-loop polygon; empty for the other formats.
  const std::vector<VORNVisualizationPolygonLoopHandle>& GetLoops(int polygon) const;

 protected:
  ~VORNDefaultVisualizationTessellationArray() override = default;

 private:
  struct Polygon {
    int format;
    std::size_t offset;
    int count;
    int loops;  // index into loops_, or -1
  };
  std::vector<Polygon> polygons_;
  std::vector<int> indices_;
  std::vector<std::vector<VORNVisualizationPolygonLoopHandle>> loops_;
};

using VORNVisualizationTessellationArrayHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationTessellationArray>;
