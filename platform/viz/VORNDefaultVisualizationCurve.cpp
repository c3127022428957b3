/*
 * Holds one curve at a time in storage that the kinds share: type_ decides how point_, scalar_ and
 * the vectors are to be read. The setters that take pointers check them before writing, so a
 * refused call leaves the earlier curve whole. The public getters test type_ first, which keeps
 * values left over from another kind out of reach. A circle is stored as an ellipse with two equal
 * radii and told apart by its tag.
 */
#include <algorithm>

#include <kvoxml/platform/viz/VORNDefaultVisualizationCurve.h>

namespace {
void Copy3(const double* from, double* to) { std::copy(from, from + 3, to); }
// An empty vector's data() need not be null, so the null that callers are promised is made
// explicitly.
const double* OrNull(const std::vector<double>& v) { return v.empty() ? nullptr : v.data(); }
}  // namespace

VORNResult VORNDefaultVisualizationCurve::SetLine(const double start[3], const double end[3]) {
  if (!start || !end) return VORN_NULL_ARGUMENT;
  // point_[2], scalar_ and the vectors keep what an earlier curve left there; with this tag the
  // other getters no longer read them.
  type_ = kLine;
  Copy3(start, point_[0]);
  Copy3(end, point_[1]);
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationCurve::SetCircle(const double center[3], double radius,
                                                    const double normal[3], const double refAxis[3],
                                                    double startParam, double endParam) {
  const VORNResult result =
      SetEllipse(center, radius, radius, normal, refAxis, startParam, endParam);
  // SetEllipse has just tagged the curve kEllipse, so the retagging has to follow it, and must be
  // skipped on failure to keep the previous curve's type. A radius of 5 ends up as scalar_ {5, 5,
  // startParam, endParam}.
  if (result.IsSuccess()) type_ = kCircle;
  return result;
}

VORNResult VORNDefaultVisualizationCurve::SetEllipse(const double center[3], double majorRadius,
                                                     double minorRadius, const double normal[3],
                                                     const double refAxis[3], double startParam,
                                                     double endParam) {
  if (!center || !normal || !refAxis) return VORN_NULL_ARGUMENT;
  type_ = kEllipse;
  Copy3(center, point_[0]);
  Copy3(normal, point_[1]);
  Copy3(refAxis, point_[2]);
  scalar_[0] = majorRadius;
  scalar_[1] = minorRadius;
  scalar_[2] = startParam;
  scalar_[3] = endParam;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationCurve::SetBSpline(double degree,
                                                     std::vector<double> controlValues,
                                                     std::vector<double> weights,
                                                     std::vector<double> knots) {
  type_ = kBSpline;
  // The slot also serves as the major radius of an ellipse; the tag tells which meaning holds.
  scalar_[0] = degree;
  // The vectors are by-value parameters, so moving them here empties the local copies and not a
  // vector the caller passed as an lvalue.
  control_ = std::move(controlValues);
  weights_ = std::move(weights);
  knots_ = std::move(knots);
  return VORN_SUCCESS;
}

bool VORNDefaultVisualizationCurve::GetLineData(double start[3], double end[3]) const {
  if (type_ != kLine || !start || !end) return false;
  Copy3(point_[0], start);
  Copy3(point_[1], end);
  return true;
}

bool VORNDefaultVisualizationCurve::GetCircleData(double center[3], double& radius,
                                                  double normal[3], double refAxis[3],
                                                  double& startParam, double& endParam) const {
  double minor = 0;
  // Tested here because GetEllipseDataOf does not look at type_. The minor radius is dropped,
  // being equal to the radius for a circle.
  if (type_ != kCircle) return false;
  return GetEllipseDataOf(center, radius, minor, normal, refAxis, startParam, endParam);
}

bool VORNDefaultVisualizationCurve::GetEllipseData(double center[3], double& majorRadius,
                                                   double& minorRadius, double normal[3],
                                                   double refAxis[3], double& startParam,
                                                   double& endParam) const {
  if (type_ != kEllipse) return false;
  return GetEllipseDataOf(center, majorRadius, minorRadius, normal, refAxis, startParam, endParam);
}

bool VORNDefaultVisualizationCurve::GetEllipseDataOf(double center[3], double& majorRadius,
                                                     double& minorRadius, double normal[3],
                                                     double refAxis[3], double& startParam,
                                                     double& endParam) const {
  // Comes before the first write, so that a false return leaves every output unchanged.
  if (!center || !normal || !refAxis) return false;
  Copy3(point_[0], center);
  Copy3(point_[1], normal);
  Copy3(point_[2], refAxis);
  majorRadius = scalar_[0];
  minorRadius = scalar_[1];
  startParam = scalar_[2];
  endParam = scalar_[3];
  return true;
}

bool VORNDefaultVisualizationCurve::GetBSplineData(double& degree, int& controlCount,
                                                   const double*& controlValues,
                                                   const double*& weights, int& weightCount,
                                                   const double*& knots, int& knotCount) const {
  if (type_ != kBSpline) return false;
  degree = scalar_[0];
  // The pointers lead into the curve's own vectors and must not be used after the next SetBSpline
  // or the curve's destruction. The counts are numbers of doubles, not of points: 12 stored
  // control values give 12.
  controlValues = OrNull(control_);
  controlCount = static_cast<int>(control_.size());
  weights = OrNull(weights_);
  weightCount = static_cast<int>(weights_.size());
  knots = OrNull(knots_);
  knotCount = static_cast<int>(knots_.size());
  return true;
}
