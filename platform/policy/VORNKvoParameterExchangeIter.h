#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

class VORNKvoParameterExchange;

// Visits parameters (of an option, a parameter or a function) in the order they were added. The
// iterator refers to its owner's list: the owner must outlive it and stay unchanged while it is
// used. Call Next first; Current is valid after a Next that returned true.
class KVOXML_EXPORT VORNKvoParameterExchangeIter : public VORNKvoDataIterA {
 public:
  VORNKvoParameterExchangeIter() = default;
  explicit VORNKvoParameterExchangeIter(const std::vector<VORNKvoParameterExchange>* items)
      : items_(items) {}

  bool Next() override;
  // The item Next moved to; owned by the owner of the list.
  const VORNKvoParameterExchange& Current() const;

 private:
  const std::vector<VORNKvoParameterExchange>* items_ = nullptr;
  std::size_t next_ = 0;
};
