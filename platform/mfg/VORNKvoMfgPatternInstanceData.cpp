/*
 * Frees the limiting and defining entity lists; iterators over them must not outlive the instance.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgPatternInstanceData.h>

VORNKvoMfgPatternInstanceData::~VORNKvoMfgPatternInstanceData() = default;
