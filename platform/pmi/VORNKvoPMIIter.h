#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates the records of one list of the PMI data model in order, skipping empty
// entries. Holder is std::unique_ptr<T> for lists the owner owns and T* for lists of
// references. The owner must outlive the iterator and stay unchanged while it is
// used; the records stay the owner's.
template <typename T, typename Holder = std::unique_ptr<T>>
class VORNKvoPMIIter : public VORNKvoDataIterA {
 public:
  VORNKvoPMIIter() = default;
  explicit VORNKvoPMIIter(const std::vector<Holder>* items) : items_(items) {}

  bool Next() override {
    if (!items_) return false;
    while (next_ < items_->size()) {
      const Holder& item = (*items_)[next_++];
      if (item != nullptr) {
        current_ = &*item;
        return true;
      }
    }
    current_ = nullptr;
    return false;
  }
  // The record Next moved to.
  T& Current() const { return *current_; }
  // The number of non-empty entries of the list.
  virtual int GetCount() const {
    int count = 0;
    if (items_) {
      for (const Holder& item : *items_) count += item != nullptr ? 1 : 0;
    }
    return count;
  }

 private:
  const std::vector<Holder>* items_ = nullptr;
  std::size_t next_ = 0;
  T* current_ = nullptr;
};
