#pragma once

#include <kvoxml/platform/base/Gk_Def.h>

// Tolerant comparisons of real values.
class Gk_Func {
 public:
  // True when a is less than b or within tolerance of it: a <= b + tolerance.
  // False when either value is NaN.
  static bool lesseq(double a, double b, double tolerance = Gk_Def::FuzzReal) {
    return a <= b + tolerance;
  }
};
