/*
 * Defines the defaulted destructor of the circular instance index record out of line.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternCircularInstanceIndexData.h>

VORNKvoMfgPatternCircularInstanceIndexData::~VORNKvoMfgPatternCircularInstanceIndexData() = default;
