#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCamera.h>
#include <kvoxml/platform/viz/VORNKvoVizUnset.h>

// The camera of a capture as the writer reads it. Bool getters return false,
// outputs unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizCameraImpl {
 public:
  explicit VORNKvoVizCameraImpl(const VORNVisualizationCameraHandle& camera) : camera_(camera) {}
  virtual ~VORNKvoVizCameraImpl() = default;

  // 1 perspective, 2 orthographic; any other value names no projection.
  virtual int GetCameraType() const { return camera_ ? camera_->GetCameraType() : 0; }
  virtual float GetPerspectiveViewAngle() const {
    return camera_ ? static_cast<float>(camera_->GetPerspectiveViewAngle()) : 0.0f;
  }
  virtual float GetOrthographicZoomFactor() const {
    return camera_ ? static_cast<float>(camera_->GetOrthographicZoomFactor()) : 0.0f;
  }
  virtual bool GetCameraName(VORNString& name) const {
    return camera_ && camera_->GetCameraName(name);
  }
  // False for an orientation left unset by the reader (VORNKvoVizUnset).
  virtual bool GetOrientation(float eye[3], float target[3], float up[3]) const {
    double e[3], t[3], u[3];
    if (!camera_ || !eye || !target || !up || !camera_->GetOrientation(e, t, u)) return false;
    if (VORNKvoVizUnset::AllUnset(e, t, u)) return false;
    for (int i = 0; i < 3; ++i) {
      eye[i] = static_cast<float>(e[i]);
      target[i] = static_cast<float>(t[i]);
      up[i] = static_cast<float>(u[i]);
    }
    return true;
  }

 private:
  VORNVisualizationCameraHandle camera_;
};
