#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyUnit.h>

// The unit of a pressure or modulus: mass, length and time components.
class VORNKvoMiscMaterialPropertyPressureUnit : public VORNKvoMiscMaterialPropertyUnit {
 public:
  using VORNKvoMiscMaterialPropertyUnit::GetLengthComponent;
  using VORNKvoMiscMaterialPropertyUnit::GetMassComponent;
  using VORNKvoMiscMaterialPropertyUnit::GetTimeComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetLengthComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetMassComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetTimeComponent;
  using VORNKvoMiscMaterialPropertyUnit::VORNKvoMiscMaterialPropertyUnit;
};
