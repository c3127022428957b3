#pragma once

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypes.h>

// One property of a property set or note-parameter set: name, value text and type.
// VORNKvoMiscProperty adds the setters.
class VORNKvoMiscPropertyData {
 public:
  VORNKvoMiscPropertyData() = default;
  VORNKvoMiscPropertyData(const VORNString& name, const VORNString& value,
                          VORNKvoMiscPropertyType type)
      : name_(name), value_(value), type_(type) {}

  const VORNString& GetName() const { return name_; }
  const VORNString& GetValue() const { return value_; }
  VORNKvoMiscPropertyType GetType() const { return type_; }

 protected:
  VORNString name_;
  VORNString value_;
  VORNKvoMiscPropertyType type_ = VORNKvoMiscPropertyType::kUnknown;
};
