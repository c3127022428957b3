#include "platform/assembly/VORNKvoPSReferenceMiscDataImpl.h"

VORNKvoPSReferenceMiscDataImpl::~VORNKvoPSReferenceMiscDataImpl() = default;
