#pragma once

#include <vector>

#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The references of an assembly visualization, in order. An empty handle may
// stand in a slot: an exporter's reference that could not be produced; writers
// skip it.
class KVOXML_EXPORT VORNVisualizationAsmReferenceArray : public VORNUseCounted {
 public:
  VORNVisualizationAsmReferenceArray() = default;

  void Add(const VORNVisualizationAsmReferenceHandle& reference) { items_.push_back(reference); }
  // Makes room for count references without changing the array.
  void Reserve(int count) {
    if (count > 0) items_.reserve(static_cast<std::size_t>(count));
  }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // The reference at index; empty outside 0 to GetCount() - 1 and for an empty slot.
  VORNVisualizationAsmReferenceHandle Get(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return items_[static_cast<std::size_t>(index)];
  }

 protected:
  ~VORNVisualizationAsmReferenceArray() override;

 private:
  std::vector<VORNVisualizationAsmReferenceHandle> items_;
};

using VORNVisualizationAsmReferenceArrayHandle =
    VORNUseCountedHolder<VORNVisualizationAsmReferenceArray>;
