/*
 * Anchors the virtual destructor through which rectangular, circular and user-defined patterns can
 * be deleted.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternData.h>

VORNKvoMfgPatternData::~VORNKvoMfgPatternData() = default;
