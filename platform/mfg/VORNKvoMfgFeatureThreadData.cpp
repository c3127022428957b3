#include "platform/mfg/VORNKvoMfgFeatureThreadData.h"

VORNKvoMfgFeatureThreadData::~VORNKvoMfgFeatureThreadData() = default;
