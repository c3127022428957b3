#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyUnit.h>

// The unit of a specific heat: mass, length, time and temperature components.
class VORNKvoMiscMaterialPropertySpecificHeatUnit : public VORNKvoMiscMaterialPropertyUnit {
 public:
  using VORNKvoMiscMaterialPropertyUnit::GetLengthComponent;
  using VORNKvoMiscMaterialPropertyUnit::GetMassComponent;
  using VORNKvoMiscMaterialPropertyUnit::GetTemperatureComponent;
  using VORNKvoMiscMaterialPropertyUnit::GetTimeComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetLengthComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetMassComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetTemperatureComponent;
  using VORNKvoMiscMaterialPropertyUnit::SetTimeComponent;
  using VORNKvoMiscMaterialPropertyUnit::VORNKvoMiscMaterialPropertyUnit;
};
