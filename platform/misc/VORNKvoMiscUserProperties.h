#pragma once

#include <cstddef>

#include <kvoxml/platform/misc/VORNKvoMiscUserPropertiesData.h>

// A user-property set of the misc data, with the setters that build it.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscUserProperties : public VORNKvoMiscUserPropertiesData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  // A hint of how many properties follow; the set holds those stored with
  // SetProperty or AddProperty.
  void SetPropertyCount(int count) { (void)count; }
  // Stores property at position index, growing the set with empty properties up to
  // index when needed. A negative index is ignored.
  void SetProperty(int index, const VORNKvoMiscPropertyData& property) {
    if (index < 0) return;
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= properties_.size()) properties_.resize(at + 1);
    static_cast<VORNKvoMiscPropertyData&>(properties_[at]) = property;
  }
  void AddProperty(const VORNKvoMiscPropertyData& property) {
    SetProperty(static_cast<int>(properties_.size()), property);
  }
};
