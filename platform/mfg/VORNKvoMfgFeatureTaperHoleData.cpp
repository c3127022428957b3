#include "platform/mfg/VORNKvoMfgFeatureTaperHoleData.h"

VORNKvoMfgFeatureTaperHoleData::~VORNKvoMfgFeatureTaperHoleData() = default;
