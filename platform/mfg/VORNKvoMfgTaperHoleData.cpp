#include "platform/mfg/VORNKvoMfgTaperHoleData.h"

VORNKvoMfgTaperHoleData::~VORNKvoMfgTaperHoleData() = default;
