#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/viz/VORNKvoVizFaceImpl.h"
#include "platform/viz/VORNKvoVizListIter.h"

// Iterates the faces of a mesh body.
class KVOXML_EXPORT VORNKvoVizFaceIterImpl
    : public VORNKvoVizListIter<VORNKvoVizFaceImpl, VORNVisualizationMeshHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
