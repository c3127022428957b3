#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizListIter.h"
#include "platform/viz/VORNKvoVizTextImpl.h"

// Iterates the texts of a visual annotation.
class KVOXML_EXPORT VORNKvoVizTextIterImpl
    : public VORNKvoVizListIter<VORNKvoVizTextImpl, VORNVisualizationTextHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
