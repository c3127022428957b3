#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>

namespace viztest {

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// A new model node with the given name.
inline NodeHandle Node(const wchar_t* name) {
  return NodeHandle(new VORNDefaultVisualizationSceneGraphNode(VORNString(name)));
}

inline NodeHandle Add(const NodeHandle& parent, const wchar_t* name) {
  NodeHandle child = Node(name);
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

// Data whose scene root is top.
inline VORNKvoVizDataImpl* DataOver(const NodeHandle& top) {
  auto* data = new VORNKvoVizDataImpl();
  if (top)
    data->SetSceneRoot(
        new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(top.GetImpl())));
  return data;
}

// The example scene: a root with a geometry group holding a meshes group with two
// meshes, and a PMI group holding a notes group with one note.
inline NodeHandle ExampleScene() {
  NodeHandle root = Node(L"Root");
  NodeHandle meshes = Add(Add(root, L"Geometry"), L"Meshes");
  Add(meshes, L"Mesh");
  Add(meshes, L"Mesh");
  Add(Add(Add(root, L"PMI"), L"Notes"), L"Note");
  return root;
}

struct Written {
  VORNResult result;
  std::string text;
  pugi::xml_document document;
  pugi::xml_node main;  // "VisuData"
};

// Runs the generator over data under "Visu"/"VisuData" and parses what it wrote.
inline void Write(NUVXmlGeneratorViz& generator, Written& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  out.document.load_string(out.text.c_str());
  out.main = out.document.child("Visu").child("VisuData");
}

inline void Write(VORNKvoVisualizationDataImpl* data, int mode, Written& out, int preserve = 1,
                  bool dump = false) {
  NUVXmlGeneratorViz generator(data);
  generator.SetGenerationMode(mode);
  generator.SetPreserveStructureMode(preserve);
  generator.SetIsVisuDataDump(dump);
  Write(generator, out);
}

// The names of the attributes of element, in order, joined by spaces.
inline std::string AttributeNames(const pugi::xml_node& element) {
  std::string names;
  for (const pugi::xml_attribute& a : element.attributes()) {
    if (!names.empty()) names += ' ';
    names += a.name();
  }
  return names;
}

// The names of the child elements of element, in order, joined by spaces.
inline std::string ChildNames(const pugi::xml_node& element) {
  std::string names;
  for (const pugi::xml_node& c : element.children()) {
    if (c.type() != pugi::node_element) continue;
    if (!names.empty()) names += ' ';
    names += c.name();
  }
  return names;
}

}  // namespace viztest

namespace viztest {

inline VORNVisualizationPointsArrayHandle PointsOf(std::vector<float> xyz) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::move(xyz));
  return points;
}

inline VORNVisualizationNormalsArrayHandle NormalsOf(std::vector<float> xyz) {
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(std::move(xyz));
  return normals;
}

inline VORNVisualizationPolylineHandle EdgeOf(std::vector<float> xyz, std::vector<int> indices,
                                              int lineType) {
  VORNVisualizationLineDefinitionArrayHandle lines(
      new VORNDefaultVisualizationLineDefinitionArray());
  lines->SetLineDefinitionData(lineType, indices.data(), static_cast<int>(indices.size()));
  VORNVisualizationPolylineHandle edge(new VORNDefaultVisualizationPolyline());
  edge->SetPolylineData(PointsOf(std::move(xyz)), lines, {});
  return edge;
}

// Root, geometry, group and one leaf named leafName; returns the leaf.
inline NodeHandle LeafScene(NodeHandle& root, const wchar_t* group, const wchar_t* leafName) {
  root = Node(L"Root");
  return Add(Add(Add(root, L"Geometry"), group), leafName);
}

// The first element named name anywhere below element, in document order.
inline pugi::xml_node Find(const pugi::xml_node& element, const char* name) {
  return element.find_node(
      [name](const pugi::xml_node& n) { return std::string(n.name()) == name; });
}

}  // namespace viztest
