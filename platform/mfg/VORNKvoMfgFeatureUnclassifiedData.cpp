/*
 * Defines only the destructor, since the class adds no members to its base.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureUnclassifiedData.h>

VORNKvoMfgFeatureUnclassifiedData::~VORNKvoMfgFeatureUnclassifiedData() = default;
