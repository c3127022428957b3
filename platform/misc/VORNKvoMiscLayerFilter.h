#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscLayerFilterData.h>

// A layer filter of the misc data, with the setters that build it.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscLayerFilter : public VORNKvoMiscLayerFilterData {
 public:
  void SetAttributes(const VORNString& name, VORNKvoMiscLayerFilterType type, bool active) {
    name_ = name;
    type_ = type;
    active_ = active;
  }
  void AddLayer(int number) { layers_.push_back(number); }
};
