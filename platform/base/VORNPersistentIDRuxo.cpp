/*
 * Equality checks the kind before the tag, and the hash adds 2 where the 32-bit kind adds 1,
 * keeping equal numbers apart.
 */
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>

bool VORNPersistentIDRuxo::GetPIDULongLong(unsigned long long& tag) const {
  tag = tag_;
  return true;
}

bool VORNPersistentIDRuxo::Equals(const VORNPersistentIDImpl& other) const {
  unsigned long long tag = 0;
  return other.GetPIDType() == kPIDULongLong && other.GetPIDULongLong(tag) && tag == tag_;
}

std::size_t VORNPersistentIDRuxo::Hash() const {
  return std::hash<unsigned long long>()(tag_) * 31 + 2;
}
