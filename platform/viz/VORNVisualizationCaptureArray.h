#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCapture.h>

// The captures of a visualization, in order.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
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

 protected:
  ~VORNVisualizationCaptureArray() override = default;

 private:
  std::vector<VORNVisualizationCaptureHandle> items_;
};

using VORNVisualizationCaptureArrayHandle = VORNUseCountedHolder<VORNVisualizationCaptureArray>;
