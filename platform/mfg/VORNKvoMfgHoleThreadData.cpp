/*
 * Releases the standard and diameter tolerances, then the threading data of the base.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgHoleThreadData.h>

VORNKvoMfgHoleThreadData::~VORNKvoMfgHoleThreadData() = default;
