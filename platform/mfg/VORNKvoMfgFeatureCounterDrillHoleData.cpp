/*
 * Defines the counterdrill feature's destructor, which also destroys its embedded hole record.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterDrillHoleData.h>

VORNKvoMfgFeatureCounterDrillHoleData::~VORNKvoMfgFeatureCounterDrillHoleData() = default;
