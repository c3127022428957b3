/*
 * Defines the destructor; bottom type and support values go before the threading base.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgThreadData.h>

VORNKvoMfgThreadData::~VORNKvoMfgThreadData() = default;
