#include "platform/mfg/VORNKvoMfgTechnologicalResultData.h"

VORNKvoMfgTechnologicalResultData::~VORNKvoMfgTechnologicalResultData() = default;
