#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizListIter.h"
#include "platform/viz/VORNKvoVizPolygonLoopImpl.h"

// Iterates the loops of an edge-loop polygon.
class KVOXML_EXPORT VORNKvoVizPolygonLoopIterImpl
    : public VORNKvoVizListIter<VORNKvoVizPolygonLoopImpl, VORNVisualizationPolygonLoopHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
