#include "platform/mfg/VORNKvoMfgFeatureHoleData.h"

VORNKvoMfgFeatureHoleData::~VORNKvoMfgFeatureHoleData() = default;
