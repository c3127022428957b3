/*
 * Checks the triangulation of polygons with holes by properties rather than by fixed triangle
 * lists, so a different but equally valid cut still passes. For each shape the triangles must run
 * counter-clockwise, have their centroids inside the region, add up to its area and stay within a
 * maximum count. LoopArea and InLoop work out the expected values from the input loops alone,
 * whichever way a loop runs. A second test feeds loops that enclose no area and expects no
 * triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/GltfEarClipping.h"

namespace {

// Point p lies at xy[2p], xy[2p + 1], and loops hold such point numbers. The first loop is the
// outline and the others are holes. Loop returns the shape itself so that calls can be chained in
// the case tables.
struct Shape {
  std::vector<double> xy;
  std::vector<std::vector<int>> loops;

  // Adds a loop of the given points and returns itself.
  Shape& Loop(const std::vector<double>& points, bool reversed = false) {
    std::vector<int> loop;
    // Points of earlier loops come first: after an outline of four points, a square hole gets the
    // numbers 4 to 7.
    const int first = static_cast<int>(xy.size() / 2);
    for (std::size_t i = 0; i < points.size(); i += 2) {
      xy.push_back(points[i]);
      xy.push_back(points[i + 1]);
      loop.push_back(first + static_cast<int>(i / 2));
    }
    if (reversed) loop.assign(loop.rbegin(), loop.rend());
    loops.push_back(loop);
    return *this;
  }
};

// The points run counter-clockwise from (cx + r, cy), and the first is not repeated at the end.
std::vector<double> Circle(double cx, double cy, double r, int n) {
  std::vector<double> points;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    points.push_back(cx + r * std::cos(a));
    points.push_back(cy + r * std::sin(a));
  }
  return points;
}

// Shoelace formula. Starting j at the last point includes the closing edge, and the absolute value
// makes the direction irrelevant. For the square of side 4 the terms are 0, 0, 16 and 16, which
// gives 32 / 2 = 16.
double LoopArea(const Shape& s, const std::vector<int>& loop) {
  double area = 0;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    area += s.xy[2 * loop[j]] * s.xy[2 * loop[i] + 1] - s.xy[2 * loop[i]] * s.xy[2 * loop[j] + 1];
  }
  return std::abs(area) / 2;
}

// Even-odd rule: each edge that a ray from the point towards +x crosses flips the answer. The test
// on yi and yj rejects horizontal edges before the division, so yj - yi is never zero there.
bool InLoop(const Shape& s, const std::vector<int>& loop, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const double xi = s.xy[2 * loop[i]], yi = s.xy[2 * loop[i] + 1];
    const double xj = s.xy[2 * loop[j]], yj = s.xy[2 * loop[j] + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

TEST(GltfEarClippingTest, TrianglesCoverTheRegionExactlyOnce) {
  const struct {
    const char* name;
    Shape shape;
  } cases[] = {
      {"triangle", Shape().Loop({0, 0, 1, 0, 0, 1})},
      {"convex square, clockwise", Shape().Loop({0, 0, 4, 0, 4, 4, 0, 4}, true)},
      {"convex circle", Shape().Loop(Circle(0, 0, 5, 48))},
      {"concave L", Shape().Loop({0, 0, 4, 0, 4, 1, 1, 1, 1, 4, 0, 4})},
      {"concave comb", Shape().Loop({0, 0, 7, 0, 7, 3, 6, 3, 6, 1, 5, 1, 5, 3, 4, 3,
                                     4, 1, 3, 1, 3, 3, 2, 3, 2, 1, 1, 1, 1, 3, 0, 3})},
      {"collinear points on an edge", Shape().Loop({0, 0, 1, 0, 2, 0, 3, 0, 3, 2, 0, 2})},
      {"square with a square hole",
       Shape().Loop({0, 0, 4, 0, 4, 4, 0, 4}).Loop({1, 1, 3, 1, 3, 3, 1, 3})},
      {"plate with three round holes", Shape()
                                           .Loop({0, 0, 80, 0, 80, 50, 0, 50})
                                           .Loop(Circle(15, 25, 4.25, 32), true)
                                           .Loop(Circle(40, 25, 7.5, 32))
                                           .Loop(Circle(65, 25, 10, 40))},
      {"concave outline with a hole in its arm", Shape()
                                                     .Loop({0, 0, 10, 0, 10, 2, 2, 2, 2, 10, 0, 10})
                                                     .Loop({0.5, 4, 1.5, 4, 1.5, 6, 0.5, 6})},
      {"holes side by side on one line", Shape()
                                             .Loop({0, 0, 9, 0, 9, 3, 0, 3})
                                             .Loop({1, 1, 2, 1, 2, 2, 1, 2})
                                             .Loop({4, 1, 5, 1, 5, 2, 4, 2})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> triangles;
    ASSERT_TRUE(GltfEarClipping::Triangulate(c.shape.xy, c.shape.loops, triangles));
    ASSERT_EQ(triangles.size() % 3, 0u);
    // Region area is the outline less the holes, such as 16 - 4 = 12 for the square with a square
    // hole.
    double expected = LoopArea(c.shape, c.shape.loops[0]);
    int points = 0;
    for (std::size_t k = 0; k < c.shape.loops.size(); ++k) {
      if (k > 0) expected -= LoopArea(c.shape, c.shape.loops[k]);
      points += static_cast<int>(c.shape.loops[k].size());
    }
    const int holes = static_cast<int>(c.shape.loops.size()) - 1;
    double area = 0;
    int made = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const double* a = &c.shape.xy[2 * triangles[t]];
      const double* b = &c.shape.xy[2 * triangles[t + 1]];
      const double* d = &c.shape.xy[2 * triangles[t + 2]];
      // Twice the signed area, positive for a counter-clockwise triangle. This is required for
      // clockwise outlines too, so the output direction may not depend on the input direction.
      const double twice = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
      EXPECT_GT(twice, 0) << "triangle " << t / 3 << " is not counter-clockwise";
      area += twice / 2;
      ++made;
      // Each triangle lies in the region: in the outline, outside every hole.
      const double x = (a[0] + b[0] + d[0]) / 3, y = (a[1] + b[1] + d[1]) / 3;
      EXPECT_TRUE(InLoop(c.shape, c.shape.loops[0], x, y)) << "triangle " << t / 3;
      for (std::size_t k = 1; k < c.shape.loops.size(); ++k) {
        EXPECT_FALSE(InLoop(c.shape, c.shape.loops[k], x, y)) << "triangle " << t / 3;
      }
    }
    // With every triangle counted as positive, one missing or made twice shifts the sum away from
    // the region's area.
    EXPECT_NEAR(area, expected, 1e-9 * expected);
    // A simple polygon of n points and h holes has at most n + 2h - 2 triangles
    // (fewer when points on a straight line need none).
    EXPECT_LE(made, points + 2 * holes - 2);
  }
}

TEST(GltfEarClippingTest, LoopsThatBoundNoRegionAreRefused) {
  const struct {
    const char* name;
    Shape shape;
  } cases[] = {
      {"no loop", Shape()},
      {"two points", Shape().Loop({0, 0, 1, 0})},
      {"all points on one line", Shape().Loop({0, 0, 1, 0, 2, 0, 3, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> triangles;
    const bool made = GltfEarClipping::Triangulate(c.shape.xy, c.shape.loops, triangles);
    // Either answer is accepted, false or true with nothing made; what is fixed is that no
    // triangle comes out.
    EXPECT_TRUE(!made || triangles.empty());
    EXPECT_TRUE(triangles.empty());
  }
}

}  // namespace
