#pragma once

#include <deque>

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscPropertyDataIter.h>

// A named set of note parameters as writers see it. VORNKvoMiscNoteParameters adds
// the setters.
class VORNKvoMiscNoteParametersData {
 public:
  VORNKvoMiscNoteParametersData() = default;

  const VORNString& GetName() const { return name_; }
  // The parameters, in order; valid while the set lives unchanged.
  VORNKvoMiscPropertyDataIter GetParameterIterator() const {
    return VORNKvoMiscPropertyDataIter(&properties_);
  }

 protected:
  VORNString name_;
  std::deque<VORNKvoMiscProperty> properties_;
};
