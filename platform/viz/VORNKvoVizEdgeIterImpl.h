#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizEdgeImpl.h"
#include "platform/viz/VORNKvoVizListIter.h"

// Iterates the edges of a mesh body, wire body or polygon loop.
class KVOXML_EXPORT VORNKvoVizEdgeIterImpl
    : public VORNKvoVizListIter<VORNKvoVizEdgeImpl, VORNVisualizationPolylineHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
