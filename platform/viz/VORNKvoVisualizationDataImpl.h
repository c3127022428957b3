#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>

// The writer's views of the model, private to the library.
class VORNKvoVizCaptureIterImpl;
class VORNKvoVizChildIterImpl;
class VORNKvoVizNodeIterImpl;
class VORNKvoVizViewIterImpl;

// The visualization of a part as the writer reads it. Shared through
// VORNUseCountedHolder. Iterators handed out are new and belong to the caller.
class KVOXML_EXPORT VORNKvoVisualizationDataImpl : public VORNUseCounted {
 public:
  // False, outputs unchanged, when there is no background colour (resp. sphere).
  virtual bool GetBackgroundRGBColor(unsigned short& red, unsigned short& green,
                                     unsigned short& blue) const = 0;
  virtual bool GetBoundingSphere(float center[3], float& radius) const = 0;
  // Null when there are no views (resp. captures).
  virtual VORNKvoVizViewIterImpl* GetViewIterator() const = 0;
  virtual VORNKvoVizCaptureIterImpl* GetCaptureIterator() const = 0;
  // The children of the scene root: the top node of the scene graph. Null when
  // there is no scene graph.
  virtual VORNKvoVizChildIterImpl* GetSceneRootChildIterator() const = 0;
  // Every scene node in flat order, the top node first. Null without a scene graph.
  virtual VORNKvoVizNodeIterImpl* GetSceneIterator() const = 0;

 protected:
  VORNKvoVisualizationDataImpl() = default;
  ~VORNKvoVisualizationDataImpl() override;
};
