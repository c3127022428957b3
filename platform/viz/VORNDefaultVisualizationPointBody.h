/*
 * Collects the marker arrays of one body in the order they are added, holding each through a
 * counted handle. Adding checks only that the handle is not empty, not that the array has points
 * and indices.
 */
#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationBodyInfo.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPoints.h>

// A point set body: a list of marker arrays. It may have none; each array needs
// its points and indices (VORNDefaultVisualizationPoints).
class KVOXML_EXPORT VORNDefaultVisualizationPointBody : public VORNUseCounted,
                                                        public VORNDefaultVisualizationBodyInfo {
 public:
  VORNDefaultVisualizationPointBody() = default;

  VORNResult AddPointSet(const VORNVisualizationPointsHandle& points) {
    if (!points) return VORN_NULL_ARGUMENT;
    // The same array added twice is listed twice.
    pointSets_.push_back(points);
    return VORN_SUCCESS;
  }
  // Refers to the body's own vector, so a later AddPointSet can invalidate iterators taken from
  // it.
  const std::vector<VORNVisualizationPointsHandle>& GetPointSets() const { return pointSets_; }

 protected:
  ~VORNDefaultVisualizationPointBody() override = default;

 private:
  std::vector<VORNVisualizationPointsHandle> pointSets_;
};

using VORNVisualizationPointBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationPointBody>;
