#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCamera.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPIDArray.h>

// A capture of the visualization: a saved presentation state with a camera, an
// optional clipping plane, the annotations and construction geometry it shows
// and the bodies it manages. Every value but the display name may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationCapture : public VORNUseCounted {
 public:
  VORNDefaultVisualizationCapture() = default;
  explicit VORNDefaultVisualizationCapture(const VORNString& name) : name_(name) {}

  VORNResult SetDisplayName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  VORNResult SetIsHidden(bool hidden) {
    hidden_ = hidden;
    hasHidden_ = true;
    return VORN_SUCCESS;
  }
  VORNResult SetIsActive(bool active) {
    active_ = active;
    hasActive_ = true;
    return VORN_SUCCESS;
  }
  VORNResult SetHiddenText(const VORNString& text) {
    hiddenText_ = text;
    return VORN_SUCCESS;
  }
  // An empty handle for none.
  VORNResult SetCamera(const VORNVisualizationCameraHandle& camera) {
    camera_ = camera;
    return VORN_SUCCESS;
  }
  // The clipping plane: its origin and its two in-plane vectors.
  VORNResult SetClippingPlane(const double origin[3], const double uVector[3],
                              const double vVector[3]) {
    if (!origin || !uVector || !vVector) return VORN_NULL_ARGUMENT;
    for (int i = 0; i < 3; ++i) {
      plane_[i] = origin[i];
      plane_[3 + i] = uVector[i];
      plane_[6 + i] = vVector[i];
    }
    hasPlane_ = true;
    return VORN_SUCCESS;
  }
  // The clipping plane's equation a x + b y + c z + d = 0.
  VORNResult SetClippingPlaneCoefficients(double a, double b, double c, double d) {
    coefficients_[0] = a;
    coefficients_[1] = b;
    coefficients_[2] = c;
    coefficients_[3] = d;
    hasCoefficients_ = true;
    return VORN_SUCCESS;
  }
  // Empty handles for none.
  VORNResult SetAnnotationPIDs(const VORNVisualizationPIDArrayHandle& ids) {
    annotations_ = ids;
    return VORN_SUCCESS;
  }
  VORNResult SetFTACGPIDs(const VORNVisualizationPIDArrayHandle& ids) {
    constructions_ = ids;
    return VORN_SUCCESS;
  }
  // Whether the capture manages the visibility of bodies, and which.
  VORNResult SetManagesGeometry(bool manages) {
    manages_ = manages;
    return VORN_SUCCESS;
  }
  VORNResult SetBodyPIDs(const std::vector<VORNPersistentID>& ids) {
    bodies_ = ids;
    hasBodies_ = true;
    return VORN_SUCCESS;
  }
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& id) {
    entity_ = id;
    return VORN_SUCCESS;
  }
  VORNResult SetPID(const VORNString& id) {
    pid_ = id;
    hasPID_ = true;
    return VORN_SUCCESS;
  }

  const VORNString& GetDisplayName() const { return name_; }
  const VORNString& GetHiddenText() const { return hiddenText_; }
  bool GetManagesGeometry() const { return manages_; }
  // Each false, outputs unchanged, when the value is unset.
  bool GetIsHidden(bool& hidden) const {
    if (!hasHidden_) return false;
    hidden = hidden_;
    return true;
  }
  bool GetIsActive(bool& active) const {
    if (!hasActive_) return false;
    active = active_;
    return true;
  }
  bool GetClippingPlane(double origin[3], double uVector[3], double vVector[3]) const {
    if (!hasPlane_ || !origin || !uVector || !vVector) return false;
    for (int i = 0; i < 3; ++i) {
      origin[i] = plane_[i];
      uVector[i] = plane_[3 + i];
      vVector[i] = plane_[6 + i];
    }
    return true;
  }
  bool GetClippingPlaneCoefficients(double& a, double& b, double& c, double& d) const {
    if (!hasCoefficients_) return false;
    a = coefficients_[0];
    b = coefficients_[1];
    c = coefficients_[2];
    d = coefficients_[3];
    return true;
  }
  bool GetPID(VORNString& id) const {
    if (!hasPID_) return false;
    id = pid_;
    return true;
  }
  // The managed bodies; null when none were set.
  const std::vector<VORNPersistentID>* GetBodyPIDs() const {
    return hasBodies_ ? &bodies_ : nullptr;
  }
  // Empty handles when unset.
  const VORNVisualizationCameraHandle& GetCamera() const { return camera_; }
  const VORNVisualizationPIDArrayHandle& GetAnnotationPIDs() const { return annotations_; }
  const VORNVisualizationPIDArrayHandle& GetFTACGPIDs() const { return constructions_; }
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }

 protected:
  ~VORNDefaultVisualizationCapture() override = default;

 private:
  VORNString name_;
  bool hidden_ = false, hasHidden_ = false;
  bool active_ = false, hasActive_ = false;
  VORNString hiddenText_;
  VORNVisualizationCameraHandle camera_;
  double plane_[9] = {};
  bool hasPlane_ = false;
  double coefficients_[4] = {};
  bool hasCoefficients_ = false;
  VORNVisualizationPIDArrayHandle annotations_;
  VORNVisualizationPIDArrayHandle constructions_;
  bool manages_ = false;
  std::vector<VORNPersistentID> bodies_;
  bool hasBodies_ = false;
  VORNVisualizationEntityIDHandle entity_;
  VORNString pid_;
  bool hasPID_ = false;
};

using VORNVisualizationCaptureHandle = VORNUseCountedHolder<VORNDefaultVisualizationCapture>;
