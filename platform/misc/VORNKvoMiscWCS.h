#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscWCSData.h>

// A working coordinate system of the misc data, with the setters that build it.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscWCS : public VORNKvoMiscWCSData {
 public:
  // Takes three doubles from each array; a null array leaves the axis unchanged.
  void SetAxis(const double* origin, const double* x, const double* y, const double* z) {
    if (!origin || !x || !y || !z) return;
    const double* in[] = {origin, x, y, z};
    for (int v = 0; v < 4; ++v) {
      for (int c = 0; c < 3; ++c) axis_[v][c] = in[v][c];
    }
    hasAxis_ = true;
  }
  void SetActiveState(bool active) { active_ = active; }
  void SetAttributes(const VORNString& identifier, const VORNString& name, bool shown, int layer) {
    identifier_ = identifier;
    name_ = name;
    shown_ = shown;
    layer_ = layer;
  }
  void SetColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) {
    color_[0] = r;
    color_[1] = g;
    color_[2] = b;
    color_[3] = a;
    hasColor_ = true;
  }
};
