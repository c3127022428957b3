/*
 * Walks a list of parameters; after the first successful Next, next_ is 1 and Current returns item
 * 0.
 */
#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchangeIter.h>

bool VORNKvoParameterExchangeIter::Next() {
  if (!items_ || next_ >= items_->size()) return false;
  ++next_;
  return true;
}

const VORNKvoParameterExchange& VORNKvoParameterExchangeIter::Current() const {
  return (*items_)[next_ - 1];
}
