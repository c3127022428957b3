#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPoints.h>

// One marker array as the writer reads it. Arrays stay owned by the model object.
class KVOXML_EXPORT VORNKvoVizPointsImpl {
 public:
  explicit VORNKvoVizPointsImpl(const VORNVisualizationPointsHandle& points) : points_(points) {}
  virtual ~VORNKvoVizPointsImpl() = default;

  // False, outputs unchanged, when absent.
  virtual bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const {
    return points_ && points_->GetColor() && points_->GetColor()->GetRGBColor(red, green, blue);
  }
  virtual bool GetAlphaColor(unsigned short& alpha) const {
    return points_ && points_->GetColor() && points_->GetColor()->GetAlpha(alpha);
  }
  virtual bool GetMarkerStyle(int& style) const {
    return points_ && points_->GetMarkerStyle(style);
  }
  // The number of points; three floats each (null with 0).
  virtual int GetPoints(const float*& points) const {
    const auto* array = points_ ? points_->GetPoints().GetImpl() : nullptr;
    points = array ? array->GetData() : nullptr;
    return array ? array->GetPointCount() : 0;
  }
  // The number of point indices (null with 0).
  virtual int GetPointIndices(const int*& indices) const {
    indices = points_ ? points_->GetIndices() : nullptr;
    return points_ ? points_->GetIndexCount() : 0;
  }

 private:
  VORNVisualizationPointsHandle points_;
};
