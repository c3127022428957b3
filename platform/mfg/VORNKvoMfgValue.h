#pragma once

#include <array>

// One optional value of a manufacturing record: unset until Set. Get copies the
// value out and returns true when it is set; when unset it returns false and
// leaves the out-parameter unchanged.
template <typename T>
class VORNKvoMfgValue {
 public:
  void Set(const T& value) {
    value_ = value;
    set_ = true;
  }
  void Clear() { set_ = false; }
  bool IsSet() const { return set_; }
  bool Get(T& out) const {
    if (!set_) return false;
    out = value_;
    return true;
  }

 private:
  T value_{};
  bool set_ = false;
};

// An optional triple of doubles (a point or a direction), handed out through a
// pointer to three doubles. A null pointer reads as unset.
class VORNKvoMfgTriple {
 public:
  void Set(double x, double y, double z) {
    value_ = {x, y, z};
    set_ = true;
  }
  void Set(const double* xyz) { Set(xyz[0], xyz[1], xyz[2]); }
  void Clear() { set_ = false; }
  bool IsSet() const { return set_; }
  bool Get(double* out) const {
    if (!set_ || !out) return false;
    out[0] = value_[0];
    out[1] = value_[1];
    out[2] = value_[2];
    return true;
  }

 private:
  std::array<double, 3> value_{};
  bool set_ = false;
};
