#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/entity/VORNKvoTopologicalEntityInspectorData.h>
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Visits the entities of one list of the entity data in the order they were added.
// The entity data must outlive the iterator and stay unchanged while it is used.
// Call Next first; Current is valid after a Next that returned true.
class KVOXML_EXPORT VORNKvoTopologicalEntityInspectorDataIter : public VORNKvoDataIterA {
 public:
  VORNKvoTopologicalEntityInspectorDataIter() = default;
  explicit VORNKvoTopologicalEntityInspectorDataIter(
      const std::vector<VORNKvoTopologicalEntityInspectorData>* entities)
      : entities_(entities) {}

  bool Next() override;
  // The entity Next moved to; owned by the entity data.
  const VORNKvoTopologicalEntityInspectorData& Current() const { return (*entities_)[next_ - 1]; }

 private:
  const std::vector<VORNKvoTopologicalEntityInspectorData>* entities_ = nullptr;
  std::size_t next_ = 0;
};
