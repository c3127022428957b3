#include "tools/VisualizationGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

// Deeper levels are not visited, as in the other summaries.
constexpr std::size_t kMaxDepth = 4096;

bool IsCoordinateElement(const char* name) {
  return std::strcmp(name, "Vertex") == 0 || std::strcmp(name, "Point") == 0 ||
         std::strcmp(name, "StartPoint") == 0 || std::strcmp(name, "EndPoint") == 0;
}

bool ReadCoordinate(const pugi::xml_node& element, double (&xyz)[3]) {
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const pugi::xml_attribute attribute = element.attribute(names[i]);
    if (!attribute || !NUVNumberText::Parse(std::string_view(attribute.value()), xyz[i]) ||
        !std::isfinite(xyz[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

nlohmann::ordered_json GeometryBoundingBox(const pugi::xml_node& element) {
  double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
  long long coordinates = 0;
  std::vector<std::pair<pugi::xml_node, std::size_t>> stack{{element, 0}};
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    double xyz[3];
    if (IsCoordinateElement(node.name()) && ReadCoordinate(node, xyz)) {
      for (int i = 0; i < 3; ++i) {
        low[i] = coordinates == 0 ? xyz[i] : std::min(low[i], xyz[i]);
        high[i] = coordinates == 0 ? xyz[i] : std::max(high[i], xyz[i]);
      }
      ++coordinates;
    }
    if (depth >= kMaxDepth) continue;
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.emplace_back(child, depth + 1);
    }
  }
  if (coordinates == 0) return nullptr;
  return {{"coordinates", coordinates},
          {"min", {low[0], low[1], low[2]}},
          {"max", {high[0], high[1], high[2]}}};
}
