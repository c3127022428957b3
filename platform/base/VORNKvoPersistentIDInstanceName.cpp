/*
 * Compares and hashes a name together with its nested identifier; both operations descend into the
 * nested one, so a chain of instances is handled level by level.
 */
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>

bool VORNKvoPersistentIDInstanceName::GetInstanceNamePID(VORNString& name,
                                                         VORNPersistentID& nested) const {
  name = name_;
  nested = nested_;
  return true;
}

bool VORNKvoPersistentIDInstanceName::Equals(const VORNPersistentIDImpl& other) const {
  VORNString name;
  VORNPersistentID nested;
  return other.GetPIDType() == kPIDInstance && other.GetInstanceNamePID(name, nested) &&
         name == name_ && nested == nested_;
}

std::size_t VORNKvoPersistentIDInstanceName::Hash() const {
  // An empty nested identifier adds 0 here.
  return (std::hash<VORNString>()(name_) * 31 + nested_.Hash()) * 31 + 5;
}
