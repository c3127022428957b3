#include "platform/mfg/VORNKvoMfgThreadData.h"

VORNKvoMfgThreadData::~VORNKvoMfgThreadData() = default;
