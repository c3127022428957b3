/*
 * Defines the counterbore feature's destructor, which also destroys its embedded hole record.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterBoreHoleData.h>

VORNKvoMfgFeatureCounterBoreHoleData::~VORNKvoMfgFeatureCounterBoreHoleData() = default;
