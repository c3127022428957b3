#pragma once

#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/misc/VORNKvoMiscSelectionSetData.h>

// A selection set of the misc data, with the setters that build it.
class VORNKvoMiscSelectionSet : public VORNKvoMiscSelectionSetData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  void SetActive(bool active) { active_ = active; }
  // Appends the identifiers of tags, in order.
  void AddEntityTags(const VORNDynamicArray<VORNPersistentID>& tags) {
    entities_.insert(entities_.end(), tags.begin(), tags.end());
  }
};
