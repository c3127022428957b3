/*
 * Defines only the destructor, as counts, spacings and instances all live in the indexed base.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternRectangularData.h>

VORNKvoMfgPatternRectangularData::~VORNKvoMfgPatternRectangularData() = default;
