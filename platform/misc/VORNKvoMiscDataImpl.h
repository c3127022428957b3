#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNUseCounted.h"

// The miscellaneous data of a part: materials, layers, sets, coordinate systems
// and property sets.
class KVOXML_EXPORT VORNKvoMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoMiscDataImpl() = default;
  // True when any section holds an item.
  bool HasData() const { return false; }
};
