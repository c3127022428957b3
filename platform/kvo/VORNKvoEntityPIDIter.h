#pragma once

#include <vector>

#include "platform/kvo/VORNKvoPIDIter.h"

// Iterates the identifiers of the entities a record refers to, by value, and
// answers their number beforehand (GetCount). The owner must outlive the iterator
// and stay unchanged while it is used.
class VORNKvoEntityPIDIter : public VORNKvoPIDIter {
 public:
  VORNKvoEntityPIDIter() = default;
  explicit VORNKvoEntityPIDIter(const std::vector<VORNPersistentID>* ids) : VORNKvoPIDIter(ids) {}
};
