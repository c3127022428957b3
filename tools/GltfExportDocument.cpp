#include "tools/GltfExportDocument.h"

#include <filesystem>
#include <pugixml.hpp>

#include "frame/NUVXmlLimits.h"
#include "platform/viz/VORNDefaultVisualizationExporter.h"
#include "platform/viz/VORNDocument.h"
#include "platform/viz/VORNFile.h"
#include "platform/viz/VORNKvoVizNodeTypesUtil.h"
#include "platform/xml/NUVNumberText.h"
#include "visualization/NUVXmlRestoratorVisuXML.h"

namespace {

bool IsPartVisualization(const NUVXmlDocReader& document) {
  return RootName(document) == "Visu" && HasMainElement(document, "VisuData");
}

// The node transform of a "SceneNode" element: rows "U", "V", "W" and translation
// "T", each with "X", "Y", "Z"; false unless all twelve values are numbers.
bool ReadTransform(const pugi::xml_node& element, float matrix[9], float translation[3]) {
  const char* rows[] = {"U", "V", "W", "T"};
  for (int row = 0; row < 4; ++row) {
    const pugi::xml_node child = element.child(rows[row]);
    if (!child) return false;
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
      const pugi::xml_attribute value = child.attribute(axes[k]);
      float& target = row < 3 ? matrix[row * 3 + k] : translation[k];
      if (!value || !NUVNumberText::Parse(value.value(), target)) return false;
    }
  }
  return true;
}

// The library's reader keeps no node transforms, so they are taken from the
// document: each restored node is paired with the next "SceneNode" child element of
// the same type (the reader skips elements of types it does not accept), and gets
// that element's transform. Returns the number of nodes that found no element.
int ApplyTransforms(const pugi::xml_node& element, VORNVisualizationSceneGraphNode& node,
                    int depth) {
  if (depth > NUVXmlLimits::kMaxNestingDepth) return 0;
  if (auto* filled = dynamic_cast<VORNDefaultVisualizationSceneGraphNode*>(&node)) {
    float matrix[9], translation[3];
    if (ReadTransform(element, matrix, translation)) filled->SetTransform(matrix, translation);
  }
  int unpaired = 0;
  pugi::xml_node candidate = element.child("SceneNode");
  for (int i = 0; i < node.GetChildCount(); ++i) {
    const auto child = node.GetChild(i);
    if (!child) continue;
    while (candidate && VORNKvoVizNodeTypesUtil::VORNKvoVizNodeNameToVORNVizRepNodeName(
                            candidate.attribute("Type").value()) != child->GetName()) {
      candidate = candidate.next_sibling("SceneNode");
    }
    if (!candidate) {
      ++unpaired;
      continue;
    }
    unpaired += ApplyTransforms(candidate, *child, depth + 1);
    candidate = candidate.next_sibling("SceneNode");
  }
  return unpaired;
}

// Restores the loaded document with the library's visualization reader, so that
// the one parsed document serves the reader and the transforms.
bool ExportPart(NUVXmlDocReader& document, const std::string& in, const std::string& out,
                const GltfExportOptions& options, GltfExportFigures* figures,
                ToolWarnings& warnings, std::string& error) {
  VORNDefaultVisualizationExporter part(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(in))), VORNString()));
  NUVXmlRestoratorVisuXML restorator(&part);
  warnings.Add("reading " + in, document.Restore(restorator));
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (part.GetSceneRoot(root).IsSuccess() && root) {
    const pugi::xml_node element = pugi::xml_node(document.GetRootElement().GetNode())
                                       .child("VisuData")
                                       .child("SceneGraph")
                                       .child("SceneNode");
    if (ApplyTransforms(element, *root, 0) > 0) {
      warnings.Add("pairing the scene nodes of " + in + " with their transforms", VORN_NO_DATA);
    }
  }
  const std::string name = std::filesystem::path(in).stem().string();
  return ExportPartVisualizationToGlb(part, name, out, options, figures, error);
}

}  // namespace

bool ExportDocumentToGlb(const std::string& in, const std::string& out,
                         const GltfExportOptions& options, GltfExportFigures* figures,
                         ToolWarnings& warnings, std::string& error) {
  NUVXmlDocReader reader;
  if (reader.Initialize(in).IsFailure()) {
    error = reader.GetLastError();
    return false;
  }
  if (IsPartVisualization(reader))
    return ExportPart(reader, in, out, options, figures, warnings, error);
  error = in + ": not a visualization document (root element \"" + RootName(reader) + "\")";
  return false;
}
