/*
 * Collects the description of a part's visualization through setters and hands it out through the
 * VORNVisualizationExporter interface. Scene root, views and captures are kept as counted handles,
 * while colour, sphere, unit and sharing are plain copies. The getters that return a VORNResult
 * succeed even if nothing was set, so their callers must look at the value itself; background
 * colour and bounding sphere report absence by returning false.
 */
#include <algorithm>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

VORNDefaultVisualizationExporter::VORNDefaultVisualizationExporter(VORNDocument* document)
    : document_(document) {}
VORNDefaultVisualizationExporter::~VORNDefaultVisualizationExporter() = default;

VORNResult VORNDefaultVisualizationExporter::SetDocument(VORNDocument* document) {
  document_.Reset(document);
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetSceneRoot(
    const VORNVisualizationSceneGraphNodeHandle& root) {
  root_ = root;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetVisualizationUnit(VORNUnit unit) {
  unit_ = unit;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetViews(
    const VORNVisualizationViewArrayHandle& views) {
  views_ = views;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetCaptures(
    const VORNVisualizationCaptureArrayHandle& captures) {
  captures_ = captures;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetBackgroundColor(unsigned short red,
                                                                unsigned short green,
                                                                unsigned short blue) {
  background_[0] = red;
  background_[1] = green;
  background_[2] = blue;
  // The flag tells a black background from none: after a call with 0, 0, 0 the getter returns true
  // with three zeros, before it false.
  hasBackground_ = true;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::SetBoundingSphere(const float center[3],
                                                               float radius) {
  // Checked before anything is stored, so a null centre leaves an earlier sphere and its radius as
  // they were.
  if (!center) return VORN_NULL_ARGUMENT;
  std::copy(center, center + 3, center_);
  radius_ = radius;
  hasSphere_ = true;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::GetSceneRoot(
    VORNVisualizationSceneGraphNode*& root) const {
  // The pointer is borrowed from root_. A caller who keeps it beyond a later SetSceneRoot should
  // hold the handle from GetDefaultSceneRoot instead.
  root = root_.GetImpl();
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::GetVisualizationUnit(VORNUnit& unit) const {
  // Gives VORNUnit::kUndefined until a unit is set, still with VORN_SUCCESS.
  unit = unit_;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::GetViews(VORNVisualizationViewArray*& views) const {
  views = views_.GetImpl();
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::GetCaptures(
    VORNVisualizationCaptureArray*& captures) const {
  captures = captures_.GetImpl();
  return VORN_SUCCESS;
}

bool VORNDefaultVisualizationExporter::GetBackgroundColor(unsigned short& red,
                                                          unsigned short& green,
                                                          unsigned short& blue) const {
  if (!hasBackground_) return false;
  red = background_[0];
  green = background_[1];
  blue = background_[2];
  return true;
}

bool VORNDefaultVisualizationExporter::GetBoundingSphere(float center[3], float& radius) const {
  // A null centre fails the whole call, so the radius cannot be fetched alone.
  if (!hasSphere_ || !center) return false;
  std::copy(center_, center_ + 3, center);
  radius = radius_;
  return true;
}

VORNResult VORNDefaultVisualizationExporter::SetVisualizationDataSharing(
    VORNVisualizationDataSharing sharing) {
  // Just recorded for GetVisualizationDataSharing; it does not change how this class holds its
  // handles.
  sharing_ = sharing;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationExporter::GetVisualizationDataSharing(
    VORNVisualizationDataSharing& sharing) const {
  sharing = sharing_;
  return VORN_SUCCESS;
}
