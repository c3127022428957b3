#include "platform/mfg/VORNKvoMfgThreadingData.h"

VORNKvoMfgThreadingData::~VORNKvoMfgThreadingData() = default;
