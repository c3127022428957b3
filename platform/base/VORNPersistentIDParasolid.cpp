/*
 * Two identifiers are equal when all three numbers match, and the hash depends on their order.
 */
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>

bool VORNPersistentIDParasolid::GetParasolidPID(int& part, int& klass, int& identifier) const {
  part = part_;
  klass = class_;
  identifier = identifier_;
  return true;
}

bool VORNPersistentIDParasolid::Equals(const VORNPersistentIDImpl& other) const {
  int p = 0, c = 0, i = 0;
  return other.GetPIDType() == kPIDParasolid && other.GetParasolidPID(p, c, i) && p == part_ &&
         c == class_ && i == identifier_;
}

std::size_t VORNPersistentIDParasolid::Hash() const {
  // Casting before the arithmetic makes negative values wrap rather than overflow; 1, 2, 3 give
  // ((1 * 31 + 2) * 31 + 3) * 31 + 6 = 31812.
  return ((static_cast<std::size_t>(part_) * 31 + static_cast<std::size_t>(class_)) * 31 +
          static_cast<std::size_t>(identifier_)) *
             31 +
         6;
}
