#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"

// A capture of the visualization, known by its display name. Its further content
// (placement, camera, annotations) is added by the writers of captures.
class KVOXML_EXPORT VORNDefaultVisualizationCapture : public VORNUseCounted {
 public:
  VORNDefaultVisualizationCapture() = default;
  explicit VORNDefaultVisualizationCapture(const VORNString& name) : name_(name) {}

  VORNResult SetDisplayName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  const VORNString& GetDisplayName() const { return name_; }

 private:
  VORNString name_;
};

using VORNVisualizationCaptureHandle = VORNUseCountedHolder<VORNDefaultVisualizationCapture>;
