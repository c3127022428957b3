#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNUnitTypes.h>

// Names of units, one table per enumeration (listed in docs/misc-tables.md).
//
// A *_To_String converter fills name with the unit's name; a value outside the
// table gives the name of kUndefined. A String_To_* converter reads back what the
// converter of its kind writes: it returns true and sets unit for a name of the
// table, and returns false with unit set to kUndefined for any other text.
class KVOXML_EXPORT VORNUnitUtils {
 public:
  static void VORNUnitSystem_To_String(VORNUnitSystem system, VORNString& name);
  static void VORNMassUnit_To_String(VORNMassUnit unit, VORNString& name);
  static void VORNUnit_To_String(VORNUnit unit, VORNString& name);
  static void VORNTimeUnit_To_String(VORNTimeUnit unit, VORNString& name);
  static void VORNTemperatureUnit_To_String(VORNTemperatureUnit unit, VORNString& name);

  static bool String_To_VORNUnitSystem(const VORNString& name, VORNUnitSystem& system);
  static bool String_To_VORNMassUnit(const VORNString& name, VORNMassUnit& unit);
  static bool String_To_VORNUnit(const VORNString& name, VORNUnit& unit);
  static bool String_To_VORNTimeUnit(const VORNString& name, VORNTimeUnit& unit);
  static bool String_To_VORNTemperatureUnit(const VORNString& name, VORNTemperatureUnit& unit);
};
