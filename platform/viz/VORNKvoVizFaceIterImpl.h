#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizFaceImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizListIter.h>

// Iterates the faces of a mesh body.
class KVOXML_EXPORT VORNKvoVizFaceIterImpl
    : public VORNKvoVizListIter<VORNKvoVizFaceImpl, VORNVisualizationMeshHandle> {
 public:
  using VORNKvoVizListIter::VORNKvoVizListIter;
};
