#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPIDArray.h>

// A view of the visualization: a named annotation plane with the annotations
// shown in it. Every value but the display name may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationView : public VORNUseCounted {
 public:
  VORNDefaultVisualizationView() = default;
  explicit VORNDefaultVisualizationView(const VORNString& name) : name_(name) {}

  VORNResult SetDisplayName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  VORNResult SetIsHidden(bool hidden) {
    hidden_ = hidden;
    hasHidden_ = true;
    return VORN_SUCCESS;
  }
  // The annotation plane: its origin and its two in-plane vectors.
  VORNResult SetViewAxis(const double origin[3], const double uVector[3], const double vVector[3]) {
    if (!origin || !uVector || !vVector) return VORN_NULL_ARGUMENT;
    for (int i = 0; i < 3; ++i) {
      axis_[i] = origin[i];
      axis_[3 + i] = uVector[i];
      axis_[6 + i] = vVector[i];
    }
    hasAxis_ = true;
    return VORN_SUCCESS;
  }
  // The identifiers of the annotations shown; an empty handle for none.
  VORNResult SetAnnotationPIDs(const VORNVisualizationPIDArrayHandle& ids) {
    annotations_ = ids;
    return VORN_SUCCESS;
  }
  // The identifier of the view in the source system (the "mechanical" one).
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& id) {
    entity_ = id;
    return VORN_SUCCESS;
  }
  // The identifier of the view in the translation.
  VORNResult SetPID(const VORNString& id) {
    pid_ = id;
    hasPID_ = true;
    return VORN_SUCCESS;
  }

  const VORNString& GetDisplayName() const { return name_; }
  // Each false, outputs unchanged, when the value is unset.
  bool GetIsHidden(bool& hidden) const {
    if (!hasHidden_) return false;
    hidden = hidden_;
    return true;
  }
  bool GetViewAxis(double origin[3], double uVector[3], double vVector[3]) const {
    if (!hasAxis_ || !origin || !uVector || !vVector) return false;
    for (int i = 0; i < 3; ++i) {
      origin[i] = axis_[i];
      uVector[i] = axis_[3 + i];
      vVector[i] = axis_[6 + i];
    }
    return true;
  }
  bool GetPID(VORNString& id) const {
    if (!hasPID_) return false;
    id = pid_;
    return true;
  }
  // Empty handles when unset.
  const VORNVisualizationPIDArrayHandle& GetAnnotationPIDs() const { return annotations_; }
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }

 protected:
  ~VORNDefaultVisualizationView() override = default;

 private:
  VORNString name_;
  bool hidden_ = false;
  bool hasHidden_ = false;
  double axis_[9] = {};
  bool hasAxis_ = false;
  VORNVisualizationPIDArrayHandle annotations_;
  VORNVisualizationEntityIDHandle entity_;
  VORNString pid_;
  bool hasPID_ = false;
};

using VORNVisualizationViewHandle = VORNUseCountedHolder<VORNDefaultVisualizationView>;
