#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

class VORNKvoFunctionExchange;

// Visits the class functions of a parameter in the order they were added. The iterator refers to
// its owner's list: the owner must outlive it and stay unchanged while it is used. Call Next first;
// Current is valid after a Next that returned true.
class KVOXML_EXPORT VORNKvoFunctionExchangeIter : public VORNKvoDataIterA {
 public:
  VORNKvoFunctionExchangeIter() = default;
  explicit VORNKvoFunctionExchangeIter(const std::vector<VORNKvoFunctionExchange>* items)
      : items_(items) {}

  bool Next() override;
  // The item Next moved to; owned by the owner of the list.
  const VORNKvoFunctionExchange& Current() const;

 private:
  const std::vector<VORNKvoFunctionExchange>* items_ = nullptr;
  std::size_t next_ = 0;
};
