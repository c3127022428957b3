#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"
#include "platform/viz/VORNDefaultVisualizationCapture.h"

// A capture as the writer reads it. Bool getters return false, outputs unchanged,
// when the value is absent.
class KVOXML_EXPORT VORNKvoVizCaptureImpl {
 public:
  explicit VORNKvoVizCaptureImpl(const VORNVisualizationCaptureHandle& item) : item_(item) {}
  virtual ~VORNKvoVizCaptureImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const {
    if (!item_ || item_->GetDisplayName().IsEmpty()) return false;
    name = item_->GetDisplayName();
    return true;
  }

 private:
  VORNVisualizationCaptureHandle item_;
};
