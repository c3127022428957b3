#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>

bool VORNPersistentIDUndefined::Equals(const VORNPersistentIDImpl& other) const {
  return other.GetPIDType() == kPIDUndefined;
}

std::size_t VORNPersistentIDUndefined::Hash() const { return 0x9e3779b9u; }

VORNPersistentID VORNPersistentIDUndefined::Make() {
  // Held for the life of the process, so copies never release the last use.
  static const VORNPersistentID undefined(new VORNPersistentIDUndefined);
  return undefined;
}
