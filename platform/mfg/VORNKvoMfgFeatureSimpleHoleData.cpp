/*
 * Defines the destructor out of line; the hole data, held by value, goes with the feature.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureSimpleHoleData.h>

VORNKvoMfgFeatureSimpleHoleData::~VORNKvoMfgFeatureSimpleHoleData() = default;
