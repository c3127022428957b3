/*
 * Destroys the thread data and the three limiting lists, which PID iterators point into.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureThreadData.h>

VORNKvoMfgFeatureThreadData::~VORNKvoMfgFeatureThreadData() = default;
