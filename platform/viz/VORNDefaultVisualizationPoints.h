#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationColor.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>

// One array of markers: points, point indices, a colour and a marker style. The
// writer needs at least one point and one index: an array without either fails
// the whole document with VORN_NULL_ARGUMENT (the one-argument SetPoints leaves
// the indices as they were). Colour, entity identifier and marker style are
// optional.
class KVOXML_EXPORT VORNDefaultVisualizationPoints : public VORNUseCounted {
 public:
  VORNDefaultVisualizationPoints() = default;

  // Points with count indices copied from indices (which may be null with 0).
  VORNResult SetPoints(const VORNVisualizationPointsArrayHandle& points, const int* indices,
                       int count, const VORNVisualizationColorHandle& color,
                       const VORNVisualizationEntityIDHandle& entity) {
    if (count < 0 || (count > 0 && !indices)) return VORN_NULL_ARGUMENT;
    points_ = points;
    indices_.assign(indices, indices + count);
    if (color) color_ = color;
    if (entity) entity_ = entity;
    return VORN_SUCCESS;
  }
  VORNResult SetPoints(const VORNVisualizationPointsArrayHandle& points) {
    points_ = points;
    return VORN_SUCCESS;
  }
  VORNResult SetPointsColor(const VORNVisualizationColorHandle& color) {
    color_ = color;
    return VORN_SUCCESS;
  }
  // The marker style is the integer of the viewer's marker enumeration, kept as given.
  VORNResult SetMarkerStyle(int style) {
    markerStyle_ = style;
    hasMarkerStyle_ = true;
    return VORN_SUCCESS;
  }

  const VORNVisualizationPointsArrayHandle& GetPoints() const { return points_; }
  int GetIndexCount() const { return static_cast<int>(indices_.size()); }
  // Owned by the object; null when there are none.
  const int* GetIndices() const { return indices_.empty() ? nullptr : indices_.data(); }
  const VORNVisualizationColorHandle& GetColor() const { return color_; }
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }
  // False, style unchanged, when no style was set.
  bool GetMarkerStyle(int& style) const {
    if (hasMarkerStyle_) style = markerStyle_;
    return hasMarkerStyle_;
  }

 protected:
  ~VORNDefaultVisualizationPoints() override = default;

 private:
  VORNVisualizationPointsArrayHandle points_;
  std::vector<int> indices_;
  VORNVisualizationColorHandle color_;
  VORNVisualizationEntityIDHandle entity_;
  int markerStyle_ = 0;
  bool hasMarkerStyle_ = false;
};

using VORNVisualizationPointsHandle = VORNUseCountedHolder<VORNDefaultVisualizationPoints>;
