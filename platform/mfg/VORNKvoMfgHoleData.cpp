/*
 * Anchors the hole hierarchy's virtual destructor, so deleting through a base pointer is well
 * defined.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>

VORNKvoMfgHoleData::~VORNKvoMfgHoleData() = default;
