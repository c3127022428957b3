#pragma once

#include "platform/misc/VORNKvoMiscItemIter.h"
#include "platform/misc/VORNKvoMiscUserProperties.h"

// The user-property sets of an owner, in order.
using VORNKvoMiscUserPropertiesDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscUserPropertiesData, VORNKvoMiscUserProperties>;
