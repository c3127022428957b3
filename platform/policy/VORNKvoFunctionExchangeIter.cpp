/*
 * Steps through a list by index: next_ counts the items visited, so Current reads next_ - 1.
 */
#include <kvoxml/platform/policy/VORNKvoFunctionExchange.h>
#include <kvoxml/platform/policy/VORNKvoFunctionExchangeIter.h>

bool VORNKvoFunctionExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoFunctionExchange& VORNKvoFunctionExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
