#include "platform/mfg/VORNKvoMfgFeatureUnclassifiedData.h"

VORNKvoMfgFeatureUnclassifiedData::~VORNKvoMfgFeatureUnclassifiedData() = default;
