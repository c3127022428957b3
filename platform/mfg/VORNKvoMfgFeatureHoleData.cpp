/*
 * Defines the hole feature base's destructor, which frees both identifier lists.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>

VORNKvoMfgFeatureHoleData::~VORNKvoMfgFeatureHoleData() = default;
