/*
 * Collects the edges of a wireframe body and hands them out as one list. Null handles are refused
 * on entry, so readers of the list need no null test for its elements, and edges keep the order in
 * which they were added.
 */
#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationBodyInfo.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>

// A wireframe body: a list of edges. It may have none; each edge needs its points
// and indices (VORNDefaultVisualizationPolyline).
class KVOXML_EXPORT VORNDefaultVisualizationWireBody : public VORNUseCounted,
                                                       public VORNDefaultVisualizationBodyInfo {
 public:
  VORNDefaultVisualizationWireBody() = default;

  // The same edge added twice is listed twice, as no search for duplicates is made.
  VORNResult AddWire(const VORNVisualizationPolylineHandle& wire) {
    if (!wire) return VORN_NULL_ARGUMENT;
    wires_.push_back(wire);
    return VORN_SUCCESS;
  }
  // Refers to the body's own vector: a later AddWire may reallocate it and invalidate iterators
  // into it.
  const std::vector<VORNVisualizationPolylineHandle>& GetWires() const { return wires_; }

 protected:
  ~VORNDefaultVisualizationWireBody() override = default;

 private:
  std::vector<VORNVisualizationPolylineHandle> wires_;
};

using VORNVisualizationWireBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationWireBody>;
