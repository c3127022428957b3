/*
 * Defines once the protected virtual destructor that derived nodes chain to.
 */
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>

VORNVisualizationSceneGraphNode::~VORNVisualizationSceneGraphNode() = default;
