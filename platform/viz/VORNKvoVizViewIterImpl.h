#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizViewImpl.h>
#include <kvoxml/platform/viz/VORNVisualizationViewArray.h>

// Iterates the views of a visualization. Call Next first; Current makes a new
// view, owned by the caller.
class KVOXML_EXPORT VORNKvoVizViewIterImpl {
 public:
  explicit VORNKvoVizViewIterImpl(const VORNVisualizationViewArrayHandle& items) : items_(items) {}
  virtual ~VORNKvoVizViewIterImpl() = default;

  virtual bool Next() {
    if (!items_ || next_ >= items_->GetCount()) {
      current_ = -1;
      return false;
    }
    current_ = next_++;
    return true;
  }
  virtual VORNKvoVizViewImpl* Current() const {
    if (current_ < 0) return nullptr;
    const VORNVisualizationViewHandle item = items_->Get(current_);
    return item ? new VORNKvoVizViewImpl(item) : nullptr;
  }
  // The array walked, for making a fresh iterator over it.
  const VORNVisualizationViewArrayHandle& GetArray() const { return items_; }

 private:
  VORNVisualizationViewArrayHandle items_;
  int next_ = 0;
  int current_ = -1;
};
