/*
 * Builds a wavy grid mesh and carries it through an XML document by two routes, the library's and
 * a plain pugixml one. On the library route MakeExporter wraps the mesh in a scene graph for
 * LibraryWrite, and ReaderFor, LibraryRead and Extract, in that order, bring it back. PlainWrite
 * and PlainRead go straight between Mesh and document. Both routes rely on one fixed shape, four
 * nested nodes with one face and one polygon, so a change to it must be made in MakeExporter,
 * PlainWrite, Extract and PlainRead together. SameMesh then compares the results bit for bit.
 */
#include "bench/MeshWorkload.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "bench/PlainSave.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationNormalsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTessellationArray.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace meshworkload {

// The result depends on the count alone, so separate calls give equal meshes. An odd count loses
// one triangle to the halving, and at least 2 are needed for rows to be nonzero.
Mesh MakeMesh(int triangles) {
  // Columns and rows of quads with columns * rows = triangles / 2, as square as
  // the count allows.
  const int quads = triangles / 2;
  // Starts at the square root and steps down to the nearest divisor. For 100000 triangles there
  // are 50000 quads, the root is cut to 223, and the search ends at 200 rows with 250 columns. A
  // prime quad count ends at a single row.
  int rows = static_cast<int>(std::sqrt(static_cast<double>(quads)));
  while (rows > 1 && quads % rows != 0) --rows;
  const int columns = quads / rows;
  Mesh mesh;
  // A row of quads has one more vertex than quads: 250 columns and 200 rows give 251 * 201 = 50451
  // vertices.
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
      // With nz fixed at 1 the length is at least 1, so the division below cannot be by zero.
      const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
      mesh.normals.insert(mesh.normals.end(), {nx / length, ny / length, nz / length});
    }
  }
  mesh.indices.reserve(static_cast<std::size_t>(quads) * 6);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // Vertices are numbered row by row, so adding across moves one row on. With across = 251, j
      // = 1 and i = 0 the corners are 251, 252, 502 and 503, giving triangles 251, 252, 503 and
      // 251, 503, 502. They share the diagonal from a to d and have the same winding.
      const int a = j * across + i, b = a + 1, c = a + across, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  }
  return mesh;
}

VORNDefaultVisualizationExporter MakeExporter(const Mesh& mesh) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  // The count is in points, three floats each, while AddTessellationData below gets the number of
  // single indices.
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
  // Moves down with each new child, so the names form one chain and the body lands on the last
  // node, "Mesh".
  VORNDefaultVisualizationSceneGraphNodeHandle parent = root;
  for (const wchar_t* name : {L"Geometry", L"Meshes", L"Mesh"}) {
    VORNDefaultVisualizationSceneGraphNodeHandle child(
        new VORNDefaultVisualizationSceneGraphNode(VORNString(name)));
    parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
    parent = child;
  }
  parent->SetVisualizationMeshBody(body);

  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  return exporter;
}

// Passes on the generator's status, which the callers test against 0 for success.
long LibraryWrite(VORNDefaultVisualizationExporter& exporter, const std::string& path) {
  VORNRepresentation target(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"part"));
  return NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter);
}

namespace {

// The number texts every document uses: the shortest text of the value as a double.
void SetNumber(pugi::xml_attribute attribute, double value) {
  // to_chars writes no terminator, so one byte is held back for it. The shortest text of a double
  // takes at most 24 characters, so the result needs no check.
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  attribute.set_value(buffer);
}

void SetNumber(pugi::xml_attribute attribute, int value) {
  // The longest int text, -2147483648, has 11 characters and fits with its terminator.
  char buffer[16];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  attribute.set_value(buffer);
}

void Add(pugi::xml_node element, const char* name, int value) {
  SetNumber(element.append_attribute(name), value);
}

}  // namespace

// The benchmarks compare this output byte for byte with the library's, so the order of elements
// and attributes matters as much as their values. The mesh must have as many normals as vertices,
// because vertexCount drives both loops.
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
  Add(visuData, "SceneNodeCount", 4);
  pugi::xml_node graph = visuData.append_child("SceneGraph");
  Add(graph, "SceneNodeCount", 4);
  // Root, geometry group, meshes group: each counts the nodes below it, and the
  // groups count the meshes.
  pugi::xml_node parent = graph;
  const char* const groups[] = {"Root", "Geometry", "Meshes"};
  const char* const groupCounts[] = {nullptr, "GeometryCount", "MeshesCount"};
  for (int level = 0; level < 3; ++level) {
    pugi::xml_node group = parent.append_child("SceneNode");
    Add(group, "Level", level);
    group.append_attribute("Type") = groups[level];
    group.append_attribute("IsLeaf") = "false";
    // Gives 3, 2 and 1 for the three groups; the leaf gets no such attribute.
    Add(group, "SceneNodeCount", 3 - level);
    if (groupCounts[level]) Add(group, groupCounts[level], 1);
    parent = group;
  }
  pugi::xml_node leaf = parent.append_child("SceneNode");
  Add(leaf, "Level", 3);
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
    // The float is widened first, so the text is the shortest one for the double: 0.01f becomes
    // 0.009999999776482582. Reading that text back as a float gives the same bits.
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
    // "Index" is the position in the list, and "PolygonIndex" is the vertex number stored there.
    Add(index, "PolygonIndex", mesh.indices[static_cast<std::size_t>(i)]);
  }
  pugi::xml_node edges = meshElement.append_child("Edges");
  for (const char* name : {"MeshEdgeCount", "LineStripCount", "LineLoopCount",
                           "LineLoopFilledCount", "UnknownCount"}) {
    Add(edges, name, 0);
  }
  return plainsave::Save(document, path);
}

// Ties the exporter to the document at path; the mesh is loaded later, by LibraryRead.
VORNDefaultVisualizationExporter ReaderFor(const std::string& path) {
  return VORNDefaultVisualizationExporter(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"part"));
}

// The path is unused because the exporter already carries its document, so it has to come from
// ReaderFor.
long LibraryRead(const std::string&, VORNDefaultVisualizationExporter& exporter) {
  return NUVXmlRestoratorVisuXML_DoRestore(&exporter);
}

// Copies the arrays out, so the mesh does not depend on the exporter's lifetime. A graph of
// another shape gives an empty or partly filled mesh, which then fails SameMesh against the full
// one.
Mesh Extract(const VORNDefaultVisualizationExporter& exporter) {
  Mesh mesh;
  VORNVisualizationSceneGraphNodeHandle node = exporter.GetDefaultSceneRoot();
  // Three steps lead from the root to the fourth node, where MakeExporter put the body.
  for (int level = 0; level < 3 && node; ++level) node = node->GetChild(0);
  if (!node) return mesh;
  const VORNVisualizationMeshBodyHandle body = node->GetVisualizationMeshBody();
  if (!body || body->GetFaces().size() != 1) return mesh;
  const VORNDefaultVisualizationMesh& face = *body->GetFaces()[0];
  if (const auto& points = face.GetPoints(); points && points->GetData()) {
    mesh.vertices.assign(points->GetData(), points->GetData() + 3 * points->GetPointCount());
  }
  if (const auto& normals = face.GetNormals(); normals && normals->GetData()) {
    mesh.normals.assign(normals->GetData(), normals->GetData() + 3 * normals->GetNormalCount());
  }
  if (const auto& polygons = face.GetTessellation(); polygons && polygons->GetPolygonCount() == 1) {
    const int* indices = nullptr;
    const int n = polygons->GetIndices(0, indices);
    if (indices && n > 0) mesh.indices.assign(indices, indices + n);
  }
  return mesh;
}

namespace {

// The whole text must be a number: "12x" fails because parsing stops before the end, and a missing
// attribute fails because pugixml gives an empty text for it. A failed call may still have changed
// value, as "12x" leaves 12 in it.
template <typename T>
bool Number(const pugi::xml_node& element, const char* name, T& value) {
  const char* text = element.attribute(name).value();
  const char* end = text + std::strlen(text);
  const auto r = std::from_chars(text, end, value);
  return r.ec == std::errc() && r.ptr == end && r.ptr != text;
}

// The items of a counted list, by their "Index", three floats each.
bool ReadTriples(const pugi::xml_node& list, const char* item, const char* const names[3],
                 const char* countName, std::vector<float>& values) {
  int count = 0;
  if (!Number(list, countName, count) || count < 0) return false;
  // Sized from the stated count before any item is read, so items may come in any order. An index
  // without an item keeps zeros, and a repeated one takes the last values.
  values.assign(3 * static_cast<std::size_t>(count), 0.0f);
  for (const pugi::xml_node element : list.children(item)) {
    int index = 0;
    if (!Number(element, "Index", index) || index < 0 || index >= count) return false;
    float* xyz = &values[3 * static_cast<std::size_t>(index)];
    for (int k = 0; k < 3; ++k) {
      if (!Number(element, names[k], xyz[k])) return false;
    }
  }
  return true;
}

}  // namespace

// A missing element needs no test of its own: pugixml returns a null node, further lookups on it
// stay null, and reading the count then fails. After false, mesh may be partly filled.
bool PlainRead(const std::string& path, Mesh& mesh) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return false;
  pugi::xml_node node = document.child("Visu").child("VisuData").child("SceneGraph");
  // Four steps here against three in Extract, because this starts at SceneGraph, one level above
  // the root node.
  for (int level = 0; level < 4; ++level) node = node.child("SceneNode");
  const pugi::xml_node face = node.child("Mesh").child("Faces").child("Face");
  const char* const xyz[3] = {"X", "Y", "Z"};
  const char* const nxyz[3] = {"NX", "NY", "NZ"};
  if (!ReadTriples(face.child("Vertices"), "Vertex", xyz, "VertexCount", mesh.vertices) ||
      !ReadTriples(face.child("Normals"), "Normal", nxyz, "NormalsCount", mesh.normals)) {
    return false;
  }
  const pugi::xml_node indices = face.child("Polygons").child("Polygon").child("Indices");
  int count = 0;
  if (!Number(indices, "IndexCount", count) || count < 0) return false;
  mesh.indices.assign(static_cast<std::size_t>(count), 0);
  for (const pugi::xml_node index : indices.children("Index")) {
    int i = 0;
    // The range test must come before the second Number call, which uses i as a subscript.
    if (!Number(index, "Index", i) || i < 0 || i >= count ||
        !Number(index, "PolygonIndex", mesh.indices[static_cast<std::size_t>(i)])) {
      return false;
    }
  }
  return true;
}

// Compares bytes instead of values, so 0.0 and -0.0 differ while NaNs with equal bits match. The
// empty test keeps a possible null data pointer away from memcmp.
bool SameMesh(const Mesh& a, const Mesh& b) {
  const auto same = [](const auto& x, const auto& y) {
    return x.size() == y.size() &&
           (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof x[0]) == 0);
  };
  return same(a.vertices, b.vertices) && same(a.normals, b.normals) && same(a.indices, b.indices);
}

}  // namespace meshworkload
