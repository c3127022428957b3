#include "platform/viz/VORNKvoVisualizationDataImpl.h"

VORNKvoVisualizationDataImpl::~VORNKvoVisualizationDataImpl() = default;
