#include "platform/mfg/VORNKvoMfgPatternCircularInstanceIndexData.h"

VORNKvoMfgPatternCircularInstanceIndexData::~VORNKvoMfgPatternCircularInstanceIndexData() = default;
