#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizListIter.h"
#include "platform/viz/VORNKvoVizPointsImpl.h"

// Iterates the marker arrays of a point set.
class KVOXML_EXPORT VORNKvoVizPointsIterImpl
    : public VORNKvoVizListIter<VORNKvoVizPointsImpl, VORNVisualizationPointsHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
