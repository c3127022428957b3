#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscItemIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscUserProperties.h>

// The user-property sets of an owner, in order.
using VORNKvoMiscUserPropertiesDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscUserPropertiesData, VORNKvoMiscUserProperties>;
