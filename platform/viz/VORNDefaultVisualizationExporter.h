#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNVisualizationDataSharing.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>

// The exporter that users fill to describe a part's visualization, and that the
// reader fills from a document. It shares every object handed to it.
//
// What the writer needs: a scene root whose graph has the shape of
// VORNDefaultVisualizationSceneGraphNode; without one no scene graph is written.
// Views, captures, background colour and bounding sphere are optional. The unit
// and the data sharing are kept for callers but not written.
class KVOXML_EXPORT VORNDefaultVisualizationExporter : public VORNVisualizationExporter {
 public:
  // The source document may be null.
  explicit VORNDefaultVisualizationExporter(VORNDocument* document = nullptr);
  ~VORNDefaultVisualizationExporter() override;
  VORNDefaultVisualizationExporter(const VORNDefaultVisualizationExporter&) = default;
  VORNDefaultVisualizationExporter& operator=(const VORNDefaultVisualizationExporter&) = default;

  VORNResult SetDocument(VORNDocument* document);
  VORNResult SetSceneRoot(const VORNVisualizationSceneGraphNodeHandle& root);
  VORNResult SetVisualizationUnit(VORNUnit unit);
  VORNResult SetViews(const VORNVisualizationViewArrayHandle& views);
  VORNResult SetCaptures(const VORNVisualizationCaptureArrayHandle& captures);
  VORNResult SetBackgroundColor(unsigned short red, unsigned short green, unsigned short blue);
  VORNResult SetBoundingSphere(const float center[3], float radius);
  VORNResult SetVisualizationDataSharing(VORNVisualizationDataSharing sharing);

  // The scene root as a handle, for callers that keep it; may be empty.
  const VORNVisualizationSceneGraphNodeHandle& GetDefaultSceneRoot() const { return root_; }
  const VORNVisualizationViewArrayHandle& GetDefaultViews() const { return views_; }
  const VORNVisualizationCaptureArrayHandle& GetDefaultCaptures() const { return captures_; }
  // Succeeds with the sharing set last (VORN_VIS_DATA_NOT_SHARED by default).
  VORNResult GetVisualizationDataSharing(VORNVisualizationDataSharing& sharing) const;

  VORNDocument* GetDocument() const override { return document_.GetImpl(); }
  VORNResult GetSceneRoot(VORNVisualizationSceneGraphNode*& root) const override;
  VORNResult GetVisualizationUnit(VORNUnit& unit) const override;
  VORNResult GetViews(VORNVisualizationViewArray*& views) const override;
  VORNResult GetCaptures(VORNVisualizationCaptureArray*& captures) const override;
  bool GetBackgroundColor(unsigned short& red, unsigned short& green,
                          unsigned short& blue) const override;
  bool GetBoundingSphere(float center[3], float& radius) const override;

 private:
  VORNUseCountedHolder<VORNDocument> document_;
  VORNVisualizationSceneGraphNodeHandle root_;
  VORNUnit unit_ = VORNUnit::kUndefined;
  VORNVisualizationDataSharing sharing_ = VORN_VIS_DATA_NOT_SHARED;
  VORNVisualizationViewArrayHandle views_;
  VORNVisualizationCaptureArrayHandle captures_;
  unsigned short background_[3] = {0, 0, 0};
  bool hasBackground_ = false;
  float center_[3] = {0, 0, 0};
  float radius_ = 0;
  bool hasSphere_ = false;
};
