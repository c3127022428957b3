/*
 * Wraps std::vector behind int sizes and indexes. Adding or resizing may move the items, after
 * which earlier pointers, references and iterators to them are no longer valid.
 */
#pragma once

#include <cstddef>
#include <vector>

// A growable array stored contiguously.
template <typename T>
class VORNDynamicArray {
 public:
  VORNDynamicArray() = default;

  int GetSize() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  // A negative size empties the array. Growing appends value-initialized items, zero for numbers;
  // shrinking destroys those at the end.
  void SetSize(int size) { items_.resize(size > 0 ? static_cast<std::size_t>(size) : 0); }
  void Reserve(int size) {
    if (size > 0) items_.reserve(static_cast<std::size_t>(size));
  }
  void Add(const T& item) { items_.push_back(item); }
  void Add(T&& item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }

  // Not range-checked: index must be from 0 to GetSize() - 1.
  T& operator[](int index) { return items_[static_cast<std::size_t>(index)]; }
  const T& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
  T* GetData() { return items_.data(); }
  const T* GetData() const { return items_.data(); }

  typename std::vector<T>::iterator begin() { return items_.begin(); }
  typename std::vector<T>::iterator end() { return items_.end(); }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};
