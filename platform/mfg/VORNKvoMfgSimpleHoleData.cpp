#include "platform/mfg/VORNKvoMfgSimpleHoleData.h"

VORNKvoMfgSimpleHoleData::~VORNKvoMfgSimpleHoleData() = default;
