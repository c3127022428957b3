#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>
#include <kvoxml/platform/viz/VORNKvoVizMaterialImpl.h>

// Iterates the visual materials of a node's attributes; GetCount gives their number.
class KVOXML_EXPORT VORNKvoVizMaterialIterImpl
    : public VORNKvoVizListIter<VORNKvoVizMaterialImpl, VORNVisualizationMaterialHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
