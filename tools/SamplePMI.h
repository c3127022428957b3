#pragma once

#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>

// The built-in sample PMI that `kvoxml sample` writes: two annotation sets with
// every annotation kind, callout and coordinate dimensions, a view with and one
// without plane, captures with and without clipping plane, a tolerance with zone
// modifiers and a reference frame, and a datum with targets. Every value survives
// reading back, so the sample rewrites byte for byte.
class SamplePMI {
 public:
  static void FillPMI(VORNKvoPMIDataImpl& pmi);
};
