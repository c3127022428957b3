#pragma once

#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationPolygonLoop.h>

// Triangulates one edge-loop polygon: its outer loop (the first of outer type, else
// the first) and its holes, projected on their plane and clipped into triangles.
// Appends the loops' points to xyz (x, y, z each) and the triangles, as indices
// into xyz counted from its size on entry, to triangles. They face faceNormal (three
// components, or null) when it is finite and not zero, else the outer loop's own
// normal; the normal used is put in facing.
//
// False, with nothing appended, when a point is not finite or the loops bound no
// region.
bool TriangulateEdgeLoops(const std::vector<VORNVisualizationPolygonLoopHandle>& loops,
                          const float* faceNormal, std::vector<float>& xyz,
                          std::vector<int>& triangles, float facing[3]);
