#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The camera of a capture: a name, a projection with its view angle or zoom
// factor, and an orientation (eye, target, up). Each may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationCamera : public VORNUseCounted {
 public:
  // Projections; the numbers are those the writer reads.
  enum CameraType : int { kNoProjection = 0, kPerspective = 1, kOrthographic = 2 };

  VORNDefaultVisualizationCamera() = default;

  VORNResult SetCameraName(const VORNString& name) {
    name_ = name;
    hasName_ = true;
    return VORN_SUCCESS;
  }
  // Each sets the projection and its value, replacing the other.
  VORNResult SetPerspectiveCamera(double viewAngle) {
    type_ = kPerspective;
    value_ = viewAngle;
    return VORN_SUCCESS;
  }
  VORNResult SetOrthographicCamera(double zoomFactor) {
    type_ = kOrthographic;
    value_ = zoomFactor;
    return VORN_SUCCESS;
  }
  VORNResult SetOrientation(const double eye[3], const double target[3], const double up[3]) {
    if (!eye || !target || !up) return VORN_NULL_ARGUMENT;
    for (int i = 0; i < 3; ++i) {
      eye_[i] = eye[i];
      target_[i] = target[i];
      up_[i] = up[i];
    }
    hasOrientation_ = true;
    return VORN_SUCCESS;
  }

  int GetCameraType() const { return type_; }
  // The view angle of a perspective camera; 0 for another projection.
  double GetPerspectiveViewAngle() const { return type_ == kPerspective ? value_ : 0; }
  // The zoom factor of an orthographic camera; 0 for another projection.
  double GetOrthographicZoomFactor() const { return type_ == kOrthographic ? value_ : 0; }
  // False, output unchanged, when no name was set.
  bool GetCameraName(VORNString& name) const {
    if (!hasName_) return false;
    name = name_;
    return true;
  }
  // False, outputs unchanged, when no orientation was set.
  bool GetOrientation(double eye[3], double target[3], double up[3]) const {
    if (!hasOrientation_ || !eye || !target || !up) return false;
    for (int i = 0; i < 3; ++i) {
      eye[i] = eye_[i];
      target[i] = target_[i];
      up[i] = up_[i];
    }
    return true;
  }

 protected:
  ~VORNDefaultVisualizationCamera() override = default;

 private:
  VORNString name_;
  bool hasName_ = false;
  int type_ = kNoProjection;
  double value_ = 0;
  double eye_[3] = {0, 0, 0}, target_[3] = {0, 0, 0}, up_[3] = {0, 0, 0};
  bool hasOrientation_ = false;
};

using VORNVisualizationCameraHandle = VORNUseCountedHolder<VORNDefaultVisualizationCamera>;
