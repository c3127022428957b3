/*
 * Equality and hash both take in the kind, so the same number held as a 64-bit tag is a different
 * identifier.
 */
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>

bool VORNPersistentIDNuv::GetPIDUInt(unsigned int& tag) const {
  tag = tag_;
  return true;
}

bool VORNPersistentIDNuv::Equals(const VORNPersistentIDImpl& other) const {
  unsigned int tag = 0;
  return other.GetPIDType() == kPIDUInt && other.GetPIDUInt(tag) && tag == tag_;
}

std::size_t VORNPersistentIDNuv::Hash() const { return std::hash<unsigned int>()(tag_) * 31 + 1; }
