/*
 * Gives each value getter a default answer of false that leaves the outputs alone, so a kind
 * overrides just the getter for the value it carries.
 */
#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

VORNPersistentIDImpl::~VORNPersistentIDImpl() = default;

bool VORNPersistentIDImpl::GetPIDUInt(unsigned int&) const { return false; }
bool VORNPersistentIDImpl::GetPIDULongLong(unsigned long long&) const { return false; }
bool VORNPersistentIDImpl::GetPIDString(VORNString&) const { return false; }
bool VORNPersistentIDImpl::GetInstanceNamePID(VORNString&, VORNPersistentID&) const {
  return false;
}
bool VORNPersistentIDImpl::GetParasolidPID(int&, int&, int&) const { return false; }
