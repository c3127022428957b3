#pragma once

// Numeric constants shared by the geometry code.
class Gk_Def {
 public:
  // The tolerance of comparisons between real values that come from a
  // translation, where values that should be equal differ by rounding.
  static constexpr double FuzzReal = 1.0e-12;
};
