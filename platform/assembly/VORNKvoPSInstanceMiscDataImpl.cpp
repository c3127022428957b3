/*
 * Hands out the instance's configuration name, where a name set to empty still returns
 * VORN_SUCCESS.
 */
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>

VORNKvoPSInstanceMiscDataImpl::~VORNKvoPSInstanceMiscDataImpl() = default;

VORNResult VORNKvoPSInstanceMiscDataImpl::GetConfigurationName(VORNString& name) const {
  if (!configurationName_) return VORN_NO_DATA;
  name = *configurationName_;
  return VORN_SUCCESS;
}
