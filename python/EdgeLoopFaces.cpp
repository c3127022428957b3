/*
 * Turns a polygon bounded by loops of edges into triangles. Each loop's edges are joined into one
 * ring of points, the outer ring first; the plane's normal is computed from that ring, the points
 * are flattened by dropping one axis, and the rings go to the ear clipper. The indices that come
 * back are wound to suit the wanted normal and appended to the caller's arrays. That happens after
 * the last test that can fail, so a failure leaves the arrays as they were.
 */
#include "python/EdgeLoopFaces.h"

#include <cmath>
#include <cstddef>

#include "tools/GltfEarClipping.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>

namespace {

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The points of a loop: its edges' points in the order of their line indices (or
// as stored), each edge continuing where the last ended, without repeats.
void LoopPoints(const VORNDefaultVisualizationPolygonLoop& loop, std::vector<float>& out,
                bool& finite) {
  // Comparisons stop at start, because out already holds the points of earlier loops. Edges A-B,
  // B-C and C-A arrive as A B B C C A and leave as A B C.
  const std::size_t start = out.size();
  for (const auto& edge : loop.GetEdges()) {
    if (!edge) continue;
    const auto& points = edge->GetPoints();
    const int vertices = points ? points->GetPointCount() : 0;
    if (vertices == 0 || !points->GetData()) continue;
    const float* xyz = points->GetData();
    const auto& lines = edge->GetLineDefinition();
    const bool indexed = lines && lines->GetIndexCount() > 0;
    const int count = indexed ? lines->GetIndexCount() : vertices;
    for (int i = 0; i < count; ++i) {
      const int at = indexed ? lines->GetIndices()[i] : i;
      if (at < 0 || at >= vertices) continue;
      const float* p = xyz + 3 * at;
      // A point that is not finite is still added; the flag only falls, and the caller gives up on
      // the whole polygon.
      finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
      const std::size_t n = out.size();
      if (n >= start + 3 && out[n - 3] == p[0] && out[n - 2] == p[1] && out[n - 1] == p[2]) {
        continue;
      }
      out.insert(out.end(), p, p + 3);
    }
  }
  const std::size_t n = out.size();
  if (n >= start + 6 && out[start] == out[n - 3] && out[start + 1] == out[n - 2] &&
      out[start + 2] == out[n - 1]) {
    out.resize(n - 3);
  }
}

}  // namespace

bool TriangulateEdgeLoops(const std::vector<VORNVisualizationPolygonLoopHandle>& loops,
                          const float* faceNormal, std::vector<float>& xyz,
                          std::vector<int>& triangles, float facing[3]) {
  std::size_t outer = 0;
  for (std::size_t k = 0; k < loops.size(); ++k) {
    if (loops[k] && loops[k]->GetType() == VORNDefaultVisualizationPolygonLoop::kOuter) {
      outer = k;
      break;
    }
  }
  std::vector<std::size_t> order{outer};
  for (std::size_t k = 0; k < loops.size(); ++k) {
    if (k != outer) order.push_back(k);
  }
  std::vector<float> points;
  std::vector<std::vector<int>> rings;
  bool finite = true;
  for (const std::size_t k : order) {
    // A null loop still yields a ring, an empty one, so rings[0] stays the outer loop.
    const std::size_t first = points.size() / 3;
    if (loops[k]) LoopPoints(*loops[k], points, finite);
    std::vector<int> ring;
    for (std::size_t i = first; i < points.size() / 3; ++i) ring.push_back(static_cast<int>(i));
    rings.push_back(std::move(ring));
  }
  if (!finite || rings.empty() || rings[0].size() < 3) return false;

  // The plane's normal by Newell's method over the outer loop.
  double normal[3] = {0, 0, 0};
  const std::vector<int>& ring = rings[0];
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const float* a = &points[3 * ring[i]];
    const float* b = &points[3 * ring[(i + 1) % ring.size()]];
    normal[0] += (double(a[1]) - b[1]) * (double(a[2]) + b[2]);
    normal[1] += (double(a[2]) - b[2]) * (double(a[0]) + b[0]);
    normal[2] += (double(a[0]) - b[0]) * (double(a[1]) + b[1]);
  }
  const double length = Length(normal);
  // Points on one line enclose no area and can leave a zero normal; the negated test also catches
  // NaN.
  if (!(length > 0) || !std::isfinite(length)) return false;
  for (double& v : normal) v /= length;
  int axis = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::abs(normal[k]) > std::abs(normal[axis])) axis = k;
  }
  // Dropping the largest component keeps the projection from collapsing to a line. The cyclic
  // choice (axis 1 gives z, x) keeps the turning sense as seen from +axis.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  std::vector<double> plane(2 * (points.size() / 3));
  for (std::size_t i = 0; i < points.size() / 3; ++i) {
    plane[2 * i] = points[3 * i + u];
    plane[2 * i + 1] = points[3 * i + v];
  }
  std::vector<int> clipped;
  if (!GltfEarClipping::Triangulate(plane, rings, clipped) || clipped.empty()) return false;

  double towards[3] = {normal[0], normal[1], normal[2]};
  if (faceNormal && std::isfinite(faceNormal[0]) && std::isfinite(faceNormal[1]) &&
      std::isfinite(faceNormal[2])) {
    const double given[3] = {faceNormal[0], faceNormal[1], faceNormal[2]};
    if (Length(given) > 1e-12) {
      for (int k = 0; k < 3; ++k) towards[k] = given[k] / Length(given);
    }
  }
  // A triangle counter-clockwise in the projection has its normal towards +axis.
  const double dot = towards[0] * normal[0] + towards[1] * normal[1] + towards[2] * normal[2];
  // With normal (0, 0, -1) and no faceNormal, dot is 1 and the tested value -1, so the last two
  // corners are swapped and the triangle faces -z.
  const bool reverse = (normal[axis] > 0 ? dot : -dot) < 0;
  // With four points already in xyz, base is 4 and clipped index 0 becomes 4.
  const int base = static_cast<int>(xyz.size() / 3);
  xyz.insert(xyz.end(), points.begin(), points.end());
  for (std::size_t t = 0; t + 2 < clipped.size(); t += 3) {
    triangles.push_back(base + clipped[t]);
    triangles.push_back(base + clipped[t + (reverse ? 2 : 1)]);
    triangles.push_back(base + clipped[t + (reverse ? 1 : 2)]);
  }
  for (int k = 0; k < 3; ++k) facing[k] = static_cast<float>(towards[k]);
  return true;
}
