#include "tools/GltfEarClipping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct Plane {
  const std::vector<double>& xy;
  double X(int i) const { return xy[2 * static_cast<std::size_t>(i)]; }
  double Y(int i) const { return xy[2 * static_cast<std::size_t>(i) + 1]; }
  // Twice the signed area of the triangle a, b, c: positive when counter-clockwise.
  double Cross(int a, int b, int c) const {
    return (X(b) - X(a)) * (Y(c) - Y(a)) - (Y(b) - Y(a)) * (X(c) - X(a));
  }
  bool Same(int a, int b) const { return X(a) == X(b) && Y(a) == Y(b); }
  // Inside or on the counter-clockwise triangle a, b, c.
  bool InTriangle(int p, int a, int b, int c) const {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
  }
  double Area(const std::vector<int>& loop) const {
    double area = 0;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
      area += (X(loop[j]) - X(loop[i])) * (Y(loop[j]) + Y(loop[i]));
    }
    return area / 2;
  }
};

// The position in ring of the point that the rightmost point of hole sees first to
// its right (the bridge end), or -1 when no edge of ring lies there.
int BridgeEnd(const Plane& plane, const std::vector<int>& ring, int hole) {
  const double hx = plane.X(hole), hy = plane.Y(hole);
  double nearest = INFINITY;
  int candidate = -1;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const int a = ring[i], b = ring[(i + 1) % ring.size()];
    const double ay = plane.Y(a), by = plane.Y(b);
    if ((ay > hy) == (by > hy) && ay != hy && by != hy) continue;
    if (ay == by) {
      // An edge along the ray: its nearer end is the candidate.
      const int end = plane.X(a) < plane.X(b) ? a : b;
      if (plane.X(end) >= hx && plane.X(end) < nearest) {
        nearest = plane.X(end);
        candidate = static_cast<int>(end == a ? i : (i + 1) % ring.size());
      }
      continue;
    }
    const double x = plane.X(a) + (hy - ay) * (plane.X(b) - plane.X(a)) / (by - ay);
    if (x < hx || x >= nearest) continue;
    nearest = x;
    // The end of the edge furthest to the right is visible unless a reflex point
    // lies in the triangle between the ray and that end; checked below.
    candidate = static_cast<int>(plane.X(a) > plane.X(b) ? i : (i + 1) % ring.size());
  }
  if (candidate < 0) return -1;
  const int end = ring[static_cast<std::size_t>(candidate)];
  if (plane.Y(end) == hy) return candidate;
  // Of the points inside the triangle hole, intersection, end, the one at the
  // smallest angle to the ray is visible.
  const double ix = nearest;
  double best = INFINITY;
  int chosen = candidate;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const int p = ring[i];
    const double px = plane.X(p), py = plane.Y(p);
    if (px < hx || (px == hx && py == hy)) continue;
    const double ex = plane.X(end), ey = plane.Y(end);
    // The triangle (hole, (ix, hy), end), tested without building points.
    const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
      return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double s1 = side(hx, hy, ix, hy, px, py);
    const double s2 = side(ix, hy, ex, ey, px, py);
    const double s3 = side(ex, ey, hx, hy, px, py);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    if (!inside) continue;
    const double angle = std::abs(py - hy) / (px - hx + 1e-300);
    if (angle < best || (angle == best && px < plane.X(ring[static_cast<std::size_t>(chosen)]))) {
      best = angle;
      chosen = static_cast<int>(i);
    }
  }
  return chosen;
}

bool Clip(const Plane& plane, const std::vector<int>& ring, std::vector<int>& triangles) {
  const int n = static_cast<int>(ring.size());
  if (n < 3) return false;
  std::vector<int> prev(n), next(n);
  for (int i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  const auto isEar = [&](int i) {
    const int a = ring[prev[i]], b = ring[i], c = ring[next[i]];
    if (plane.Cross(a, b, c) <= 0) return false;
    for (int j = next[next[i]]; j != prev[i]; j = next[j]) {
      const int p = ring[j];
      if (plane.Same(p, a) || plane.Same(p, b) || plane.Same(p, c)) continue;
      if (plane.InTriangle(p, a, b, c)) return false;
    }
    return true;
  };
  int remaining = n, i = 0, tried = 0;
  while (remaining > 3) {
    const int a = ring[prev[i]], b = ring[i], c = ring[next[i]];
    // Points on a straight line or doubled go without a triangle.
    const bool flat = plane.Cross(a, b, c) == 0;
    if (flat || isEar(i)) {
      if (!flat) triangles.insert(triangles.end(), {a, b, c});
      next[prev[i]] = next[i];
      prev[next[i]] = prev[i];
      --remaining;
      i = next[i];
      tried = 0;
      continue;
    }
    i = next[i];
    if (++tried > remaining) return false;
  }
  if (plane.Cross(ring[prev[i]], ring[i], ring[next[i]]) > 0) {
    triangles.insert(triangles.end(), {ring[prev[i]], ring[i], ring[next[i]]});
  }
  return true;
}

}  // namespace

bool GltfEarClipping::Triangulate(const std::vector<double>& xy,
                                  const std::vector<std::vector<int>>& loops,
                                  std::vector<int>& triangles) {
  if (loops.empty() || loops[0].size() < 3) return false;
  const Plane plane{xy};
  std::vector<int> ring = loops[0];
  if (plane.Area(ring) < 0) std::reverse(ring.begin(), ring.end());

  // Holes, clockwise, joined from the rightmost one on, each at its rightmost point.
  std::vector<std::pair<int, std::vector<int>>> holes;
  for (std::size_t k = 1; k < loops.size(); ++k) {
    if (loops[k].size() < 3) continue;
    std::vector<int> hole = loops[k];
    if (plane.Area(hole) > 0) std::reverse(hole.begin(), hole.end());
    int right = 0;
    for (int i = 1; i < static_cast<int>(hole.size()); ++i) {
      if (plane.X(hole[i]) > plane.X(hole[right])) right = i;
    }
    std::rotate(hole.begin(), hole.begin() + right, hole.end());
    holes.emplace_back(hole[0], std::move(hole));
  }
  std::sort(holes.begin(), holes.end(),
            [&](const auto& a, const auto& b) { return plane.X(a.first) > plane.X(b.first); });
  bool joined = true;
  for (const auto& entry : holes) {
    const std::vector<int>& hole = entry.second;
    const int end = BridgeEnd(plane, ring, hole[0]);
    if (end < 0) {
      joined = false;
      continue;
    }
    // ring[..end], the hole from its rightmost point round to it again, ring[end..].
    std::vector<int> spliced;
    spliced.reserve(ring.size() + hole.size() + 2);
    spliced.insert(spliced.end(), ring.begin(), ring.begin() + end + 1);
    spliced.insert(spliced.end(), hole.begin(), hole.end());
    spliced.push_back(hole[0]);
    spliced.insert(spliced.end(), ring.begin() + end, ring.end());
    ring.swap(spliced);
  }
  return Clip(plane, ring, triangles) && joined;
}
