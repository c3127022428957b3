#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizListIter.h"
#include "platform/viz/VORNKvoVizMaterialImpl.h"

// Iterates the visual materials of a node's attributes; GetCount gives their number.
class KVOXML_EXPORT VORNKvoVizMaterialIterImpl
    : public VORNKvoVizListIter<VORNKvoVizMaterialImpl, VORNVisualizationMaterialHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
