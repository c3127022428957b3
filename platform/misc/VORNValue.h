#pragma once

// A numeric value of the data model; 0 until set.
class VORNValue {
 public:
  VORNValue() = default;
  explicit VORNValue(double value) : value_(value) {}

  void SetValue(double value) { value_ = value; }
  double GetValue() const { return value_; }

 private:
  double value_ = 0.0;
};
