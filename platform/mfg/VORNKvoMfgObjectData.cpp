/*
 * Keeps the identifier text beside a flag that tells set from unset.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgObjectData.h>

VORNKvoMfgObjectData::~VORNKvoMfgObjectData() = default;

bool VORNKvoMfgObjectData::GetID(VORNString& id) const {
  // An empty text that was set still returns true.
  if (!hasID_) return false;
  id = id_;
  return true;
}

void VORNKvoMfgObjectData::SetID(const VORNString& id) {
  id_ = id;
  hasID_ = true;
}
