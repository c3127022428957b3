/*
 * Defines the destructor; the indices are plain integers, so only the base has lists to free.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternRectangularInstanceIndexData.h>

VORNKvoMfgPatternRectangularInstanceIndexData::~VORNKvoMfgPatternRectangularInstanceIndexData() =
    default;
