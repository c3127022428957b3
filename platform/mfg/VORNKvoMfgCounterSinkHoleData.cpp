#include "platform/mfg/VORNKvoMfgCounterSinkHoleData.h"

VORNKvoMfgCounterSinkHoleData::~VORNKvoMfgCounterSinkHoleData() = default;
