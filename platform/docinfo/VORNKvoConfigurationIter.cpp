/*
 * Walks an owned list of names with a one-based position, where 0 means that Next has not been
 * called yet.
 */
#include <utility>

#include <kvoxml/platform/docinfo/VORNKvoConfigurationIter.h>

VORNKvoConfigurationIter::VORNKvoConfigurationIter(std::vector<VORNString> names)
    : names_(std::move(names)) {}

VORNKvoConfigurationIter::~VORNKvoConfigurationIter() = default;

bool VORNKvoConfigurationIter::Next() {
  if (next_ >= names_.size()) {
    // With two names, the third Next sets 3, past the size, so Current turns empty instead of
    // repeating the last name.
    next_ = names_.size() + 1;
    return false;
  }
  ++next_;
  return true;
}

VORNString VORNKvoConfigurationIter::Current() const {
  if (next_ == 0 || next_ > names_.size()) return VORNString();
  return names_[next_ - 1];
}

int VORNKvoConfigurationIter::GetCount() const { return static_cast<int>(names_.size()); }
