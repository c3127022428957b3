/*
 * Holds three floats, zero by default, and compares them exactly: 0 equals -0, and a NaN component
 * makes a vector unequal even to itself.
 */
#pragma once

// A direction of three float components.
struct VORNVectorf {
  VORNVectorf() = default;
  VORNVectorf(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  bool operator==(const VORNVectorf& other) const {
    return x == other.x && y == other.y && z == other.z;
  }
  bool operator!=(const VORNVectorf& other) const { return !(*this == other); }

  float x = 0;
  float y = 0;
  float z = 0;
};
