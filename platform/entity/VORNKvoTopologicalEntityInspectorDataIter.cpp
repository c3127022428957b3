/*
 * Advances a one-based position; a null or exhausted list leaves it unchanged.
 */
#include <kvoxml/platform/entity/VORNKvoTopologicalEntityInspectorDataIter.h>

bool VORNKvoTopologicalEntityInspectorDataIter::Next() {
  if (!entities_ || next_ >= entities_->size()) return false;
  ++next_;
  return true;
}
