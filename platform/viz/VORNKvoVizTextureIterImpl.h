#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>
#include <kvoxml/platform/viz/VORNKvoVizTextureImpl.h>

// Iterates one texture list of a material.
class KVOXML_EXPORT VORNKvoVizTextureIterImpl
    : public VORNKvoVizListIter<VORNKvoVizTextureImpl, VORNVisualizationTextureHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
