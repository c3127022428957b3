/*
 * Defines the destructor; the position goes first, then the base's entity lists.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternInstancePositionData.h>

VORNKvoMfgPatternInstancePositionData::~VORNKvoMfgPatternInstancePositionData() = default;
