#pragma once

// Length units, shared by the visualization (its model's unit) and the misc data
// (the length component of a material property's unit). The numbers are handed
// between components and must not change.
enum class VORNUnit : int {
  kUndefined = 0,
  kMillimeter = 1,
  kCentimeter = 2,
  kMeter = 3,
  kKilometer = 4,
  kInch = 5,
  kFoot = 6,
  kYard = 7,
  kMile = 8,
  kMicrometer = 9,
};
