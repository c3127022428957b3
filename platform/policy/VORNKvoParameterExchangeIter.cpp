#include "platform/policy/VORNKvoParameterExchangeIter.h"

#include "platform/policy/VORNKvoParameterExchange.h"

bool VORNKvoParameterExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoParameterExchange& VORNKvoParameterExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
