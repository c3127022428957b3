#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscProperty.h>

// A BIM property: a property with the physical meaning of its value and a unit text.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscBimPropertyData : public VORNKvoMiscProperty {
 public:
  VORNKvoMiscBimPropertyData() = default;
  VORNKvoMiscBimPropertyData(const VORNString& name, const VORNString& value,
                             VORNKvoMiscPropertyType type, VORNKvoMiscPropertyValueType valueType,
                             const VORNString& unit)
      : VORNKvoMiscProperty(name, value, type), valueType_(valueType), unit_(unit) {}

  VORNKvoMiscPropertyValueType GetValueType() const { return valueType_; }
  const VORNString& GetUnit() const { return unit_; }
  void SetValueType(VORNKvoMiscPropertyValueType valueType) { valueType_ = valueType; }
  void SetUnit(const VORNString& unit) { unit_ = unit; }

 private:
  VORNKvoMiscPropertyValueType valueType_ = VORNKvoMiscPropertyValueType::kUnknown;
  VORNString unit_;
};
