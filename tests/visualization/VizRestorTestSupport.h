#pragma once

#include <string>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace vizrestor {

// Restores the part visualization document text into exporter (which may be null).
inline VORNResult Restore(const std::string& text, VORNDefaultVisualizationExporter* exporter) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(text.data(), text.size()).IsFailure()) return VORN_NOT_XML;
  NUVXmlRestoratorVisuXML restorator(exporter);
  return reader.Restore(restorator);
}

// A document whose "SceneGraph" holds sceneNodes.
inline std::string Document(const std::string& sceneNodes) {
  return "<Visu><VisuData><SceneGraph>" + sceneNodes + "</SceneGraph></VisuData></Visu>";
}

// A scene node element of the type text with the given attributes and content.
inline std::string Node(const std::string& type, const std::string& content = "",
                        const std::string& attributes = "") {
  return "<SceneNode Type=\"" + type + "\" " + attributes + ">" + content + "</SceneNode>";
}

// A root, geometry group and meshes group around one mesh leaf whose content is
// leafContent (a "Mesh" element, say).
inline std::string MeshDocument(const std::string& leafContent,
                                const std::string& leafAttributes = "") {
  return Document(
      Node("Root", Node("Geometry", Node("Meshes", Node("Mesh", leafContent, leafAttributes)))));
}

inline std::string WireDocument(const std::string& leafContent) {
  return Document(
      Node("Root", Node("Geometry", Node("Wireframes", Node("Wireframe", leafContent)))));
}

inline std::string PointSetDocument(const std::string& leafContent) {
  return Document(Node("Root", Node("Geometry", Node("Points", Node("PointSet", leafContent)))));
}

// The node at the path of child positions below the exporter's scene root; empty
// when there is none.
inline VORNVisualizationSceneGraphNodeHandle NodeAt(
    const VORNDefaultVisualizationExporter& exporter, std::initializer_list<int> path) {
  VORNVisualizationSceneGraphNodeHandle node = exporter.GetDefaultSceneRoot();
  for (int index : path) {
    if (!node) return node;
    node = node->GetChild(index);
  }
  return node;
}

// The leaf of MeshDocument, WireDocument and PointSetDocument.
inline VORNVisualizationSceneGraphNodeHandle Leaf(
    const VORNDefaultVisualizationExporter& exporter) {
  return NodeAt(exporter, {0, 0, 0});
}

}  // namespace vizrestor
