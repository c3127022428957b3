#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUnit.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNVisualizationCaptureArray.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNVisualizationViewArray.h>

// What a translator hands the visualization writer: the scene graph of a part,
// its unit, views and captures, and the source document. Objects handed out by
// pointer stay owned by the exporter (they are use-counted: a caller that keeps
// one takes a use through its handle).
class KVOXML_EXPORT VORNVisualizationExporter {
 public:
  virtual ~VORNVisualizationExporter();

  // The source document; null when there is none.
  virtual VORNDocument* GetDocument() const = 0;
  // Each succeeds with the object, or with null when there is none; on failure
  // the out-parameter is left unchanged.
  virtual VORNResult GetSceneRoot(VORNVisualizationSceneGraphNode*& root) const = 0;
  virtual VORNResult GetVisualizationUnit(VORNUnit& unit) const = 0;
  virtual VORNResult GetViews(VORNVisualizationViewArray*& views) const = 0;
  virtual VORNResult GetCaptures(VORNVisualizationCaptureArray*& captures) const = 0;
  // The background colour (components 0 to 65535) and the bounding sphere of the
  // scene; false, outputs unchanged, when the exporter has none.
  virtual bool GetBackgroundColor(unsigned short& red, unsigned short& green,
                                  unsigned short& blue) const;
  virtual bool GetBoundingSphere(float center[3], float& radius) const;

 protected:
  VORNVisualizationExporter() = default;
  VORNVisualizationExporter(const VORNVisualizationExporter&) = default;
  VORNVisualizationExporter& operator=(const VORNVisualizationExporter&) = default;
};
