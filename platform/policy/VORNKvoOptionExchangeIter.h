#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

class VORNKvoOptionExchange;

// Visits the options of a policy in the order they were added. The iterator refers to its owner's
// list: the owner must outlive it and stay unchanged while it is used. Call Next first; Current is
// valid after a Next that returned true.
class KVOXML_EXPORT VORNKvoOptionExchangeIter : public VORNKvoDataIterA {
 public:
  VORNKvoOptionExchangeIter() = default;
  explicit VORNKvoOptionExchangeIter(const std::vector<VORNKvoOptionExchange>* items)
      : items_(items) {}

  bool Next() override;
  // The item Next moved to; owned by the owner of the list.
  const VORNKvoOptionExchange& Current() const;

 private:
  const std::vector<VORNKvoOptionExchange>* items_ = nullptr;
  std::size_t next_ = 0;
};
