/*
 * Builds, compares and hashes text identifiers of two kinds that differ only in the stored kind
 * number.
 */
#include <cstring>
#include <utility>

#include <kvoxml/platform/base/VORNPersistentIDSource.h>

// A null description becomes an empty string, since std::string must not be built from null.
VORNPersistentIDSource::VORNPersistentIDSource(const char* description, VORNString text, int kind)
    : description_(description ? description : ""),
      text_(std::move(text)),
      kind_(kind == kPIDStringSecondKind ? kPIDStringSecondKind : kPIDString) {}

bool VORNPersistentIDSource::GetPIDString(VORNString& text) const {
  text = text_;
  return true;
}

bool VORNPersistentIDSource::Equals(const VORNPersistentIDImpl& other) const {
  VORNString text;
  return other.GetPIDType() == kind_ && other.GetPIDString(text) && text == text_ &&
         description_ == other.GetDescription();
}

std::size_t VORNPersistentIDSource::Hash() const {
  // The description is left out though Equals compares it: equal identifiers still hash alike, and
  // those differing only there collide.
  return std::hash<VORNString>()(text_) * 31 + static_cast<std::size_t>(kind_);
}
