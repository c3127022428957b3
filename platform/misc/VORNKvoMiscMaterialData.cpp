/*
 * Reads the optional name and the linked elements, writing to the out-parameter only once a value
 * is known to be present.
 */
#include <kvoxml/platform/misc/VORNKvoMiscMaterialData.h>

VORNKvoMiscMaterialData::~VORNKvoMiscMaterialData() = default;

bool VORNKvoMiscMaterialData::GetMaterialName(VORNString& name) const {
  if (!name_) return false;
  name = *name_;
  return true;
}

bool VORNKvoMiscMaterialData::GetLinkedElementPID(int index, VORNPersistentID& id) const {
  if (index < 0 || index >= GetLinkedElementsCount()) return false;
  const VORNPersistentID& pid = links_[static_cast<std::size_t>(index)].pid;
  // A link may hold just one identifier, so false does not mark the end of the list; loop up to
  // GetLinkedElementsCount.
  if (pid.IsEmpty()) return false;
  id = pid;
  return true;
}

bool VORNKvoMiscMaterialData::GetLinkedElementSourceID(int index, VORNPersistentID& id) const {
  if (index < 0 || index >= GetLinkedElementsCount()) return false;
  const VORNPersistentID& source = links_[static_cast<std::size_t>(index)].source;
  if (source.IsEmpty()) return false;
  id = source;
  return true;
}
