#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>

// The built-in misc data that `kvoxml sample` writes: every section with items,
// one material with every physical property and its compound unit, and entities
// of which some have originals in the sample mapping.
class SampleMisc {
 public:
  static void FillMisc(VORNKvoMiscDataImpl& misc);
};
