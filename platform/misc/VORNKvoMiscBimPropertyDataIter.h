#pragma once

#include "platform/misc/VORNKvoMiscBimPropertyData.h"
#include "platform/misc/VORNKvoMiscItemIter.h"

// The properties of a BIM property set.
using VORNKvoMiscBimPropertyDataIter = VORNKvoMiscItemIter<VORNKvoMiscBimPropertyData>;
