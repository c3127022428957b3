#include "platform/viz/VORNVisualizationSceneGraphNode.h"

VORNVisualizationSceneGraphNode::~VORNVisualizationSceneGraphNode() = default;
