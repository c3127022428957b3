#include "platform/mfg/VORNKvoMfgPatternRectangularInstanceIndexData.h"

VORNKvoMfgPatternRectangularInstanceIndexData::~VORNKvoMfgPatternRectangularInstanceIndexData() =
    default;
