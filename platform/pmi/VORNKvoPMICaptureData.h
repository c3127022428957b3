#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMIObjectData.h>

// A capture: a stored camera with an optional clipping plane and the annotations
// it shows. The annotations are not owned: they belong to the views of the same
// container and must outlive the capture.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMICaptureData : public VORNKvoPMIObjectData {
 public:
  // flag is a further flag of the source that the documents do not carry.
  void GetAttributes(bool& flag, bool& current, VORNString& text) const {
    flag = flag_;
    current = current_;
    text = text_;
  }
  // origin, target, direction and up receive three components each (when not null).
  void GetCamera(VORNString& name, NUVPMICameraType& type, float* origin, float* target,
                 float* direction, float* up, float& viewAngle, float& zoom) const;
  // The clipping plane's origin and normal (three components each); false when the
  // capture has none, with the outputs still set to the stored (zero) plane.
  bool GetClippingPlane(float* origin, float* normal) const;
  // The annotations shown, skipping entries that named nothing.
  VORNKvoPMIIter<VORNKvoPMIAnnotationData, VORNKvoPMIAnnotationData*> GetAnnotationIterator()
      const {
    return VORNKvoPMIIter<VORNKvoPMIAnnotationData, VORNKvoPMIAnnotationData*>(&annotations_);
  }

  // The entries by position, empty ones included; GetAnnotationAt gives null for an
  // empty entry or an index outside the list.
  int GetAnnotationCount() const { return static_cast<int>(annotations_.size()); }
  VORNKvoPMIAnnotationData* GetAnnotationAt(int index) const {
    if (index < 0 || index >= GetAnnotationCount()) return nullptr;
    return annotations_[static_cast<std::size_t>(index)];
  }

  void SetFlag(bool flag) { flag_ = flag; }
  void SetAttributes(bool current, const VORNString& text) {
    current_ = current;
    text_ = text;
  }
  // Null triples give zeros.
  void SetCamera(const VORNString& name, NUVPMICameraType type, const float* origin,
                 const float* target, const float* direction, const float* up, float viewAngle,
                 float zoom);
  void SetClippingPlane(bool defined, const float* origin, const float* normal);
  // A reservation for count annotations.
  void SetAnnotationCount(int count);
  // Sets the entry at index (growing the list; a negative index appends) to
  // annotation, which may be null. The annotation is not owned.
  void SetAnnotation(int index, VORNKvoPMIAnnotationData* annotation);

 private:
  bool flag_ = false;
  bool current_ = false;
  VORNString text_;
  VORNString cameraName_;
  NUVPMICameraType cameraType_ = kPMICameraUnknown;
  float camera_[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  float viewAngle_ = 0;
  float zoom_ = 0;
  bool clipped_ = false;
  float clip_[6] = {0, 0, 0, 0, 0, 0};
  std::vector<VORNKvoPMIAnnotationData*> annotations_;
};

using VORNKvoPMICapture = VORNKvoPMICaptureData;
