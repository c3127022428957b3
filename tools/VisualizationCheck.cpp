/*
 * Counts geometry items in the document's elements and again in the scene graph restored from
 * them, then reports a shortfall as one finding. Both counts must agree on what an item is (a
 * face, an edge or a point set), or their difference would mean nothing. A separate walk over the
 * document looks for numeric components that parse but are not finite.
 */
#include "tools/VisualizationCheck.h"

#include <cmath>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

using Walk = NUVXmlDocumentWalk;

// Deeper levels are not looked at, as in the summary.
constexpr std::size_t kMaxDepth = 4096;

// The null test comes first, so an ancestor that does not exist simply fails to match.
bool Named(const MOLIDOMElement_var& element, const char* name) {
  return !element.IsNull() && Walk::GetName(element) == name;
}

// Sums the items of node and, recursively, of its children. A body that is not of the default
// implementation adds nothing.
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
  // The node at the depth limit still counts its own items; only its children are left out.
  if (depth >= kMaxDepth) return items;
  for (int i = 0; i < node.GetChildCount(); ++i) {
    if (const auto child = node.GetChild(i)) items += RestoredBelow(*child, depth + 1);
  }
  return items;
}

}  // namespace

// Recognises an item by its name together with those of its three nearest ancestors, which are
// kept in a vector as the walk proceeds.
int GeometryItemsWritten(const MOLIDOMElement_var& element) {
  int items = 0;
  // The elements on the way down to the one visited, by depth: the walk goes in
  // document order, so the entry above each depth is its parent.
  std::vector<MOLIDOMElement_var> above{element};
  const auto at = [&above](std::size_t depth) {
    return depth < above.size() ? above[depth] : MOLIDOMElement_var();
  };
  Walk::Walk(element, kMaxDepth, [&](const MOLIDOMElement_var& node, std::size_t depth) {
    // Entry 0 is the starting element, so a node at depth 3 needs four entries. The resize also
    // discards what an earlier, deeper branch left behind.
    above.resize(depth + 1);
    above[depth] = node;
    // For a mesh face, list is "Faces", body is "Mesh" and owner is "SceneNode". At a depth below
    // 3 there is no owner, so nothing can match.
    const MOLIDOMElement_var list = depth >= 1 ? at(depth - 1) : MOLIDOMElement_var();
    const MOLIDOMElement_var body = depth >= 2 ? at(depth - 2) : MOLIDOMElement_var();
    const MOLIDOMElement_var owner = depth >= 3 ? at(depth - 3) : MOLIDOMElement_var();
    // Bodies of scene nodes only: a mesh of visual PMI belongs to its annotation.
    if (!Named(owner, "SceneNode")) return true;
    // An edge written as its exact curve, or as points without the indices that
    // join them, has no polyline to draw; the reader leaves it out by design.
    if ((Named(node, "Face") && Named(list, "Faces") && Named(body, "Mesh")) ||
        (Named(node, "Edge") && Named(list, "Edges") && Walk::GetChild(node, "Points") &&
         Walk::GetChild(node, "Indices") && (Named(body, "Mesh") || Named(body, "Wire"))) ||
        (Named(node, "PointArray") && Named(list, "Points") && Named(body, "PointSet"))) {
      ++items;
    }
    // The walk descends even below an item, so scene nodes nested in other nodes are reached.
    return true;
  });
  return items;
}

int GeometryItemsRestored(const VORNVisualizationExporter& exporter) {
  VORNVisualizationSceneGraphNode* root = nullptr;
  // Without a scene graph nothing counts as restored, so every written item will be reported as
  // left out.
  if (exporter.GetSceneRoot(root).IsFailure() || !root) return 0;
  return RestoredBelow(*root, 0);
}

void AddLeftOutGeometry(const std::string& where, int written, int restored,
                        ToolWarnings& findings) {
  // Only a shortfall is reported: 12 written and 10 restored gives "2 of 12", while equal or
  // larger restored counts give no finding.
  if (restored >= written) return;
  findings.Add(where + ": " + std::to_string(written - restored) + " of " +
                   std::to_string(written) +
                   " faces, edges and point sets could not be read and were left out",
               VORN_NO_DATA);
}

void AddNonFiniteNumbers(const NUVXmlDocReader& document, ToolWarnings& findings) {
  static const char* const kComponents[] = {"X", "Y", "Z", "NX", "NY", "NZ", "U", "V", "W"};
  const auto check = [&](const MOLIDOMElement_var& element) {
    for (const char* name : kComponents) {
      std::string_view text;
      double value = 0;
      // Absent attributes and texts that do not parse as numbers are passed over; this test is
      // only about parsed values such as infinity.
      if (!Walk::GetAttribute(element, name, text) || !NUVNumberText::Parse(text, value) ||
          std::isfinite(value)) {
        continue;
      }
      findings.AddAt(document, element, VORN_NO_DATA,
                     std::string(name) + " is not a finite number (" + std::string(text) + ")");
    }
  };
  const MOLIDOMElement_var root = document.GetRootElement();
  // The walk visits what lies below the root, so the root's own attributes are tested here.
  check(root);
  Walk::Walk(root, kMaxDepth, [&](const MOLIDOMElement_var& element, std::size_t) {
    check(element);
    return true;
  });
}
