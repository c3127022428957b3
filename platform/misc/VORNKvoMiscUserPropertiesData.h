#pragma once

#include <deque>

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscPropertyDataIter.h>

// A named set of user properties as writers see it. VORNKvoMiscUserProperties adds
// the setters.
class VORNKvoMiscUserPropertiesData {
 public:
  VORNKvoMiscUserPropertiesData() = default;

  const VORNString& GetName() const { return name_; }
  // The properties, in order; valid while the set lives unchanged.
  VORNKvoMiscPropertyDataIter GetPropertyIterator() const {
    return VORNKvoMiscPropertyDataIter(&properties_);
  }

 protected:
  VORNString name_;
  std::deque<VORNKvoMiscProperty> properties_;
};
