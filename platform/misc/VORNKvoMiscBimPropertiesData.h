#pragma once

#include <deque>

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertyDataIter.h>

// A named set of BIM properties.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscBimPropertiesData {
 public:
  VORNKvoMiscBimPropertiesData() = default;

  const VORNString& GetName() const { return name_; }
  // The properties, in order; valid while the set lives unchanged.
  VORNKvoMiscBimPropertyDataIter GetBimPropertyIterator() const {
    return VORNKvoMiscBimPropertyDataIter(&properties_);
  }

  void SetName(const VORNString& name) { name_ = name; }
  void AddProperty(const VORNKvoMiscBimPropertyData& property) { properties_.push_back(property); }

 private:
  VORNString name_;
  std::deque<VORNKvoMiscBimPropertyData> properties_;
};
