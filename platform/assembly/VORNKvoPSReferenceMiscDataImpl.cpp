/*
 * Defines the destructor, which frees the property sets with the object.
 */
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>

VORNKvoPSReferenceMiscDataImpl::~VORNKvoPSReferenceMiscDataImpl() = default;
