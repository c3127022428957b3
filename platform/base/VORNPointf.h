/*
 * A plain value that starts at the origin.
 */
#pragma once

// A position of three float components.
struct VORNPointf {
  VORNPointf() = default;
  VORNPointf(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // Exact comparison without tolerance: 0 equals -0, and a NaN component makes a point unequal
  // even to itself.
  bool operator==(const VORNPointf& other) const {
    return x == other.x && y == other.y && z == other.z;
  }
  bool operator!=(const VORNPointf& other) const { return !(*this == other); }

  float x = 0;
  float y = 0;
  float z = 0;
};
