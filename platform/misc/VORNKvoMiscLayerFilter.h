#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscLayerFilterData.h>

// A layer filter of the misc data, with the setters that build it.
class VORNKvoMiscLayerFilter : public VORNKvoMiscLayerFilterData {
 public:
  void SetAttributes(const VORNString& name, VORNKvoMiscLayerFilterType type, bool active) {
    name_ = name;
    type_ = type;
    active_ = active;
  }
  void AddLayer(int number) { layers_.push_back(number); }
};
