#pragma once

// The length unit of a visualization. The numbers are stored in documents and
// handed between components, so they must not change.
enum VORNUnit : int {
  VORN_UNIT_UNKNOWN = 0,
  VORN_UNIT_MILLIMETER = 1,
  VORN_UNIT_CENTIMETER = 2,
  VORN_UNIT_METER = 3,
  VORN_UNIT_INCH = 4,
  VORN_UNIT_FOOT = 5,
};
