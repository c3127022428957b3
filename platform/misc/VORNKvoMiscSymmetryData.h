#pragma once

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypes.h>

// A symmetry definition: its transform mode, the transform (a 3 by 3 matrix given
// as three triples, and a translation) and the element it refers to.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscSymmetryData {
 public:
  VORNKvoMiscSymmetryData() = default;

  VORNKvoMiscSymmetryTransformMode GetTransformMode() const { return mode_; }
  // Fills matrix and translation; VORN_NO_DATA with both unchanged until a transform
  // was set, VORN_NULL_ARGUMENT for a null array.
  VORNResult GetTransform(double (*matrix)[3], double* translation) const {
    if (!matrix || !translation) return VORN_NULL_ARGUMENT;
    if (!hasTransform_) return VORN_NO_DATA;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) matrix[r][c] = matrix_[r][c];
      translation[r] = translation_[r];
    }
    return VORN_SUCCESS;
  }
  VORNPersistentID GetLinkedElementPID() const { return linked_; }

  void SetTransformMode(VORNKvoMiscSymmetryTransformMode mode) { mode_ = mode; }
  void SetTransform(const double (*matrix)[3], const double* translation) {
    if (!matrix || !translation) return;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) matrix_[r][c] = matrix[r][c];
      translation_[r] = translation[r];
    }
    hasTransform_ = true;
  }
  void SetLinkedElementPID(const VORNPersistentID& id) { linked_ = id; }

 private:
  VORNKvoMiscSymmetryTransformMode mode_ = VORNKvoMiscSymmetryTransformMode::kUnknown;
  double matrix_[3][3] = {};
  double translation_[3] = {};
  bool hasTransform_ = false;
  VORNPersistentID linked_;
};
