#pragma once

#include <vector>

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypes.h>

// A layer filter as writers see it: name, type, active flag and the numbers of the
// layers it selects. VORNKvoMiscLayerFilter adds the setters.
class VORNKvoMiscLayerFilterData {
 public:
  VORNKvoMiscLayerFilterData() = default;

  void GetAttributes(VORNString& name, VORNKvoMiscLayerFilterType& type, bool& active) const {
    name = name_;
    type = type_;
    active = active_;
  }
  int GetLayerCount() const { return static_cast<int>(layers_.size()); }
  // The layer number at position index; false (number unchanged) out of range.
  bool GetLayerIndex(int index, int& number) const {
    if (index < 0 || index >= GetLayerCount()) return false;
    number = layers_[static_cast<std::size_t>(index)];
    return true;
  }

 protected:
  VORNString name_;
  VORNKvoMiscLayerFilterType type_ = VORNKvoMiscLayerFilterType::kUnknown;
  bool active_ = false;
  std::vector<int> layers_;
};
