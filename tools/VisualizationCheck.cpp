#include "tools/VisualizationCheck.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

// Deeper levels are not looked at, as in the summary.
constexpr std::size_t kMaxDepth = 4096;

bool Named(const pugi::xml_node& node, const char* name) {
  return node && std::strcmp(node.name(), name) == 0;
}

// Visits every element below root (root included), depth first in document order,
// with its depth.
template <typename Visit>
void Walk(const pugi::xml_node& root, Visit visit) {
  std::vector<std::pair<pugi::xml_node, std::size_t>> stack{{root, 0}};
  while (!stack.empty()) {
    const auto [element, depth] = stack.back();
    stack.pop_back();
    visit(element);
    if (depth >= kMaxDepth) continue;
    for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.emplace_back(child, depth + 1);
    }
  }
}

// "VisuPSData/PSInstances/PSInstance[3]/T": each step with its position among the
// siblings of its name when it has such siblings.
std::string PathOf(pugi::xml_node element) {
  std::vector<std::string> steps;
  for (; element && element.type() == pugi::node_element && element.parent() &&
         element.parent().type() == pugi::node_element;
       element = element.parent()) {
    int position = 0, same = 0;
    for (pugi::xml_node sibling = element.parent().child(element.name()); sibling;
         sibling = sibling.next_sibling(element.name())) {
      ++same;
      if (sibling == element) position = same;
    }
    std::string step = element.name();
    if (element.next_sibling(element.name()) || position > 1) {
      step += "[" + std::to_string(position) + "]";
    }
    steps.push_back(std::move(step));
  }
  std::string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    path += (path.empty() ? "" : "/") + *step;
  }
  return path;
}

int RestoredBelow(const VORNVisualizationSceneGraphNode& node, std::size_t depth) {
  int items = 0;
  if (const auto mesh = node.GetVisualizationMeshBody()) {
    if (const auto* body = dynamic_cast<const VORNDefaultVisualizationMeshBody*>(mesh.GetImpl())) {
      items += static_cast<int>(body->GetFaces().size() + body->GetEdges().size());
    }
  }
  if (const auto wire = node.GetVisualizationWireBody()) {
    if (const auto* body = dynamic_cast<const VORNDefaultVisualizationWireBody*>(wire.GetImpl())) {
      items += static_cast<int>(body->GetWires().size());
    }
  }
  if (const auto points = node.GetVisualizationPointBody()) {
    if (const auto* body =
            dynamic_cast<const VORNDefaultVisualizationPointBody*>(points.GetImpl())) {
      items += static_cast<int>(body->GetPointSets().size());
    }
  }
  if (depth >= kMaxDepth) return items;
  for (int i = 0; i < node.GetChildCount(); ++i) {
    if (const auto child = node.GetChild(i)) items += RestoredBelow(*child, depth + 1);
  }
  return items;
}

}  // namespace

int GeometryItemsWritten(const pugi::xml_node& element) {
  int items = 0;
  Walk(element, [&items](const pugi::xml_node& node) {
    const pugi::xml_node list = node.parent();
    const pugi::xml_node body = list.parent();
    // Bodies of scene nodes only: a mesh of visual PMI belongs to its annotation.
    if (!Named(body.parent(), "SceneNode")) return;
    // An edge written as its exact curve, or as points without the indices that
    // join them, has no polyline to draw; the reader leaves it out by design.
    if ((Named(node, "Face") && Named(list, "Faces") && Named(body, "Mesh")) ||
        (Named(node, "Edge") && Named(list, "Edges") && node.child("Points") &&
         node.child("Indices") && (Named(body, "Mesh") || Named(body, "Wire"))) ||
        (Named(node, "PointArray") && Named(list, "Points") && Named(body, "PointSet"))) {
      ++items;
    }
  });
  return items;
}

int GeometryItemsRestored(const VORNVisualizationExporter& exporter) {
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (exporter.GetSceneRoot(root).IsFailure() || !root) return 0;
  return RestoredBelow(*root, 0);
}

void AddLeftOutGeometry(const std::string& where, int written, int restored,
                        ToolWarnings& findings) {
  if (restored >= written) return;
  findings.Add(where + ": " + std::to_string(written - restored) + " of " +
                   std::to_string(written) +
                   " faces, edges and point sets could not be read and were left out",
               VORN_NO_DATA);
}

void AddNonFiniteNumbers(const pugi::xml_node& root, ToolWarnings& findings) {
  static const char* const kComponents[] = {"X", "Y", "Z", "NX", "NY", "NZ", "U", "V", "W"};
  Walk(root, [&findings](const pugi::xml_node& element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      bool component = false;
      for (const char* name : kComponents) component |= std::strcmp(attribute.name(), name) == 0;
      double value = 0;
      if (!component || !NUVNumberText::Parse(attribute.value(), value) || std::isfinite(value)) {
        continue;
      }
      findings.Add(PathOf(element) + ": " + attribute.name() + " is not a finite number (" +
                       attribute.value() + ")",
                   VORN_NO_DATA);
    }
  });
}
