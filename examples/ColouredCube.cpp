// Writes the part visualization of a red unit cube, reads it back and prints
// what came back. Usage: ColouredCube [FILE] (default cube.xml).
#include <cstdio>
#include <string>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

using Node = VORNDefaultVisualizationSceneGraphNode;
using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// One side of the cube, normal to axis (0, 1, 2) at side (0 or 1): four corners,
// the same normal at each corner, and two triangles.
VORNVisualizationMeshHandle Side(int axis, float side) {
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  std::vector<float> corners, normals;
  for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    float corner[3], normal[3] = {0, 0, 0};
    corner[axis] = side, corner[u] = float(a), corner[v] = float(b);
    normal[axis] = side == 0 ? -1.0f : 1.0f;
    corners.insert(corners.end(), corner, corner + 3);
    normals.insert(normals.end(), normal, normal + 3);
  }
  auto points = VORNMakeHeld<VORNDefaultVisualizationPointsArrayFloat>();
  points->SetPoints(corners);
  auto normalArray = VORNMakeHeld<VORNDefaultVisualizationNormalsArrayFloat>();
  normalArray->SetNormals(normals);
  auto triangles = VORNMakeHeld<VORNDefaultVisualizationTessellationArray>();
  const int indices[] = {0, 1, 2, 0, 2, 3};
  triangles->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles, indices, 6);
  auto face = VORNMakeHeld<VORNDefaultVisualizationMesh>();
  face->SetMeshData(points, normalArray, triangles, {});
  return face;
}

// A child named name under parent (the names say what a node is).
NodeHandle Add(const NodeHandle& parent, const wchar_t* name) {
  auto child = VORNMakeHeld<Node>(name);
  parent->AddChild(child);
  return child;
}

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "cube.xml";

  // Root > Geometry > Meshes > Mesh, the mesh node carrying the body and the colour.
  auto root = VORNMakeHeld<Node>(Node::VORN_VIS_NODE_ROOT);
  NodeHandle mesh = Add(Add(Add(root, Node::VORN_VIS_NODE_GEOMETRY), Node::VORN_VIS_NODE_MESHES),
                        Node::VORN_VIS_NODE_MESH);
  auto body = VORNMakeHeld<VORNDefaultVisualizationMeshBody>();
  body->SetDisplayName(L"Cube");
  for (int axis = 0; axis < 3; ++axis) {
    body->AddFace(Side(axis, 0));
    body->AddFace(Side(axis, 1));
  }
  mesh->SetVisualizationMeshBody(body);
  auto red = VORNMakeHeld<VORNDefaultVisualizationColor>();
  red->SetRGBColor(65535, 0, 0);
  auto attributes = VORNMakeHeld<VORNDefaultVisualizationAttributes>();
  attributes->SetColor(red);
  mesh->SetAttributes(attributes);

  // Write: the target's document names the file.
  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(root);
  VORNRepresentation target(new VORNDocument(new VORNFile(path), L"Cube"));
  const long written = NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter);
  if (written != VORN_SUCCESS) {
    std::fprintf(stderr, "writing %s: %s\n", path.c_str(), VORNResult::GetCodeText(written));
    return 1;
  }

  // Read back into an exporter whose document names the same file.
  VORNDefaultVisualizationExporter read(new VORNDocument(new VORNFile(path), L"Cube"));
  const long restored = NUVXmlRestoratorVisuXML_DoRestore(&read);
  if (restored != VORN_SUCCESS) {
    std::fprintf(stderr, "reading %s: %s\n", path.c_str(), VORNResult::GetCodeText(restored));
    return 1;
  }
  const auto leaf = read.GetDefaultSceneRoot()->GetChild(0)->GetChild(0)->GetChild(0);
  const auto& faces = leaf->GetVisualizationMeshBody()->GetFaces();
  int vertices = 0, normals = 0;
  for (const auto& face : faces) {
    vertices += face->GetPoints()->GetPointCount();
    normals += face->GetNormals()->GetNormalCount();
  }
  unsigned short r = 0, g = 0, b = 0;
  leaf->GetAttributes()->GetColor()->GetRGBColor(r, g, b);
  std::printf("faces %zu, vertices %d, normals %d, colour %u %u %u\n", faces.size(), vertices,
              normals, r, g, b);
  return 0;
}
