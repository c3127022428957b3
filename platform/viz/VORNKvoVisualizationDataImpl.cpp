/*
 * Defines the interface's destructor, which runs after that of the derived class.
 */
#include <kvoxml/platform/viz/VORNKvoVisualizationDataImpl.h>

VORNKvoVisualizationDataImpl::~VORNKvoVisualizationDataImpl() = default;
