/*
 * Gathers the readable coordinates at and below an element into a minimum and maximum for each
 * axis, in one walk. No node transform is applied, so coordinates from differently placed nodes
 * are compared as they stand.
 */
#include "tools/VisualizationGeometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using Walk = NUVXmlDocumentWalk;

namespace {

// Deeper levels are not visited, as in the other summaries.
constexpr std::size_t kMaxDepth = 4096;

bool IsCoordinateElement(std::string_view name) {
  return name == S::Vertex || name == S::Point || name == S::StartPoint || name == S::EndPoint;
}

// A failure may leave xyz partly filled, so the values may be used only after a true result.
bool ReadCoordinate(const MOLIDOMElement_var& element, double (&xyz)[3]) {
  for (int i = 0; i < 3; ++i) {
    std::string_view text;
    if (!Walk::GetAttribute(element, NUVXmlEncodings::kXYZ[i], text) ||
        !NUVNumberText::Parse(text, xyz[i]) || !std::isfinite(xyz[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

nlohmann::ordered_json GeometryBoundingBox(const MOLIDOMElement_var& element) {
  double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
  long long coordinates = 0;
  const auto add = [&](const MOLIDOMElement_var& node) {
    double xyz[3];
    if (!IsCoordinateElement(Walk::GetName(node)) || !ReadCoordinate(node, xyz)) return;
    for (int i = 0; i < 3; ++i) {
      // The first coordinate sets both bounds. Starting from the zeros would draw the origin into
      // the box: a lone point at 5, 6, 7 would get a minimum of 0, 0, 0.
      low[i] = coordinates == 0 ? xyz[i] : std::min(low[i], xyz[i]);
      high[i] = coordinates == 0 ? xyz[i] : std::max(high[i], xyz[i]);
    }
    ++coordinates;
  };
  // The walk leaves out its starting element, which may itself be a coordinate.
  add(element);
  Walk::Walk(element, kMaxDepth, [&add](const MOLIDOMElement_var& node, std::size_t) {
    add(node);
    return true;
  });
  if (coordinates == 0) return nullptr;
  return {{"coordinates", coordinates},
          {"min", {low[0], low[1], low[2]}},
          {"max", {high[0], high[1], high[2]}}};
}
