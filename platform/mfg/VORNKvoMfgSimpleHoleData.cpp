/*
 * Ends the countersink record too, so pointers from GetHoleExitCounterSinkInformation dangle
 * afterwards.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgSimpleHoleData.h>

VORNKvoMfgSimpleHoleData::~VORNKvoMfgSimpleHoleData() = default;
