/*
 * Walks a borrowed identifier vector; next_ is one past the current item, so zero means not
 * started.
 */
#include <kvoxml/platform/kvo/VORNKvoPIDIter.h>

namespace {
const VORNPersistentID kNone;
}

bool VORNKvoPIDIter::Next() {
  if (!ids_ || next_ >= ids_->size()) {
    // Moves past the end, so that Current yields kNone instead of the last identifier.
    if (ids_) next_ = ids_->size() + 1;
    return false;
  }
  ++next_;
  return true;
}

const VORNPersistentID& VORNKvoPIDIter::Current() const {
  if (!ids_ || next_ == 0 || next_ > ids_->size()) return kNone;
  return (*ids_)[next_ - 1];
}

int VORNKvoPIDIter::GetCount() const { return ids_ ? static_cast<int>(ids_->size()) : 0; }
