/*
 * Defines the counterbore record's destructor outside the header, with default member cleanup.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgCounterBoreHoleData.h>

VORNKvoMfgCounterBoreHoleData::~VORNKvoMfgCounterBoreHoleData() = default;
