#pragma once

#include <kvoxml/platform/misc/VORNKvoMiscBimPropertyData.h>
#include <kvoxml/platform/misc/VORNKvoMiscItemIter.h>

// The properties of a BIM property set.
using VORNKvoMiscBimPropertyDataIter = VORNKvoMiscItemIter<VORNKvoMiscBimPropertyData>;
