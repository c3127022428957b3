#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"
#include "platform/viz/VORNDefaultVisualizationView.h"

// A view as the writer reads it. Bool getters return false, outputs unchanged,
// when the value is absent.
class KVOXML_EXPORT VORNKvoVizViewImpl {
 public:
  explicit VORNKvoVizViewImpl(const VORNVisualizationViewHandle& item) : item_(item) {}
  virtual ~VORNKvoVizViewImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const {
    if (!item_ || item_->GetDisplayName().IsEmpty()) return false;
    name = item_->GetDisplayName();
    return true;
  }

 private:
  VORNVisualizationViewHandle item_;
};
