#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>
#include <kvoxml/platform/viz/VORNKvoVizCurveImpl.h>

// One edge as the writer reads it. Arrays stay owned by the model's polyline.
class KVOXML_EXPORT VORNKvoVizEdgeImpl {
 public:
  explicit VORNKvoVizEdgeImpl(const VORNVisualizationPolylineHandle& edge) : edge_(edge) {}
  virtual ~VORNKvoVizEdgeImpl() = default;

  // False, id unchanged, when the edge has no entity identifier.
  virtual bool GetMechanicalID(VORNString& id) const {
    if (!edge_ || !edge_->GetEntityID()) return false;
    id = edge_->GetEntityID()->GetStringEntityID();
    return true;
  }
  // A new curve, or null when the edge has none.
  virtual VORNKvoVizCurveImpl* GetVisuCurve() const {
    return edge_ && edge_->GetCurve() ? new VORNKvoVizCurveImpl(edge_->GetCurve()) : nullptr;
  }
  // The number of points; points addresses three floats each (null with 0).
  virtual int GetPoints(const float*& points) const {
    const auto* array = edge_ ? edge_->GetPoints().GetImpl() : nullptr;
    points = array ? array->GetData() : nullptr;
    return array ? array->GetPointCount() : 0;
  }
  // The number of polyline indices, with their line type in type (unchanged when
  // the edge has no line definition).
  virtual int GetLineIndices(const int*& indices, int& type) const {
    const auto* lines = edge_ ? edge_->GetLineDefinition().GetImpl() : nullptr;
    indices = lines ? lines->GetIndices() : nullptr;
    if (!lines) return 0;
    type = lines->GetFormat();
    return lines->GetIndexCount();
  }
  // The model object, by which a scene node finds the edge's attributes.
  const VORNDefaultVisualizationPolyline* GetPolyline() const { return edge_.GetImpl(); }

 private:
  VORNVisualizationPolylineHandle edge_;
};
