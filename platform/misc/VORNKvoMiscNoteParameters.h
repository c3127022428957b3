#pragma once

#include <cstddef>

#include <kvoxml/platform/misc/VORNKvoMiscNoteParametersData.h>

// A note-parameter set of the misc data, with the setters that build it.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscNoteParameters : public VORNKvoMiscNoteParametersData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  // A hint of how many parameters follow; the set holds those stored with
  // SetParameter or AddParameter.
  void SetParameterCount(int count) { (void)count; }
  // Stores parameter at position index, growing the set with empty parameters up
  // to index when needed. A negative index is ignored.
  void SetParameter(int index, const VORNKvoMiscPropertyData& parameter) {
    if (index < 0) return;
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= properties_.size()) properties_.resize(at + 1);
    static_cast<VORNKvoMiscPropertyData&>(properties_[at]) = parameter;
  }
  void AddParameter(const VORNKvoMiscPropertyData& parameter) {
    SetParameter(static_cast<int>(properties_.size()), parameter);
  }
};
