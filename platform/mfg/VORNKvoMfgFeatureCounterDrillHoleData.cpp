#include "platform/mfg/VORNKvoMfgFeatureCounterDrillHoleData.h"

VORNKvoMfgFeatureCounterDrillHoleData::~VORNKvoMfgFeatureCounterDrillHoleData() = default;
