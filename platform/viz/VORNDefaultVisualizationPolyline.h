#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCurve.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationLineDefinitionArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>

// One edge: a tessellated polyline (points and polyline indices) and, optionally,
// the exact curve it approximates and the identifier of its model entity.
class KVOXML_EXPORT VORNDefaultVisualizationPolyline : public VORNUseCounted {
 public:
  VORNDefaultVisualizationPolyline() = default;

  // The writer needs points with at least one point and a line definition with at
  // least one index: an edge without either fails the whole document with
  // VORN_NULL_ARGUMENT. Only in a dump, where an edge with a curve is written as
  // its curve, may both be empty. The entity identifier is optional; an empty
  // handle keeps the one set before.
  VORNResult SetPolylineData(const VORNVisualizationPointsArrayHandle& points,
                             const VORNVisualizationLineDefinitionArrayHandle& lines,
                             const VORNVisualizationEntityIDHandle& entity) {
    points_ = points;
    lines_ = lines;
    if (entity) entity_ = entity;
    return VORN_SUCCESS;
  }
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& entity) {
    entity_ = entity;
    return VORN_SUCCESS;
  }
  // Optional; written only into a dump (see VORNDefaultVisualizationCurve).
  VORNResult SetCurve(const VORNVisualizationCurveHandle& curve) {
    curve_ = curve;
    return VORN_SUCCESS;
  }

  const VORNVisualizationPointsArrayHandle& GetPoints() const { return points_; }
  const VORNVisualizationLineDefinitionArrayHandle& GetLineDefinition() const { return lines_; }
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }
  const VORNVisualizationCurveHandle& GetCurve() const { return curve_; }

 protected:
  ~VORNDefaultVisualizationPolyline() override = default;

 private:
  VORNVisualizationPointsArrayHandle points_;
  VORNVisualizationLineDefinitionArrayHandle lines_;
  VORNVisualizationEntityIDHandle entity_;
  VORNVisualizationCurveHandle curve_;
};

using VORNVisualizationPolylineHandle = VORNUseCountedHolder<VORNDefaultVisualizationPolyline>;
