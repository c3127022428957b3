#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates the records of one list of the manufacturing data, by reference and in
// order. Call Next first; Current yields the record Next moved to (an empty record
// before the first Next or after the last). GetCount
// gives the number of records before the first Next. The owner of the list must
// outlive the iterator and stay unchanged while it is used.
template <typename T>
class VORNKvoMfgDataIter : public VORNKvoDataIterA {
 public:
  VORNKvoMfgDataIter() = default;
  explicit VORNKvoMfgDataIter(const std::vector<T>* items) : items_(items) {}

  bool Next() override {
    if (!items_ || next_ >= items_->size()) {
      if (items_) next_ = items_->size() + 1;
      return false;
    }
    ++next_;
    return true;
  }
  // The record Next moved to.
  const T& Current() const {
    static const T kEmpty{};
    if (!items_ || next_ == 0 || next_ > items_->size()) return kEmpty;
    return (*items_)[next_ - 1];
  }
  virtual int GetCount() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  const std::vector<T>* items_ = nullptr;
  std::size_t next_ = 0;
};
