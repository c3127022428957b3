#pragma once

#include <cstddef>
#include <deque>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates the records of one list of the misc data, in the order the list holds
// them, handing each out as an Item (a base of the stored type). The list must
// outlive the iterator and stay unchanged while it is used. Current before the
// first Next or after the last gives an empty record.
template <typename Item, typename Stored = Item>
class VORNKvoMiscItemIter : public VORNKvoDataIterA {
 public:
  VORNKvoMiscItemIter() = default;
  explicit VORNKvoMiscItemIter(const std::deque<Stored>* items) : items_(items) {}

  bool Next() override {
    if (!items_ || next_ >= items_->size()) {
      if (items_) next_ = items_->size() + 1;
      return false;
    }
    ++next_;
    return true;
  }
  const Item& Current() const {
    static const Stored kEmpty;
    if (!items_ || next_ == 0 || next_ > items_->size()) return kEmpty;
    return (*items_)[next_ - 1];
  }
  // The number of records in the list.
  int GetCount() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  const std::deque<Stored>* items_ = nullptr;
  std::size_t next_ = 0;
};
