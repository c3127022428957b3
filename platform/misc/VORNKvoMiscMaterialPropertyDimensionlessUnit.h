#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyUnit.h>

// The unit of a ratio: a text and a unit system, no components.
class VORNKvoMiscMaterialPropertyDimensionlessUnit : public VORNKvoMiscMaterialPropertyUnit {
 public:
  using VORNKvoMiscMaterialPropertyUnit::VORNKvoMiscMaterialPropertyUnit;
};
