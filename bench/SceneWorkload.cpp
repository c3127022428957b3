/*
 * Builds scene graphs of a chosen shape and writes the document of such a graph with pugixml
 * alone. MakeExporter grows the tree from a fixed chain of three nodes and hands its root to an
 * exporter; PlainWrite takes that root back and walks it recursively. The walk creates elements on
 * the way down and adds the totals on the way up, since they are known only after the children.
 * Attributes come out in the order they were appended, so the order of the calls is part of the
 * output format.
 */
#include "bench/SceneWorkload.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "bench/PlainSave.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>

namespace sceneworkload {

namespace {

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// Hands the parent an interface handle on the new node and returns the concrete handle, so that
// the caller can go on building below it.
NodeHandle AddNode(const NodeHandle& parent, const wchar_t* name) {
  NodeHandle child(new VORNDefaultVisualizationSceneGraphNode(VORNString(name)));
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

void AddLeaf(const NodeHandle& parent) {
  AddNode(parent, L"Mesh")
      ->SetVisualizationMeshBody(
          VORNVisualizationMeshBodyHandle(new VORNDefaultVisualizationMeshBody()));
}

// Adds leaves under parent through levels of groups of ten; returns the number of
// nodes added.
int AddTree(const NodeHandle& parent, int levels, int leavesPerGroup) {
  // Level 0 means that parent is itself a bottom group and takes the leaves directly.
  if (levels == 0) {
    for (int i = 0; i < leavesPerGroup; ++i) AddLeaf(parent);
    return leavesPerGroup;
  }
  // Each group counts as one node plus what lies below it: one level with 5 leaves per group adds
  // 10 * (1 + 5) = 60.
  int added = 0;
  for (int i = 0; i < 10; ++i)
    added += 1 + AddTree(AddNode(parent, L"Group"), levels - 1, leavesPerGroup);
  return added;
}

}  // namespace

VORNDefaultVisualizationExporter MakeExporter(Shape shape, int nodes, int& made) {
  NodeHandle root(new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Root")));
  NodeHandle meshes = AddNode(AddNode(root, L"Geometry"), L"Meshes");
  // Root, Geometry and Meshes are already in the graph.
  made = 3;
  if (shape == Shape::kFlat) {
    for (; made < nodes; ++made) AddLeaf(meshes);
  } else {
    // Three levels of groups of ten (1,110 groups) with the leaves shared out
    // among the thousand groups at the bottom.
    const int leaves = (nodes - 3 - 1110) / 1000;
    // The division rounds down, so made can fall short of nodes: for 100,000 it gives 98 leaves
    // per group and 3 + 1,110 + 98,000 = 99,113 nodes. At least one leaf per group keeps the
    // bottom groups from being childless, which would make Walk treat them as leaves.
    made += AddTree(meshes, 3, leaves > 0 ? leaves : 1);
  }
  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  return exporter;
}

namespace {

// to_chars writes no terminator, so one byte is held back for it; the longest int takes 11
// characters.
void Add(pugi::xml_node element, const char* name, int value) {
  char buffer[16];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  element.append_attribute(name).set_value(buffer);
}

// What the plain program knows of node types: the names it meets.
const char* TypeOf(const VORNString& name) {
  const std::string text = name.ToUtf8();
  for (const char* known : {"Root", "Geometry", "Meshes", "Mesh"}) {
    if (text == known) return known;
  }
  // The "Group" nodes of the hierarchical shape end up here.
  return "Unknown";
}

// Carries what must outlive the recursion: the running number of leaves, and the two elements that
// receive it once the walk is over.
struct Walk {
  int meshes = 0;
  pugi::xml_node geometry, meshesGroup;

  // Writes node under parent and returns the number of nodes below it.
  int Write(pugi::xml_node parent, const VORNVisualizationSceneGraphNode& node, int level) {
    pugi::xml_node element = parent.append_child("SceneNode");
    Add(element, "Level", level);
    const char* type = TypeOf(node.GetName());
    element.append_attribute("Type") = type;
    const int childCount = node.GetChildCount();
    // A node is a leaf by having no children, whatever its name; such a node must carry a mesh
    // body, as it is read without a test.
    const bool leaf = childCount == 0;
    element.append_attribute("IsLeaf") = leaf ? "true" : "false";
    if (leaf) {
      ++meshes;
      const auto body = node.GetVisualizationMeshBody();
      pugi::xml_node mesh = element.append_child("Mesh");
      const int faces = static_cast<int>(body->GetFaces().size());
      const int edges = static_cast<int>(body->GetEdges().size());
      Add(mesh, "MeshFaceCount", faces);
      Add(mesh, "MeshEdgeCount", edges);
      Add(mesh.append_child("Faces"), "MeshFaceCount", faces);
      pugi::xml_node edgeList = mesh.append_child("Edges");
      for (const char* name : {"MeshEdgeCount", "LineStripCount", "LineLoopCount",
                               "LineLoopFilledCount", "UnknownCount"}) {
        // Constant zeros fit because the leaves made by AddLeaf hold empty bodies.
        Add(edgeList, name, 0);
      }
      return 0;
    }
    if (std::strcmp(type, "Geometry") == 0) geometry = element;
    if (std::strcmp(type, "Meshes") == 0) meshesGroup = element;
    int below = 0;
    for (int i = 0; i < childCount; ++i) below += 1 + Write(element, *node.GetChild(i), level + 1);
    // Added after the children, yet it still lands in the start tag, behind Level, Type and
    // IsLeaf.
    Add(element, "SceneNodeCount", below);
    return below;
  }
};

}  // namespace

bool PlainWrite(const VORNDefaultVisualizationExporter& exporter, const std::string& path) {
  const VORNVisualizationSceneGraphNodeHandle& root = exporter.GetDefaultSceneRoot();
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node header = document.append_child(pugi::node_pi);
  header.set_name("kvoxml");
  header.set_value(
      "DocumentName=\"xmlVisu\" VersionKey=\"KenvoVersion\" Version=\"" KVOXML_BENCH_VERSION
      "\" VersionID=\"1\"");
  pugi::xml_node visuData = document.append_child("Visu").append_child("VisuData");
  pugi::xml_node graph = visuData.append_child("SceneGraph");
  Walk walk;
  // Write counts only what is below a node, so the root is added here.
  const int total = 1 + walk.Write(graph, *root, 0);
  // These follow the SceneNodeCount that the walk has already put on both elements.
  Add(walk.meshesGroup, "MeshesCount", walk.meshes);
  Add(walk.geometry, "GeometryCount", walk.meshes);
  Add(graph, "SceneNodeCount", total);
  Add(visuData, "SceneNodeCount", total);
  return plainsave::Save(document, path);
}

}  // namespace sceneworkload
