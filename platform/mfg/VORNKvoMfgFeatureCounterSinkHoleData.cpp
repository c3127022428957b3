#include "platform/mfg/VORNKvoMfgFeatureCounterSinkHoleData.h"

VORNKvoMfgFeatureCounterSinkHoleData::~VORNKvoMfgFeatureCounterSinkHoleData() = default;
