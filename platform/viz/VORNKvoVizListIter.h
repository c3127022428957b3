#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The shared working of the visualization data's list iterators: walks the
// handles of a list held by an owner object, which the iterator keeps alive.
// Call Next first; Current then makes a new record over the item, which the
// caller owns and deletes.
template <typename Record, typename Handle>
class VORNKvoVizListIter {
 public:
  VORNKvoVizListIter() = default;
  VORNKvoVizListIter(const VORNUseCounted* owner, const std::vector<Handle>* items)
      : owner_(owner), items_(items) {}
  virtual ~VORNKvoVizListIter() = default;

  virtual bool Next() {
    if (!items_ || next_ >= items_->size()) {
      current_ = nullptr;
      return false;
    }
    current_ = &(*items_)[next_++];
    return true;
  }
  // A new record over the item Next moved to, or null when there is none (or the
  // item is empty).
  virtual Record* Current() const {
    return current_ && *current_ ? new Record(*current_) : nullptr;
  }
  // The number of items walked, whatever Next has reached.
  virtual int GetCount() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  VORNUseCountedHolder<const VORNUseCounted> owner_;
  const std::vector<Handle>* items_ = nullptr;
  std::size_t next_ = 0;
  const Handle* current_ = nullptr;
};
