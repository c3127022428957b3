#pragma once

#include <kvoxml/platform/entity/VORNKvoEntityDataImpl.h>

// The built-in entity data that `kvoxml sample` writes.
class SampleEntity {
 public:
  // New entity data with no uses yet (hand it to a holder or a generator): three
  // topological entities (a face with every value, a hidden edge with the line type
  // whose text ends in a blank, a sheet-metal body) and two untranslated ones (one
  // with an unknown line type and colour mode, one with an instance identifier and
  // nothing else).
  static VORNKvoEntityDataImpl* MakeEntityData();
};
