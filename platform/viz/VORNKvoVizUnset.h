#pragma once

#include <limits>

// The mark of a coordinate that a document did not hold: the reader presets every
// float triple to the largest finite float, and a triple it could not fill reaches
// the model with that value. The writer's view of the model treats a plane, axis
// or orientation whose nine components all carry the mark as not set, so that a
// document read and written again does not gain an element it never held.
class VORNKvoVizUnset {
 public:
  static constexpr double kValue = std::numeric_limits<float>::max();

  // True when every component of the three triples is the mark.
  static bool AllUnset(const double a[3], const double b[3], const double c[3]) {
    for (int i = 0; i < 3; ++i) {
      if (a[i] != kValue || b[i] != kValue || c[i] != kValue) return false;
    }
    return true;
  }
};
