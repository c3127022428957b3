#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizListIter.h"
#include "platform/viz/VORNKvoVizTextureImpl.h"

// Iterates one texture list of a material.
class KVOXML_EXPORT VORNKvoVizTextureIterImpl
    : public VORNKvoVizListIter<VORNKvoVizTextureImpl, VORNVisualizationTextureHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
