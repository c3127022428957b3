#pragma once

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNUnitTypes.h>

// The unit of a material property: its text as the data model holds it ("kg/m^3"),
// its unit system and, for compound units, the exponent and base unit of each base
// quantity. Each value is absent until set.
//
// A getter returns true and fills its out-parameters when the value was set, and
// returns false leaving them unchanged otherwise. The component accessors are
// protected here; each unit class makes public those of its base quantities.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscMaterialPropertyUnit {
 public:
  VORNKvoMiscMaterialPropertyUnit() = default;
  explicit VORNKvoMiscMaterialPropertyUnit(const VORNString& unitString)
      : unitString_(unitString), hasUnitString_(true) {}

  bool GetUnitString(VORNString& unitString) const {
    if (hasUnitString_) unitString = unitString_;
    return hasUnitString_;
  }
  bool GetUnitSystem(VORNUnitSystem& system) const {
    if (hasSystem_) system = system_;
    return hasSystem_;
  }
  void SetUnitString(const VORNString& unitString) {
    unitString_ = unitString;
    hasUnitString_ = true;
  }
  void SetUnitSystem(VORNUnitSystem system) {
    system_ = system;
    hasSystem_ = true;
  }

 protected:
  template <typename U>
  struct Component {
    int dimension = 0;
    U unit = U::kUndefined;
    bool present = false;

    bool Get(int& d, U& u) const {
      if (present) {
        d = dimension;
        u = unit;
      }
      return present;
    }
    void Set(int d, U u) {
      dimension = d;
      unit = u;
      present = true;
    }
  };

  bool GetMassComponent(int& dimension, VORNMassUnit& unit) const {
    return mass_.Get(dimension, unit);
  }
  bool GetLengthComponent(int& dimension, VORNUnit& unit) const {
    return length_.Get(dimension, unit);
  }
  bool GetTimeComponent(int& dimension, VORNTimeUnit& unit) const {
    return time_.Get(dimension, unit);
  }
  bool GetTemperatureComponent(int& dimension, VORNTemperatureUnit& unit) const {
    return temperature_.Get(dimension, unit);
  }
  void SetMassComponent(int dimension, VORNMassUnit unit) { mass_.Set(dimension, unit); }
  void SetLengthComponent(int dimension, VORNUnit unit) { length_.Set(dimension, unit); }
  void SetTimeComponent(int dimension, VORNTimeUnit unit) { time_.Set(dimension, unit); }
  void SetTemperatureComponent(int dimension, VORNTemperatureUnit unit) {
    temperature_.Set(dimension, unit);
  }

 private:
  VORNString unitString_;
  bool hasUnitString_ = false;
  VORNUnitSystem system_ = VORNUnitSystem::kUndefined;
  bool hasSystem_ = false;
  Component<VORNMassUnit> mass_;
  Component<VORNUnit> length_;
  Component<VORNTimeUnit> time_;
  Component<VORNTemperatureUnit> temperature_;
};
