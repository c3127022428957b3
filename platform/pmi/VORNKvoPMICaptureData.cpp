/*
 * Stores a capture's camera, clipping plane and list of shown annotations. Vectors are packed
 * three floats at a time into flat arrays, and CopyTriple moves them in both directions. The
 * annotation entries are plain pointers that this class never frees.
 */
#include <kvoxml/platform/pmi/VORNKvoPMICaptureData.h>
#include <kvoxml/platform/pmi/VORNKvoPMISlots.h>

namespace {

void CopyTriple(const float* from, float* to) {
  // A null source writes zeros, but the destination must not be null, so the getters test it
  // first.
  for (int i = 0; i < 3; ++i) to[i] = from ? from[i] : 0.0f;
}

}  // namespace

void VORNKvoPMICaptureData::GetCamera(VORNString& name, NUVPMICameraType& type, float* origin,
                                      float* target, float* direction, float* up, float& viewAngle,
                                      float& zoom) const {
  name = cameraName_;
  type = cameraType_;
  float* out[] = {origin, target, direction, up};
  for (int i = 0; i < 4; ++i) {
    // Triples follow the order of out: direction (i = 2) occupies camera_[6] to camera_[8].
    // SetCamera must keep the same order.
    if (out[i]) CopyTriple(camera_ + 3 * i, out[i]);
  }
  viewAngle = viewAngle_;
  zoom = zoom_;
}

bool VORNKvoPMICaptureData::GetClippingPlane(float* origin, float* normal) const {
  if (origin) CopyTriple(clip_, origin);
  if (normal) CopyTriple(clip_ + 3, normal);
  // The outputs are already written by now, so callers must test the result rather than the
  // values.
  return clipped_;
}

void VORNKvoPMICaptureData::SetCamera(const VORNString& name, NUVPMICameraType type,
                                      const float* origin, const float* target,
                                      const float* direction, const float* up, float viewAngle,
                                      float zoom) {
  cameraName_ = name;
  cameraType_ = type;
  const float* in[] = {origin, target, direction, up};
  for (int i = 0; i < 4; ++i) CopyTriple(in[i], camera_ + 3 * i);
  viewAngle_ = viewAngle;
  zoom_ = zoom;
}

void VORNKvoPMICaptureData::SetClippingPlane(bool defined, const float* origin,
                                             const float* normal) {
  clipped_ = defined;
  // The plane is stored even when defined is false, and GetClippingPlane then returns false while
  // still handing out these values.
  CopyTriple(origin, clip_);
  CopyTriple(normal, clip_ + 3);
}

void VORNKvoPMICaptureData::SetAnnotationCount(int count) {
  VORNKvoPMISlots::Reserve(annotations_, count);
}

void VORNKvoPMICaptureData::SetAnnotation(int index, VORNKvoPMIAnnotationData* annotation) {
  VORNKvoPMISlots::At(annotations_, index) = annotation;
}
