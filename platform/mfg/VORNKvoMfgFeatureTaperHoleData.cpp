/*
 * Ends the tapered hole feature; references from GetTaperHoleData must not outlive it.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureTaperHoleData.h>

VORNKvoMfgFeatureTaperHoleData::~VORNKvoMfgFeatureTaperHoleData() = default;
