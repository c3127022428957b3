#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>

// Iterates the edges of a mesh body, wire body or polygon loop.
class KVOXML_EXPORT VORNKvoVizEdgeIterImpl
    : public VORNKvoVizListIter<VORNKvoVizEdgeImpl, VORNVisualizationPolylineHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
