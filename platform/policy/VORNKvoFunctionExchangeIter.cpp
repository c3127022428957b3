#include "platform/policy/VORNKvoFunctionExchangeIter.h"

#include "platform/policy/VORNKvoFunctionExchange.h"

bool VORNKvoFunctionExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoFunctionExchange& VORNKvoFunctionExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
