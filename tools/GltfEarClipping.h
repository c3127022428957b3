#pragma once

#include <vector>

// Triangulates a plane polygon with holes by ear clipping: no library on the
// platform does, and edge-loop faces are small enough that the quadratic worst
// case of the method does not matter.
class GltfEarClipping {
 public:
  // xy holds the points as x, y pairs. loops[0] is the outer boundary, every other
  // loop a hole inside it; each loop lists point indices in order, closed without
  // repeating its first point, in either direction. Appends the triangles to
  // triangles as three point indices each, counter-clockwise in the plane. Holes
  // are joined to the boundary by bridges, so no point is added.
  //
  // False when the outer loop has fewer than three points, or when the loops do
  // not bound a simple region (crossing or overlapping loops) and clipping found
  // no ear before the end; the triangles found until then are kept.
  static bool Triangulate(const std::vector<double>& xy, const std::vector<std::vector<int>>& loops,
                          std::vector<int>& triangles);
};
