#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscPropertyData.h>

// A property record that is built empty and then set.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscProperty : public VORNKvoMiscPropertyData {
 public:
  using VORNKvoMiscPropertyData::VORNKvoMiscPropertyData;

  void SetName(const VORNString& name) { name_ = name; }
  void SetValue(const VORNString& value) { value_ = value; }
  void SetType(const VORNKvoMiscPropertyType& type) { type_ = type; }
};
