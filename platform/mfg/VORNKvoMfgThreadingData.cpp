/*
 * Anchors the virtual destructor shared by hole threads and feature threads.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgThreadingData.h>

VORNKvoMfgThreadingData::~VORNKvoMfgThreadingData() = default;
