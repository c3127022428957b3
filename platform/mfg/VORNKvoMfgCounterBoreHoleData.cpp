#include "platform/mfg/VORNKvoMfgCounterBoreHoleData.h"

VORNKvoMfgCounterBoreHoleData::~VORNKvoMfgCounterBoreHoleData() = default;
