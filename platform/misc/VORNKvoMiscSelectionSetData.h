#pragma once

#include <vector>

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>

// A selection set as writers see it: name, active flag and the selected entities.
// VORNKvoMiscSelectionSet adds the setters.
class VORNKvoMiscSelectionSetData {
 public:
  VORNKvoMiscSelectionSetData() = default;

  void GetName(VORNString& name) const { name = name_; }
  bool IsActive() const { return active_; }
  int GetSelectedEntityCount() const { return static_cast<int>(entities_.size()); }
  // The entity at index; an empty identifier out of range.
  VORNPersistentID GetSelectedEntity(int index) const {
    if (index < 0 || index >= GetSelectedEntityCount()) return VORNPersistentID();
    return entities_[static_cast<std::size_t>(index)];
  }

 protected:
  VORNString name_;
  bool active_ = false;
  std::vector<VORNPersistentID> entities_;
};
