#pragma once

#include <kvoxml/platform/base/VORNString.h>

// A working coordinate system as writers see it. VORNKvoMiscWCS adds the setters.
class VORNKvoMiscWCSData {
 public:
  VORNKvoMiscWCSData() = default;

  // The origin and the x, y and z directions, three doubles each. False, with the
  // arrays unchanged, until an axis was set.
  bool GetAxis(double* origin, double* x, double* y, double* z) const {
    if (!hasAxis_ || !origin || !x || !y || !z) return false;
    double* out[] = {origin, x, y, z};
    for (int v = 0; v < 4; ++v) {
      for (int c = 0; c < 3; ++c) out[v][c] = axis_[v][c];
    }
    return true;
  }
  bool GetActiveState() const { return active_; }
  // Identifier, name, shown flag and layer number (-1 until set).
  void GetAttributes(VORNString& identifier, VORNString& name, bool& shown, int& layer) const {
    identifier = identifier_;
    name = name_;
    shown = shown_;
    layer = layer_;
  }
  // True, with the four components, when the system has a colour; false with the
  // components unchanged otherwise.
  bool GetColor(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) const {
    if (!hasColor_) return false;
    r = color_[0];
    g = color_[1];
    b = color_[2];
    a = color_[3];
    return true;
  }

 protected:
  double axis_[4][3] = {};
  bool hasAxis_ = false;
  bool active_ = false;
  VORNString identifier_;
  VORNString name_;
  bool shown_ = false;
  int layer_ = -1;
  unsigned int color_[4] = {0, 0, 0, 0};
  bool hasColor_ = false;
};
