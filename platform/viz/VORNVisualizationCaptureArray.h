#pragma once

#include <vector>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"
#include "platform/viz/VORNDefaultVisualizationCapture.h"

// The captures of a visualization, in order.
class KVOXML_EXPORT VORNVisualizationCaptureArray : public VORNUseCounted {
 public:
  VORNVisualizationCaptureArray() = default;

  VORNResult Add(const VORNVisualizationCaptureHandle& item) {
    if (!item) return VORN_NULL_ARGUMENT;
    items_.push_back(item);
    return VORN_SUCCESS;
  }
  // The name the reader uses; the same as Add.
  VORNResult AddCapture(const VORNVisualizationCaptureHandle& item) { return Add(item); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // The item at index; empty outside 0 to GetCount() - 1.
  VORNVisualizationCaptureHandle Get(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return items_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<VORNVisualizationCaptureHandle> items_;
};

using VORNVisualizationCaptureArrayHandle = VORNUseCountedHolder<VORNVisualizationCaptureArray>;
