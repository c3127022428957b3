/*
 * Destroys all five hole records and the thread record, held by value whatever the result type.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgTechnologicalResultData.h>

VORNKvoMfgTechnologicalResultData::~VORNKvoMfgTechnologicalResultData() = default;
