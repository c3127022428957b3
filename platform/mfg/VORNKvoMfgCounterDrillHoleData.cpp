/*
 * Defines the counterdrill record's destructor outside the header, with default member cleanup.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgCounterDrillHoleData.h>

VORNKvoMfgCounterDrillHoleData::~VORNKvoMfgCounterDrillHoleData() = default;
