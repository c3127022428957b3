#include "platform/mfg/VORNKvoMfgPatternInstancePositionData.h"

VORNKvoMfgPatternInstancePositionData::~VORNKvoMfgPatternInstancePositionData() = default;
