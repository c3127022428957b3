/*
 * Defines the countersink record's destructor outside the header, with default member cleanup.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgCounterSinkHoleData.h>

VORNKvoMfgCounterSinkHoleData::~VORNKvoMfgCounterSinkHoleData() = default;
