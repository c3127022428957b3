#include "platform/mfg/VORNKvoMfgPatternUserDefinedData.h"

VORNKvoMfgPatternUserDefinedData::~VORNKvoMfgPatternUserDefinedData() = default;
