#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>

// A display set: optional name, active flag and the entities it shows.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscDisplaySetData {
 public:
  VORNKvoMiscDisplaySetData() = default;

  // False (name unchanged) when the set has no name.
  bool GetName(VORNString& name) const {
    if (!name_) return false;
    name = *name_;
    return true;
  }
  bool IsActive() const { return active_; }
  int GetEntitiesCount() const { return static_cast<int>(entities_.size()); }
  // The entities; valid while the set lives unchanged.
  VORNKvoEntityPIDIter GetEntityIter() const { return VORNKvoEntityPIDIter(&entities_); }

  void SetName(const VORNString& name) { name_ = name; }
  void SetActive(bool active) { active_ = active; }
  void AddEntity(const VORNPersistentID& id) { entities_.push_back(id); }

 private:
  std::optional<VORNString> name_;
  bool active_ = false;
  std::vector<VORNPersistentID> entities_;
};
