#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>
#include <kvoxml/platform/viz/VORNKvoVizPointsImpl.h>

// Iterates the marker arrays of a point set.
class KVOXML_EXPORT VORNKvoVizPointsIterImpl
    : public VORNKvoVizListIter<VORNKvoVizPointsImpl, VORNVisualizationPointsHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
