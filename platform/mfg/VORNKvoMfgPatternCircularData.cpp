/*
 * Defines the destructor; the instance lists live in the indexed base and are freed there.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternCircularData.h>

VORNKvoMfgPatternCircularData::~VORNKvoMfgPatternCircularData() = default;
