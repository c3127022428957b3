/*
 * Destroys the base instance and both instance lists, which ends iterators taken from the pattern.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternUserDefinedData.h>

VORNKvoMfgPatternUserDefinedData::~VORNKvoMfgPatternUserDefinedData() = default;
