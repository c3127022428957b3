#pragma once

#include <cstddef>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPIDArray.h>

// Iterates identifiers given as texts, by value and in order. Keeps the list it
// walks alive. Call Next first.
class KVOXML_EXPORT VORNKvoVizPIDIterImpl {
 public:
  explicit VORNKvoVizPIDIterImpl(const VORNVisualizationPIDArrayHandle& ids) : ids_(ids) {}
  virtual ~VORNKvoVizPIDIterImpl() = default;

  virtual bool Next() {
    if (!ids_ || next_ >= ids_->GetPIDs().size()) {
      current_ = nullptr;
      return false;
    }
    current_ = &ids_->GetPIDs()[next_++];
    return true;
  }
  // The identifier Next moved to; empty when there is none.
  virtual VORNString Current() const { return current_ ? *current_ : VORNString(); }

 private:
  VORNVisualizationPIDArrayHandle ids_;
  std::size_t next_ = 0;
  const VORNString* current_ = nullptr;
};
