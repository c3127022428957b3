#include "platform/mfg/VORNKvoMfgPatternData.h"

VORNKvoMfgPatternData::~VORNKvoMfgPatternData() = default;
