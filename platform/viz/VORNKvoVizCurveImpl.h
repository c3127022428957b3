#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCurve.h>

// The exact curve of an edge as the writer reads it. The data getters leave their
// outputs unchanged when the curve is of another type; arrays stay owned by the
// curve's model object.
class KVOXML_EXPORT VORNKvoVizCurveImpl {
 public:
  explicit VORNKvoVizCurveImpl(const VORNVisualizationCurveHandle& curve) : curve_(curve) {}
  virtual ~VORNKvoVizCurveImpl() = default;

  // 1 line, 2 circle, 3 ellipse, 4 B-spline.
  virtual void GetCurveType(int& type) const {
    if (curve_) type = curve_->GetCurveType();
  }
  virtual void GetLineData(double start[3], double end[3]) const {
    if (curve_) curve_->GetLineData(start, end);
  }
  virtual void GetCircleData(double center[3], double& radius, double normal[3], double refAxis[3],
                             double& startParam, double& endParam) const {
    if (curve_) curve_->GetCircleData(center, radius, normal, refAxis, startParam, endParam);
  }
  virtual void GetEllipseData(double center[3], double& majorRadius, double& minorRadius,
                              double normal[3], double refAxis[3], double& startParam,
                              double& endParam) const {
    if (curve_) {
      curve_->GetEllipseData(center, majorRadius, minorRadius, normal, refAxis, startParam,
                             endParam);
    }
  }
  virtual void GetBSplineData(double& degree, int& controlCount, const double*& controlValues,
                              const double*& weights, int& weightCount, const double*& knots,
                              int& knotCount) const {
    if (curve_) {
      curve_->GetBSplineData(degree, controlCount, controlValues, weights, weightCount, knots,
                             knotCount);
    }
  }

 private:
  VORNVisualizationCurveHandle curve_;
};
