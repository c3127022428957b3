#pragma once

// Small builders of visualization data for tests that write and read scenes.

#include <utility>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace kvoxml_test {

// A new node named name, added as the last child of parent.
inline VORNDefaultVisualizationSceneGraphNodeHandle AddNode(
    const VORNDefaultVisualizationSceneGraphNodeHandle& parent, const wchar_t* name) {
  VORNDefaultVisualizationSceneGraphNodeHandle child(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(name)));
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

// Points given as x, y, z in turn.
inline VORNVisualizationPointsArrayHandle Points(std::vector<float> xyz) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::move(xyz));
  return points;
}

}  // namespace kvoxml_test
