#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>
#include <kvoxml/platform/viz/VORNKvoVizTextImpl.h>

// Iterates the texts of a visual annotation.
class KVOXML_EXPORT VORNKvoVizTextIterImpl
    : public VORNKvoVizListIter<VORNKvoVizTextImpl, VORNVisualizationTextHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
