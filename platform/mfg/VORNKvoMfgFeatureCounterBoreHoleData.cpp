#include "platform/mfg/VORNKvoMfgFeatureCounterBoreHoleData.h"

VORNKvoMfgFeatureCounterBoreHoleData::~VORNKvoMfgFeatureCounterBoreHoleData() = default;
