#include "platform/mfg/VORNKvoMfgPatternInstanceData.h"

VORNKvoMfgPatternInstanceData::~VORNKvoMfgPatternInstanceData() = default;
