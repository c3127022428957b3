#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationView.h>

// The views of a visualization, in order.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNVisualizationViewArray : public VORNUseCounted {
 public:
  VORNVisualizationViewArray() = default;

  VORNResult Add(const VORNVisualizationViewHandle& item) {
    if (!item) return VORN_NULL_ARGUMENT;
    items_.push_back(item);
    return VORN_SUCCESS;
  }
  // The name the reader uses; the same as Add.
  VORNResult AddView(const VORNVisualizationViewHandle& item) { return Add(item); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // The item at index; empty outside 0 to GetCount() - 1.
  VORNVisualizationViewHandle Get(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return items_[static_cast<std::size_t>(index)];
  }

 protected:
  ~VORNVisualizationViewArray() override = default;

 private:
  std::vector<VORNVisualizationViewHandle> items_;
};

using VORNVisualizationViewArrayHandle = VORNUseCountedHolder<VORNVisualizationViewArray>;
