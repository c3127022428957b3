#pragma once

#include "platform/misc/VORNKvoMiscItemIter.h"
#include "platform/misc/VORNKvoMiscProperty.h"

// The properties of a user-property or note-parameter set.
using VORNKvoMiscPropertyDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscPropertyData, VORNKvoMiscProperty>;
