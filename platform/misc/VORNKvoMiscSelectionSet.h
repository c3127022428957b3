#pragma once

#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/misc/VORNKvoMiscSelectionSetData.h>

// A selection set of the misc data, with the setters that build it.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscSelectionSet : public VORNKvoMiscSelectionSetData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  void SetActive(bool active) { active_ = active; }
  // Appends the identifiers of tags, in order.
  void AddEntityTags(const VORNDynamicArray<VORNPersistentID>& tags) {
    entities_.insert(entities_.end(), tags.begin(), tags.end());
  }
};
