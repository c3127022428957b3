#include "platform/mfg/VORNKvoMfgHoleThreadData.h"

VORNKvoMfgHoleThreadData::~VORNKvoMfgHoleThreadData() = default;
