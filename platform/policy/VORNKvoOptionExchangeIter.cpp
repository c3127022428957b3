/*
 * Walks a list of options, treating a null list as empty; Current reads the item before next_.
 */
#include <kvoxml/platform/policy/VORNKvoOptionExchange.h>
#include <kvoxml/platform/policy/VORNKvoOptionExchangeIter.h>

bool VORNKvoOptionExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoOptionExchange& VORNKvoOptionExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
