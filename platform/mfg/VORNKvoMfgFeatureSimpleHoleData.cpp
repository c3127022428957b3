#include "platform/mfg/VORNKvoMfgFeatureSimpleHoleData.h"

VORNKvoMfgFeatureSimpleHoleData::~VORNKvoMfgFeatureSimpleHoleData() = default;
