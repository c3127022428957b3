#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureImpl.h>
#include <kvoxml/platform/viz/VORNVisualizationCaptureArray.h>

// Iterates the captures of a visualization. Call Next first; Current makes a new
// capture, owned by the caller.
class KVOXML_EXPORT VORNKvoVizCaptureIterImpl {
 public:
  explicit VORNKvoVizCaptureIterImpl(const VORNVisualizationCaptureArrayHandle& items)
      : items_(items) {}
  virtual ~VORNKvoVizCaptureIterImpl() = default;

  virtual bool Next() {
    if (!items_ || next_ >= items_->GetCount()) {
      current_ = -1;
      return false;
    }
    current_ = next_++;
    return true;
  }
  virtual VORNKvoVizCaptureImpl* Current() const {
    if (current_ < 0) return nullptr;
    const VORNVisualizationCaptureHandle item = items_->Get(current_);
    return item ? new VORNKvoVizCaptureImpl(item) : nullptr;
  }
  // The array walked, for making a fresh iterator over it.
  const VORNVisualizationCaptureArrayHandle& GetArray() const { return items_; }

 private:
  VORNVisualizationCaptureArrayHandle items_;
  int next_ = 0;
  int current_ = -1;
};
