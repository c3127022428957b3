/*
 * Defines the countersink feature's destructor, which also destroys its embedded hole record.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterSinkHoleData.h>

VORNKvoMfgFeatureCounterSinkHoleData::~VORNKvoMfgFeatureCounterSinkHoleData() = default;
