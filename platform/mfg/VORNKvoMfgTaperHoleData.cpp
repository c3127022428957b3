/*
 * Defines the destructor; beyond the shared hole data there is only the taper angle.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgTaperHoleData.h>

VORNKvoMfgTaperHoleData::~VORNKvoMfgTaperHoleData() = default;
