#include "bench/MeshWorkload.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "bench/PlainSave.h"
#include "platform/viz/VORNDefaultVisualizationMesh.h"
#include "platform/viz/VORNDefaultVisualizationMeshBody.h"
#include "platform/viz/VORNDefaultVisualizationNormalsArrayFloat.h"
#include "platform/viz/VORNDefaultVisualizationPointsArrayFloat.h"
#include "platform/viz/VORNDefaultVisualizationTessellationArray.h"
#include "platform/viz/VORNDocument.h"
#include "platform/viz/VORNFile.h"
#include "platform/viz/VORNRepresentation.h"
#include "visualization/NUVXmlGeneratorVisuXML.h"

namespace meshworkload {

Mesh MakeMesh(int triangles) {
  // Columns and rows of quads with columns * rows = triangles / 2, as square as
  // the count allows.
  const int quads = triangles / 2;
  int rows = static_cast<int>(std::sqrt(static_cast<double>(quads)));
  while (rows > 1 && quads % rows != 0) --rows;
  const int columns = quads / rows;
  Mesh mesh;
  const int across = columns + 1;
  const std::size_t vertexCount = static_cast<std::size_t>(across) * (rows + 1);
  mesh.vertices.reserve(3 * vertexCount);
  mesh.normals.reserve(3 * vertexCount);
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      // Coordinates with full float mantissas, as a tessellator produces them.
      const float x = static_cast<float>(i) * 0.173f + 0.01f;
      const float y = static_cast<float>(j) * 0.291f - 3.7f;
      const float z =
          std::sin(static_cast<float>(i) * 0.05f) * std::cos(static_cast<float>(j) * 0.07f);
      mesh.vertices.insert(mesh.vertices.end(), {x, y, z});
      const float nx = -0.05f * std::cos(i * 0.05f), ny = 0.07f * std::sin(j * 0.07f), nz = 1.0f;
      const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
      mesh.normals.insert(mesh.normals.end(), {nx / length, ny / length, nz / length});
    }
  }
  mesh.indices.reserve(static_cast<std::size_t>(quads) * 6);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const int a = j * across + i, b = a + 1, c = a + across, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  }
  return mesh;
}

VORNDefaultVisualizationExporter MakeExporter(const Mesh& mesh) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(mesh.vertices.data(), static_cast<int>(mesh.vertices.size() / 3));
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(mesh.normals.data(), static_cast<int>(mesh.normals.size() / 3));
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  polygons->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles,
                                mesh.indices.data(), static_cast<int>(mesh.indices.size()));
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(points, normals, polygons, {});
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->AddFace(face);

  VORNDefaultVisualizationSceneGraphNodeHandle root(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Root")));
  VORNDefaultVisualizationSceneGraphNodeHandle leaf(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Mesh")));
  leaf->SetVisualizationMeshBody(body);
  root->AddChild(VORNVisualizationSceneGraphNodeHandle(leaf.GetImpl()));

  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  return exporter;
}

long LibraryWrite(VORNDefaultVisualizationExporter& exporter, const std::string& path) {
  VORNRepresentation target(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"part"));
  return NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter);
}

namespace {

// The number texts every document uses: the shortest text of the value as a double.
void SetNumber(pugi::xml_attribute attribute, double value) {
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  attribute.set_value(buffer);
}

void SetNumber(pugi::xml_attribute attribute, int value) {
  char buffer[16];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  attribute.set_value(buffer);
}

void Add(pugi::xml_node element, const char* name, int value) {
  SetNumber(element.append_attribute(name), value);
}

}  // namespace

bool PlainWrite(const Mesh& mesh, const std::string& path) {
  const int vertexCount = static_cast<int>(mesh.vertices.size() / 3);
  const int indexCount = static_cast<int>(mesh.indices.size());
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
  Add(visuData, "SceneNodeCount", 2);
  pugi::xml_node graph = visuData.append_child("SceneGraph");
  Add(graph, "SceneNodeCount", 2);
  pugi::xml_node root = graph.append_child("SceneNode");
  Add(root, "Level", 0);
  root.append_attribute("Type") = "Root";
  root.append_attribute("IsLeaf") = "false";
  Add(root, "SceneNodeCount", 1);
  pugi::xml_node leaf = root.append_child("SceneNode");
  Add(leaf, "Level", 1);
  leaf.append_attribute("Type") = "Mesh";
  leaf.append_attribute("IsLeaf") = "true";
  pugi::xml_node meshElement = leaf.append_child("Mesh");
  Add(meshElement, "MeshFaceCount", 1);
  Add(meshElement, "MeshEdgeCount", 0);
  pugi::xml_node faces = meshElement.append_child("Faces");
  Add(faces, "MeshFaceCount", 1);
  pugi::xml_node face = faces.append_child("Face");
  Add(face, "Index", 0);
  Add(face, "VertexCount", vertexCount);
  Add(face, "NormalsCount", vertexCount);
  Add(face, "PolygonCount", 1);

  pugi::xml_node vertices = face.append_child("Vertices");
  Add(vertices, "VertexCount", vertexCount);
  for (int i = 0; i < vertexCount; ++i) {
    pugi::xml_node vertex = vertices.append_child("Vertex");
    const float* xyz = &mesh.vertices[3 * static_cast<std::size_t>(i)];
    Add(vertex, "Index", i);
    SetNumber(vertex.append_attribute("X"), static_cast<double>(xyz[0]));
    SetNumber(vertex.append_attribute("Y"), static_cast<double>(xyz[1]));
    SetNumber(vertex.append_attribute("Z"), static_cast<double>(xyz[2]));
  }
  pugi::xml_node normals = face.append_child("Normals");
  Add(normals, "NormalsCount", vertexCount);
  for (int i = 0; i < vertexCount; ++i) {
    pugi::xml_node normal = normals.append_child("Normal");
    const float* xyz = &mesh.normals[3 * static_cast<std::size_t>(i)];
    Add(normal, "Index", i);
    SetNumber(normal.append_attribute("NX"), static_cast<double>(xyz[0]));
    SetNumber(normal.append_attribute("NY"), static_cast<double>(xyz[1]));
    SetNumber(normal.append_attribute("NZ"), static_cast<double>(xyz[2]));
  }
  pugi::xml_node polygons = face.append_child("Polygons");
  Add(polygons, "PolygonCount", 1);
  Add(polygons, "TriStripCount", 0);
  Add(polygons, "TriFanCount", 0);
  Add(polygons, "TriangleCount", indexCount / 3);
  Add(polygons, "EdgeLoopCount", 0);
  Add(polygons, "UnknownCount", 0);
  pugi::xml_node polygon = polygons.append_child("Polygon");
  Add(polygon, "Index", 0);
  polygon.append_attribute("Type") = "Triangle";
  pugi::xml_node indices = polygon.append_child("Indices");
  Add(indices, "IndexCount", indexCount);
  for (int i = 0; i < indexCount; ++i) {
    pugi::xml_node index = indices.append_child("Index");
    Add(index, "Index", i);
    Add(index, "PolygonIndex", mesh.indices[static_cast<std::size_t>(i)]);
  }
  pugi::xml_node edges = meshElement.append_child("Edges");
  for (const char* name : {"MeshEdgeCount", "LineStripCount", "LineLoopCount",
                           "LineLoopFilledCount", "UnknownCount"}) {
    Add(edges, name, 0);
  }
  return plainsave::Save(document, path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace meshworkload
