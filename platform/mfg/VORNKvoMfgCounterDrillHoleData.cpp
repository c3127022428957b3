#include "platform/mfg/VORNKvoMfgCounterDrillHoleData.h"

VORNKvoMfgCounterDrillHoleData::~VORNKvoMfgCounterDrillHoleData() = default;
