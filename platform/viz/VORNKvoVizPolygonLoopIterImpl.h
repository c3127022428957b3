#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>
#include <kvoxml/platform/viz/VORNKvoVizPolygonLoopImpl.h>

// Iterates the loops of an edge-loop polygon.
class KVOXML_EXPORT VORNKvoVizPolygonLoopIterImpl
    : public VORNKvoVizListIter<VORNKvoVizPolygonLoopImpl, VORNVisualizationPolygonLoopHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
