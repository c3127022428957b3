#pragma once

#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataImpl.h>

// The built-in manufacturing-feature sample that `kvoxml sample` writes: every
// section filled, every hole kind with its own values, a feature in each pattern
// kind, threads, an unclassified feature and technological results of every kind.
class SampleMfg {
 public:
  // Fills mfg with the sample features.
  static void FillMfg(VORNKvoMfgDataImpl& mfg);
  // Maps every linked element of the sample to an original identifier.
  static void FillMapping(VORNKvoMappingDataImpl& mapping);
};
