#include "platform/policy/VORNKvoOptionExchangeIter.h"

#include "platform/policy/VORNKvoOptionExchange.h"

bool VORNKvoOptionExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoOptionExchange& VORNKvoOptionExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
