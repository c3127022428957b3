#include "platform/mfg/VORNKvoMfgPatternRectangularData.h"

VORNKvoMfgPatternRectangularData::~VORNKvoMfgPatternRectangularData() = default;
