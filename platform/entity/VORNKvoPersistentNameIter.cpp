/*
 * Advances a one-based position; a failed Next leaves it where it was.
 */
#include <kvoxml/platform/entity/VORNKvoPersistentNameIter.h>

bool VORNKvoPersistentNameIter::Next() {
  if (!names_ || next_ >= names_->size()) return false;
  ++next_;
  return true;
}
