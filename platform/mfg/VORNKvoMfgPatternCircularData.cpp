#include "platform/mfg/VORNKvoMfgPatternCircularData.h"

VORNKvoMfgPatternCircularData::~VORNKvoMfgPatternCircularData() = default;
