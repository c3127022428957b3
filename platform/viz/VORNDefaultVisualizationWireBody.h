#pragma once

#include <vector>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"
#include "platform/viz/VORNDefaultVisualizationBodyInfo.h"
#include "platform/viz/VORNDefaultVisualizationPolyline.h"

// A wireframe body: a list of edges.
class KVOXML_EXPORT VORNDefaultVisualizationWireBody : public VORNUseCounted,
                                                       public VORNDefaultVisualizationBodyInfo {
 public:
  VORNDefaultVisualizationWireBody() = default;

  VORNResult AddWire(const VORNVisualizationPolylineHandle& wire) {
    if (!wire) return VORN_NULL_ARGUMENT;
    wires_.push_back(wire);
    return VORN_SUCCESS;
  }
  const std::vector<VORNVisualizationPolylineHandle>& GetWires() const { return wires_; }

 private:
  std::vector<VORNVisualizationPolylineHandle> wires_;
};

using VORNVisualizationWireBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationWireBody>;
