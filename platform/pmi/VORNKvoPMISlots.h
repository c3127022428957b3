#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Helpers of the PMI records for lists filled by position. A position past the
// end grows the list (positions before it stay empty); a negative position appends.
// Sizes announced beforehand are only reservations, so a reader that was told too
// small a count can never store past the end.
namespace VORNKvoPMISlots {

inline std::size_t Slot(std::size_t size, int index) {
  return index < 0 ? size : static_cast<std::size_t>(index);
}

template <typename Holder>
Holder& At(std::vector<Holder>& items, int index) {
  const std::size_t slot = Slot(items.size(), index);
  if (slot >= items.size()) items.resize(slot + 1);
  return items[slot];
}

// The record at index, made when the entry is empty.
template <typename T>
T& GetOrCreate(std::vector<std::unique_ptr<T>>& items, int index) {
  std::unique_ptr<T>& item = At(items, index);
  if (!item) item = std::make_unique<T>();
  return *item;
}

// A new record at index, replacing any record there.
template <typename T>
T& New(std::vector<std::unique_ptr<T>>& items, int index) {
  std::unique_ptr<T>& item = At(items, index);
  item = std::make_unique<T>();
  return *item;
}

template <typename Holder>
void Reserve(std::vector<Holder>& items, int count) {
  if (count > 0) items.reserve(static_cast<std::size_t>(count));
}

}  // namespace VORNKvoPMISlots
