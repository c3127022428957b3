#pragma once

#include <vector>

#include <kvoxml/platform/base/VORNPersistentID.h>

// A group of entities as writers see it. VORNKvoMiscGroup adds the setters.
class VORNKvoMiscGroupData {
 public:
  VORNKvoMiscGroupData() = default;

  int GetGroupedEntityCount() const { return static_cast<int>(entities_.size()); }
  // The entity at index; an empty identifier out of range.
  VORNPersistentID GetGroupedEntity(int index) const {
    if (index < 0 || index >= GetGroupedEntityCount()) return VORNPersistentID();
    return entities_[static_cast<std::size_t>(index)];
  }

 protected:
  std::vector<VORNPersistentID> entities_;
};
