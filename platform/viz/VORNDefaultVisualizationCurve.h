#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The exact curve an edge was tessellated from: a line, circle, ellipse or
// B-spline. Set one kind; the getters of the other kinds return false. The writer
// writes the curve only into a dump (NUVXmlGeneratorViz::SetIsVisuDataDump), and
// there in place of the edge's points and indices.
class KVOXML_EXPORT VORNDefaultVisualizationCurve : public VORNUseCounted {
 public:
  // Curve types; the numbers are stored in documents.
  enum CurveType : int { kNone = 0, kLine = 1, kCircle = 2, kEllipse = 3, kBSpline = 4 };

  VORNDefaultVisualizationCurve() = default;

  VORNResult SetLine(const double start[3], const double end[3]);
  VORNResult SetCircle(const double center[3], double radius, const double normal[3],
                       const double refAxis[3], double startParam, double endParam);
  VORNResult SetEllipse(const double center[3], double majorRadius, double minorRadius,
                        const double normal[3], const double refAxis[3], double startParam,
                        double endParam);
  // The arrays are copied; weights may be empty.
  VORNResult SetBSpline(double degree, std::vector<double> controlValues,
                        std::vector<double> weights, std::vector<double> knots);

  int GetCurveType() const { return type_; }
  // Each false, outputs unchanged, unless the curve is of that kind.
  bool GetLineData(double start[3], double end[3]) const;
  bool GetCircleData(double center[3], double& radius, double normal[3], double refAxis[3],
                     double& startParam, double& endParam) const;
  bool GetEllipseData(double center[3], double& majorRadius, double& minorRadius, double normal[3],
                      double refAxis[3], double& startParam, double& endParam) const;
  // The arrays stay owned by the curve; an empty array is handed out as null with 0.
  bool GetBSplineData(double& degree, int& controlCount, const double*& controlValues,
                      const double*& weights, int& weightCount, const double*& knots,
                      int& knotCount) const;

 protected:
  ~VORNDefaultVisualizationCurve() override = default;

 private:
  bool GetEllipseDataOf(double center[3], double& majorRadius, double& minorRadius,
                        double normal[3], double refAxis[3], double& startParam,
                        double& endParam) const;

  int type_ = kNone;
  double point_[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  // start/centre, end/normal, axis
  double scalar_[4] = {0, 0, 0, 0};                         // radii and parameters, or the degree
  std::vector<double> control_, weights_, knots_;
};

using VORNVisualizationCurveHandle = VORNUseCountedHolder<VORNDefaultVisualizationCurve>;
