#include "platform/mfg/VORNKvoMfgHoleData.h"

VORNKvoMfgHoleData::~VORNKvoMfgHoleData() = default;
