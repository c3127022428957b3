#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscItemIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscProperty.h>

// The properties of a user-property or note-parameter set.
using VORNKvoMiscPropertyDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscPropertyData, VORNKvoMiscProperty>;
