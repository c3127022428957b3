/*
 * Copies one assembly reference into the data the writer reads. The constructor that takes a
 * reference asks its exporter for each part in turn and passes the answers to setters not defined
 * here, so one failing call does not stop the later ones.
 */
#include <kvoxml/platform/assembly/VORNKvoVizPSReferenceImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>

VORNKvoVizPSReferenceImpl::VORNKvoVizPSReferenceImpl(const VORNString& pid) : pid_(pid) {}

VORNKvoVizPSReferenceImpl::VORNKvoVizPSReferenceImpl(const VORNVisualizationAsmReference& reference)
    : pid_(reference.GetPID()) {
  // The same reading of an exporter as the part visualization document's: failing
  // or empty calls leave that part of the data empty.
  const VORNVisualizationExporter& exporter = reference.GetVisualization();
  VORNVisualizationSceneGraphNode* root = nullptr;
  // The null test covers a call that succeeds but gives no root; the views and captures below are
  // tested the same way.
  if (exporter.GetSceneRoot(root).IsSuccess() && root) {
    SetSceneRoot(new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(root)));
  }
  VORNUnit unit = VORNUnit::kUndefined;
  // The result is ignored on purpose of the default: a call that fails without touching unit
  // passes on kUndefined.
  exporter.GetVisualizationUnit(unit);
  SetUnits(unit);
  VORNVisualizationViewArray* views = nullptr;
  if (exporter.GetViews(views).IsSuccess() && views) {
    SetViews(new VORNKvoVizViewIterImpl(VORNVisualizationViewArrayHandle(views)));
  }
  VORNVisualizationCaptureArray* captures = nullptr;
  if (exporter.GetCaptures(captures).IsSuccess() && captures) {
    SetCaptures(new VORNKvoVizCaptureIterImpl(VORNVisualizationCaptureArrayHandle(captures)));
  }
  unsigned short red = 0, green = 0, blue = 0;
  // The zeros are only starting values. Without a true result the setter is not called, so a
  // missing colour is not recorded as black.
  if (exporter.GetBackgroundColor(red, green, blue)) SetBackgroundRGBColor(red, green, blue);
  float center[3] = {0, 0, 0};
  float radius = 0;
  if (exporter.GetBoundingSphere(center, radius)) SetBoundingSphere(center, radius);
}

VORNKvoVizPSReferenceImpl::~VORNKvoVizPSReferenceImpl() = default;
