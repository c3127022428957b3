/*
 * Exports visualizations to binary glTF and checks the files as tinygltf, an independent loader,
 * reads them back. The GltfExportTest cases build small scenes in memory, where the expected
 * indices, positions and matrices can be worked out by hand. The GltfSampleTest cases start from
 * sample documents on disk and compare the export with figures that Count gathers directly from
 * the XML, so the exporter is measured against a separate reckoning. The last cases run the kvoxml
 * command itself and pass several exports to an external glTF validator.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "SceneBuilding.h"
#include "TestSupport.h"
#include "tools/GltfExport.h"
#include "tools/GltfExportDocument.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;
using Format = VORNDefaultVisualizationTessellationArray;
using Line = VORNDefaultVisualizationLineDefinitionArray;

// --- building visualizations -------------------------------------------------

using kvoxml_test::AddNode;
using kvoxml_test::Points;

// Makes a face with a single polygon entry of the given format over flat x, y, z triples. Because
// an empty normals list is filled in, a test that wants unusable normals has to pass a list that
// is too short or holds bad values.
VORNVisualizationMeshHandle Face(std::vector<float> xyz, std::vector<float> normals, int format,
                                 const std::vector<int>& indices) {
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  polygons->AddTessellationData(format, indices.data(), static_cast<int>(indices.size()));
  // A face needs normals; without any given, each vertex gets +Z.
  if (normals.empty()) {
    for (std::size_t i = 0; i < xyz.size() / 3; ++i) normals.insert(normals.end(), {0, 0, 1});
  }
  VORNVisualizationNormalsArrayHandle n(new VORNDefaultVisualizationNormalsArrayFloat());
  n->SetNormals(std::move(normals));
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  // This moves xyz away, so the vertex count for the default normals had to be taken before.
  face->SetMeshData(Points(std::move(xyz)), n, polygons, {});
  return face;
}

// Five vertices: the unit square at z = 0 and its centre.
const std::vector<float> kSquare = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 0.5f, 0};

void SetMesh(const NodeHandle& node, std::vector<VORNVisualizationMeshHandle> faces) {
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  for (const auto& face : faces) body->AddFace(face);
  node->SetVisualizationMeshBody(body);
}

// A negative red leaves the RGB part unset, and green and blue are then ignored; a negative alpha
// leaves alpha unset. This lets a test set one part and inherit the other. Channels run from 0 to
// 65535.
VORNVisualizationAttributesHandle Colour(int red, int green, int blue, int alpha,
                                         bool hidden = false) {
  VORNVisualizationColorHandle colour(new VORNDefaultVisualizationColor());
  if (red >= 0) colour->SetRGBColor(red, green, blue);
  if (alpha >= 0) colour->SetAlpha(static_cast<unsigned short>(alpha));
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(colour);
  if (hidden) {
    attributes->SetHidden(VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(true)));
  }
  return attributes;
}

// The exporter gets a second handle to the same root node, so whatever a test later adds through
// root is part of the export. The root member is initialized before the constructor body runs,
// which hands it over.
struct Scene {
  VORNDefaultVisualizationExporter exporter;
  NodeHandle root{new VORNDefaultVisualizationSceneGraphNode(L"Root")};
  Scene() { exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl())); }
};

// --- reading the written file back --------------------------------------------

void Load(const std::string& path, tinygltf::Model& model) {
  // The ASSERT macros need a function that returns void, which is why the model is an out
  // parameter. A fatal failure ends Load but not the calling test. A mere warning from the loader
  // also counts as a failure.
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, path)) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(warning, "");
  ASSERT_EQ(model.asset.version, "2.0");
}

// Copies the data of one accessor into a vector, where T and components have to match what the
// accessor holds: five positions read as float with 3 components give 15 values from 60 bytes. A
// byteStride of 0 means tightly packed data, which is what makes a single copy correct.
template <typename T>
std::vector<T> Values(const tinygltf::Model& model, int index, int componentType, int components) {
  const tinygltf::Accessor& accessor = model.accessors.at(index);
  EXPECT_EQ(accessor.componentType, componentType);
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  EXPECT_EQ(view.byteStride, 0u);
  const auto& data = model.buffers.at(view.buffer).data;
  std::vector<T> out(accessor.count * components);
  // The accessor's offset counts from the start of its view, and the view's offset from the start
  // of the buffer, so both are needed.
  const std::size_t offset = view.byteOffset + accessor.byteOffset;
  EXPECT_LE(offset + out.size() * sizeof(T), data.size());
  // The EXPECT above reports a range that is too long but does not stop the function, so the copy
  // needs its own check or it would read past the buffer. The returned values stay zero in that
  // case.
  if (offset + out.size() * sizeof(T) <= data.size()) {
    std::memcpy(out.data(), data.data() + offset, out.size() * sizeof(T));
  }
  return out;
}

std::vector<float> Positions(const tinygltf::Model& model, const tinygltf::Primitive& p) {
  return Values<float>(model, p.attributes.at("POSITION"), TINYGLTF_COMPONENT_TYPE_FLOAT, 3);
}

std::vector<std::uint32_t> Indices(const tinygltf::Model& model, const tinygltf::Primitive& p) {
  // tinygltf gives -1 for a primitive without indices. Otherwise Values also checks that the
  // indices were written as 32-bit unsigned integers.
  if (p.indices < 0) return {};
  return Values<std::uint32_t>(model, p.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 1);
}

// The node named name (the first in the file's order), or null.
const tinygltf::Node* Named(const tinygltf::Model& model, const std::string& name) {
  for (const auto& node : model.nodes) {
    if (node.name == name) return &node;
  }
  return nullptr;
}

class GltfExportTest : public ::testing::Test {
 protected:
  // Exports scene with options and loads the file back.
  void Export(const Scene& scene, tinygltf::Model& model,
              const GltfExportOptions& options = GltfExportOptions()) {
    std::string error;
    ASSERT_TRUE(ExportPartVisualizationToGltf(scene.exporter, "part", dir_ / "out.glb", options,
                                              &figures_, error))
        << error;
    Load(dir_ / "out.glb", model);
  }

  kvoxml_test::TempDir dir_;
  // Holds the counts of the latest Export alone, not a running sum: the test for hidden geometry
  // exports one scene twice and expects 1 and then 3 triangles.
  GltfExportFigures figures_;
};

// --- triangles ----------------------------------------------------------------

TEST_F(GltfExportTest, PolygonsBecomeTrianglesWithTheirWinding) {
  // In a strip every second triangle has its first two corners swapped to keep the winding: {0, 1,
  // 3, 2} gives 0 1 3 and then 3 1 2 rather than 1 3 2. In the strip with a repeated vertex, 1 2 2
  // and 2 2 3 collapse and count as degenerate, yet they still take part in the alternation, so
  // the last triangle is 3 2 4. A bad index loses just the triangles that use it, and a rest too
  // short for a triangle is ignored without being counted.
  const struct {
    const char* name;
    int format;
    std::vector<int> indices;
    std::vector<std::uint32_t> triangles;
    long long dropped;
    long long degenerate;
  } cases[] = {
      {"triangles", Format::kTriangles, {0, 1, 2, 2, 3, 0}, {0, 1, 2, 2, 3, 0}, 0, 0},
      {"triangles with a rest", Format::kTriangles, {0, 1, 2, 3}, {0, 1, 2}, 0, 0},
      {"strip", Format::kTriStrip, {0, 1, 3, 2}, {0, 1, 3, 3, 1, 2}, 0, 0},
      {"strip of five", Format::kTriStrip, {0, 1, 4, 2, 3}, {0, 1, 4, 4, 1, 2, 4, 2, 3}, 0, 0},
      {"strip joined by repeated vertices",
       Format::kTriStrip,
       {0, 1, 2, 2, 3, 4},
       {0, 1, 2, 3, 2, 4},
       0,
       2},
      {"fan", Format::kTriFan, {4, 0, 1, 2, 3, 0}, {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}, 0, 0},
      {"index past the vertices", Format::kTriangles, {0, 1, 5, 0, 1, 2}, {0, 1, 2}, 1, 0},
      {"negative index", Format::kTriFan, {0, -1, 2, 3}, {0, 2, 3}, 1, 0},
      {"edge loop", Format::kEdgeLoop, {0, 1, 2}, {}, 0, 0},
      {"unknown format", 7, {0, 1, 2}, {}, 0, 0},
      {"too short", Format::kTriStrip, {0, 1}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    SetMesh(scene.root, {Face(kSquare, {}, c.format, c.indices)});
    tinygltf::Model model;
    Export(scene, model);
    EXPECT_EQ(figures_.droppedIndices, c.dropped);
    EXPECT_EQ(figures_.degenerateTriangles, c.degenerate);
    const tinygltf::Node* root = Named(model, "Root");
    ASSERT_NE(root, nullptr);
    // A face that yields no triangle leaves the node without a mesh and the file without any, so
    // there is no primitive to look at below.
    if (c.triangles.empty()) {
      EXPECT_EQ(root->mesh, -1);
      EXPECT_TRUE(model.meshes.empty());
      continue;
    }
    ASSERT_EQ(root->mesh, 0);
    ASSERT_EQ(model.meshes[0].primitives.size(), 1u);
    const auto& primitive = model.meshes[0].primitives[0];
    EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
    EXPECT_EQ(Indices(model, primitive), c.triangles);
    // The vertices are written as given, even those that no triangle uses, such as the centre
    // point in most of the cases.
    EXPECT_EQ(Positions(model, primitive), kSquare);
    EXPECT_EQ(figures_.triangles, static_cast<long long>(c.triangles.size() / 3));
  }
}

TEST_F(GltfExportTest, FacesOfOneMaterialShareAPrimitiveWithOffsetIndicesAndBounds) {
  Scene scene;
  // The second face starts after the five vertices of the first, so its indices {2, 1, 0} become
  // 7, 6, 5. The upper bound takes x = 3 and z = 4 from this face, while the lower bound of zero
  // comes from the square.
  const std::vector<float> raised = {2, 0, 1, 3, 0, 1, 3, 1, 4};
  SetMesh(scene.root, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2}),
                       Face(raised, {}, Format::kTriangles, {2, 1, 0})});
  tinygltf::Model model;
  Export(scene, model);
  ASSERT_EQ(model.meshes.size(), 1u);
  ASSERT_EQ(model.meshes[0].primitives.size(), 1u);
  const auto& primitive = model.meshes[0].primitives[0];
  EXPECT_EQ(Indices(model, primitive), (std::vector<std::uint32_t>{0, 1, 2, 7, 6, 5}));
  const auto& positions = model.accessors[primitive.attributes.at("POSITION")];
  EXPECT_EQ(positions.count, 8u);
  EXPECT_EQ(positions.minValues, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(positions.maxValues, (std::vector<double>{3, 1, 4}));
  EXPECT_EQ(figures_.vertices, 8);
  EXPECT_EQ(figures_.triangles, 2);
}

TEST_F(GltfExportTest, NormalsAreMadeUnitOrLeftOutWhenUnusable) {
  // The strip needs four vertices, so three normals are too few. One unusable normal, zero or not
  // a number, removes the attribute for the whole primitive rather than for its own vertex.
  const std::vector<float> four = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<float> normals;
    std::vector<float> written;  // empty: no NORMAL attribute
  } cases[] = {
      {"unit", {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}},
      {"lengths other than one",
       {0, 0, 2, 0, 3, 0, 4, 0, 0, 0, 0, -0.5f},
       {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, -1}},
      {"fewer than the vertices", {0, 0, 1, 0, 0, 1, 0, 0, 1}, {}},
      {"a zero normal", {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1}, {}},
      {"not a number", {0, 0, 1, nan, 0, 1, 0, 0, 1, 0, 0, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    SetMesh(scene.root, {Face(four, c.normals, Format::kTriStrip, {0, 1, 2, 3})});
    tinygltf::Model model;
    Export(scene, model);
    ASSERT_EQ(model.meshes.size(), 1u);
    const auto& primitive = model.meshes[0].primitives[0];
    if (c.written.empty()) {
      EXPECT_EQ(primitive.attributes.count("NORMAL"), 0u);
    } else {
      ASSERT_EQ(primitive.attributes.count("NORMAL"), 1u);
      // Exact comparison works because each test normal lies along an axis, so its unit form has
      // just the values 0, 1 and -1.
      EXPECT_EQ(
          Values<float>(model, primitive.attributes.at("NORMAL"), TINYGLTF_COMPONENT_TYPE_FLOAT, 3),
          c.written);
    }
  }
}

TEST_F(GltfExportTest, FacesWithCoordinatesThatAreNotNumbersAreLeftOut) {
  Scene scene;
  const float infinity = std::numeric_limits<float>::infinity();
  // One infinite coordinate removes the whole face. Its neighbour has to come out as if it stood
  // alone, with no vertices left behind from the face that was dropped.
  SetMesh(scene.root, {Face({0, 0, 0, 1, 0, 0, infinity, 1, 0}, {}, Format::kTriangles, {0, 1, 2}),
                       Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  tinygltf::Model model;
  Export(scene, model);
  EXPECT_EQ(figures_.nonFinitePrimitives, 1);
  ASSERT_EQ(model.meshes.size(), 1u);
  EXPECT_EQ(Positions(model, model.meshes[0].primitives[0]), kSquare);
}

// --- lines and points ---------------------------------------------------------

TEST_F(GltfExportTest, EdgesBecomeLineSegmentsAndPointSetsPoints) {
  Scene scene;
  VORNVisualizationWireBodyHandle wires(new VORNDefaultVisualizationWireBody());
  // Each edge runs over the same four points. The loop gives 4 segments, the strip of three 2, the
  // edge without a definition 3 by joining its points in order, and the filled loop of three 3,
  // which makes the 12 expected below. In the last edge index 9 does not exist, and both of its
  // segments use it.
  const struct {
    int type;  // -1: no line definition
    std::vector<int> indices;
  } edges[] = {{Line::kLineLoop, {0, 1, 2, 3}},
               {Line::kLineStrip, {3, 2, 1}},
               {-1, {}},
               {Line::kLineLoopFilled, {0, 1, 2}},
               {Line::kLineStrip, {0, 9, 1}}};
  for (const auto& e : edges) {
    // For type -1 this handle stays null, which is how an edge without a line definition is passed
    // on.
    VORNVisualizationLineDefinitionArrayHandle lines;
    if (e.type >= 0) {
      lines = VORNVisualizationLineDefinitionArrayHandle(new Line());
      lines->SetLineDefinitionData(e.type, e.indices.data(), static_cast<int>(e.indices.size()));
    }
    VORNVisualizationPolylineHandle edge(new VORNDefaultVisualizationPolyline());
    edge->SetPolylineData(Points({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}), lines, {});
    wires->AddWire(edge);
  }
  scene.root->SetVisualizationWireBody(wires);
  VORNVisualizationPointBodyHandle markers(new VORNDefaultVisualizationPointBody());
  VORNVisualizationPointsHandle chosen(new VORNDefaultVisualizationPoints());
  // Picks points 2 and 0 of the three, in that order; 7 is out of range and is dropped. The second
  // set has no picks, so its one point is taken as it is. The positions expected below are
  // therefore 2 2 2, 0 0 0 and 5 6 7.
  const int picks[] = {2, 0, 7};
  chosen->SetPoints(Points({0, 0, 0, 1, 1, 1, 2, 2, 2}), picks, 3, {}, {});
  markers->AddPointSet(chosen);
  VORNVisualizationPointsHandle all(new VORNDefaultVisualizationPoints());
  all->SetPoints(Points({5, 6, 7}));
  markers->AddPointSet(all);
  scene.root->SetVisualizationPointBody(markers);

  tinygltf::Model model;
  Export(scene, model);
  ASSERT_EQ(model.meshes.size(), 1u);
  const auto& primitives = model.meshes[0].primitives;
  ASSERT_EQ(primitives.size(), 2u);
  EXPECT_EQ(primitives[0].mode, TINYGLTF_MODE_LINE);
  // Each edge brings its four points; indices are offset by the edges before it.
  EXPECT_EQ(Indices(model, primitives[0]),
            (std::vector<std::uint32_t>{0,  1,  1,  2,  2,  3,  3, 0,  // loop
                                        7,  6,  6,  5,                 // strip
                                        8,  9,  9,  10, 10, 11,        // points in order
                                        12, 13, 13, 14, 14, 12}));     // filled loop
  // Four edges of four points make 16: the edge that lost both segments brings no points either.
  EXPECT_EQ(model.accessors[primitives[0].attributes.at("POSITION")].count, 16u);
  EXPECT_EQ(figures_.segments, 12);
  EXPECT_EQ(figures_.droppedIndices, 3);  // two segments of the last edge, one point
  EXPECT_EQ(primitives[1].mode, TINYGLTF_MODE_POINTS);
  // Points carry no indices: the picks are resolved by writing the chosen positions themselves.
  EXPECT_EQ(primitives[1].indices, -1);
  EXPECT_EQ(Positions(model, primitives[1]), (std::vector<float>{2, 2, 2, 0, 0, 0, 5, 6, 7}));
  EXPECT_EQ(figures_.points, 3);
}

// --- colours and visibility ---------------------------------------------------

TEST_F(GltfExportTest, ColoursAreInheritedPartByPartAndBecomeMaterials) {
  Scene scene;
  // The root sets just the colour and the node below it just the alpha, so the plain face has to
  // combine the two. The green face brings its own colour and still takes the alpha from its node.
  scene.root->SetAttributes(Colour(65535, 0, 0, -1));
  NodeHandle translucent = AddNode(scene.root, L"Mesh");
  translucent->SetAttributes(Colour(-1, 0, 0, 32768));
  VORNVisualizationMeshHandle plain = Face(kSquare, {}, Format::kTriangles, {0, 1, 2});
  VORNVisualizationMeshHandle green = Face(kSquare, {}, Format::kTriangles, {0, 2, 3});
  SetMesh(translucent, {plain, green});
  // Attributes of a single face are attached through the handle of that face, so the handle given
  // to SetMesh has to be kept for this call.
  translucent->SetFaceAttributes(green, Colour(0, 65535, 32768, -1));
  NodeHandle uncoloured(new VORNDefaultVisualizationSceneGraphNode(L"Bare"));
  SetMesh(uncoloured, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  VORNDefaultVisualizationExporter bare;
  bare.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(uncoloured.GetImpl()));

  tinygltf::Model model;
  Export(scene, model);
  ASSERT_EQ(model.meshes.size(), 1u);
  const auto& primitives = model.meshes[0].primitives;
  ASSERT_EQ(primitives.size(), 2u);
  ASSERT_EQ(model.materials.size(), 2u);
  const auto& red = model.materials[primitives[0].material];
  // Channels are divided by 65535. An alpha below one also has to switch the material to blending,
  // because glTF otherwise treats it as opaque.
  EXPECT_EQ(red.pbrMetallicRoughness.baseColorFactor,
            (std::vector<double>{1, 0, 0, 32768 / 65535.0}));
  EXPECT_EQ(red.alphaMode, "BLEND");
  const auto& own = model.materials[primitives[1].material].pbrMetallicRoughness.baseColorFactor;
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(own[0], 0);
  EXPECT_EQ(own[1], 1);
  EXPECT_NEAR(own[2], 0.2140, 1e-4);  // display 0.5 is linear 0.214
  // Alpha is divided but not converted from display to linear as the colour channels are, so 32768
  // stays close to 0.5 here while the same number as blue became 0.214.
  EXPECT_EQ(own[3], 32768 / 65535.0);

  // Without any colour the default material of glTF applies.
  std::string error;
  // Passing null for the figures is allowed, as this call shows.
  ASSERT_TRUE(ExportPartVisualizationToGltf(bare, "bare", dir_ / "bare.glb", {}, nullptr, error));
  tinygltf::Model plainModel;
  Load(dir_ / "bare.glb", plainModel);
  EXPECT_TRUE(plainModel.materials.empty());
  EXPECT_EQ(plainModel.meshes.at(0).primitives.at(0).material, -1);
}

// Hiding passes down the scene graph, so Below is affected although it has no attributes of its
// own, and it can also apply to a single face of a visible node. The scene has three triangles:
// one in Below, one in the visible face and one in the hidden face. Without the option one
// remains, with it all three are written.
TEST_F(GltfExportTest, HiddenNodesAndFacesKeepTheirNodesButLoseGeometryUnlessAsked) {
  Scene scene;
  NodeHandle hidden = AddNode(scene.root, L"Hidden");
  hidden->SetAttributes(Colour(0, 0, 0, -1, true));
  NodeHandle below = AddNode(hidden, L"Below");
  SetMesh(below, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  NodeHandle shown = AddNode(scene.root, L"Shown");
  VORNVisualizationMeshHandle secret = Face(kSquare, {}, Format::kTriangles, {1, 2, 3});
  SetMesh(shown, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2}), secret});
  shown->SetFaceAttributes(secret, Colour(-1, 0, 0, -1, true));

  for (const bool include : {false, true}) {
    SCOPED_TRACE(include ? "with hidden geometry" : "without hidden geometry");
    GltfExportOptions options;
    options.includeHidden = include;
    tinygltf::Model model;
    Export(scene, model, options);
    const tinygltf::Node* node = Named(model, "Hidden");
    ASSERT_NE(node, nullptr);
    // The node and its "hidden" mark have to be in the file in both rounds; just the geometry
    // depends on the option.
    ASSERT_TRUE(node->extras.IsObject());
    EXPECT_TRUE(node->extras.Get("hidden").Get<bool>());
    const tinygltf::Node* child = Named(model, "Below");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->mesh >= 0, include);
    EXPECT_EQ(figures_.triangles, include ? 3 : 1);
  }
}

// --- placements -----------------------------------------------------------------

TEST_F(GltfExportTest, NodeTransformsBecomeColumnMajorMatrices) {
  Scene scene;
  NodeHandle turned = AddNode(scene.root, L"Turned");
  // A quarter turn about z (x goes to y) and a move; the matrix is given row by row.
  const float matrix[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const float translation[3] = {10, 20, 30};
  turned->SetTransform(matrix, translation);
  SetMesh(turned, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  // An identity placement is expected to be left out of the file, so this node's matrix has to
  // come back empty.
  NodeHandle still = AddNode(scene.root, L"Still");
  const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, zero[3] = {0, 0, 0};
  still->SetTransform(identity, zero);
  scene.exporter.SetVisualizationUnit(VORNUnit::kMillimeter);

  tinygltf::Model model;
  Export(scene, model);
  const tinygltf::Node* node = Named(model, "Turned");
  ASSERT_NE(node, nullptr);
  // The nine row-by-row values turn into columns: the first column of the rotation is 0 1 0, the
  // second -1 0 0, the third 0 0 1. The translation 10 20 30 fills the last column, and each
  // column is padded to four values.
  EXPECT_EQ(node->matrix,
            (std::vector<double>{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1}));
  EXPECT_TRUE(Named(model, "Still")->matrix.empty());
  // The top node turns Z up into Y up and millimetres into metres.
  ASSERT_EQ(model.scenes.size(), 1u);
  ASSERT_EQ(model.scenes[0].nodes, std::vector<int>{0});
  const tinygltf::Node& top = model.nodes[0];
  EXPECT_EQ(top.name, "part");
  ASSERT_EQ(top.rotation.size(), 4u);
  // A quaternion in x, y, z, w order for a turn of -90 degrees about x, which takes the z axis (0,
  // 0, 1) to (0, 1, 0). Its parts are sin(-45°) and cos(-45°).
  EXPECT_DOUBLE_EQ(top.rotation[0], -std::sqrt(0.5));
  EXPECT_EQ(top.rotation[1], 0);
  EXPECT_EQ(top.rotation[2], 0);
  EXPECT_DOUBLE_EQ(top.rotation[3], std::sqrt(0.5));
  EXPECT_EQ(top.scale, (std::vector<double>{0.001, 0.001, 0.001}));
  EXPECT_EQ(top.children, std::vector<int>{1});
  EXPECT_EQ(model.nodes[1].name, "Root");

  // The export before this one used the default options and got the rotation, so Z up is the
  // default and has to be switched off here.
  GltfExportOptions yUp;
  yUp.zUp = false;
  tinygltf::Model unturned;
  Export(scene, unturned, yUp);
  EXPECT_TRUE(unturned.nodes[0].rotation.empty());
}

TEST_F(GltfExportTest, InstancesOfAReferenceAreOneNodeEachUsingItsOneMesh) {
  Scene scene;
  NodeHandle body = AddNode(scene.root, L"Body");
  SetMesh(body, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  // A placement inside the reference is applied to its mesh.
  NodeHandle moved = AddNode(scene.root, L"Moved");
  const float shift[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, up[3] = {0, 0, 2};
  moved->SetTransform(shift, up);
  SetMesh(moved, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  GltfExport gltf;
  // Names that are not UTF-8 get replacement characters.
  gltf.SetName("pair\xff");
  // AddReference returns a number that AddInstance uses to name the reference, so references have
  // to be added before their instances.
  const int bolt = gltf.AddReference(scene.exporter, "bolt");
  // The matrix flip is a half turn about x. Where null is passed instead of a rotation, the
  // instance is written with the identity.
  const double flip[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1}, left[3] = {-5, 0, 0}, right[3] = {5, 0, 0};
  const double nan = std::numeric_limits<double>::quiet_NaN(), broken[3] = {0, nan, 0};
  EXPECT_TRUE(gltf.AddInstance(bolt, "bolt.1", nullptr, left));
  EXPECT_TRUE(gltf.AddInstance(bolt, "bolt.2", flip, right));
  // Both refused calls return false and are counted under their own figure. Neither leaves a node
  // behind, so two instances and three nodes remain in all.
  EXPECT_FALSE(gltf.AddInstance(bolt + 1, "none", nullptr, nullptr));
  EXPECT_FALSE(gltf.AddInstance(bolt, "broken", nullptr, broken));
  std::string error;
  ASSERT_TRUE(gltf.Write(dir_ / "pair.glb", error)) << error;
  EXPECT_EQ(gltf.GetFigures().unknownInstances, 1);
  EXPECT_EQ(gltf.GetFigures().nonFinitePlacements, 1);
  EXPECT_EQ(gltf.GetFigures().instances, 2);

  tinygltf::Model model;
  Load(dir_ / "pair.glb", model);
  ASSERT_EQ(model.meshes.size(), 1u);
  // One top node and two instances: the nodes inside the reference, Body and Moved, do not appear,
  // because their geometry is merged into the one mesh that both instances point to.
  EXPECT_EQ(model.nodes.size(), 3u);
  // The stray byte is replaced by U+FFFD, the Unicode replacement character, which is EF BF BD in
  // UTF-8.
  EXPECT_EQ(model.nodes[0].name, "pair\xef\xbf\xbd");
  ASSERT_EQ(model.nodes[0].children, (std::vector<int>{1, 2}));
  EXPECT_EQ(model.nodes[1].name, "bolt.1");
  EXPECT_EQ(model.nodes[1].matrix,
            (std::vector<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -5, 0, 0, 1}));
  EXPECT_EQ(model.nodes[2].matrix,
            (std::vector<double>{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 5, 0, 0, 1}));
  EXPECT_EQ(model.nodes[1].mesh, 0);
  EXPECT_EQ(model.nodes[2].mesh, 0);
  const auto& primitive = model.meshes[0].primitives.at(0);
  // Ten vertices: the square as it is and then the square of Moved, raised by its placement to z =
  // 2.
  std::vector<float> expected = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 0.5f, 0,
                                 0, 0, 2, 1, 0, 2, 1, 1, 2, 0, 1, 2, 0.5f, 0.5f, 2};
  EXPECT_EQ(Positions(model, primitive), expected);
}

TEST_F(GltfExportTest, ASceneGraphDeeperThanTheNestingLimitIsCutThere) {
  Scene scene;
  NodeHandle node = scene.root;
  // This adds 299 levels below the root, so the only mesh sits at depth 299, beyond the cut, and
  // the file is left without any mesh.
  for (int depth = 1; depth < 300; ++depth) node = AddNode(node, L"Level");
  SetMesh(node, {Face(kSquare, {}, Format::kTriangles, {0, 1, 2})});
  tinygltf::Model model;
  Export(scene, model);
  // The top node, then the root at depth 0 down to depth 256.
  EXPECT_EQ(model.nodes.size(), 1u + 257u);
  // The count is 1 although 43 nodes, depths 257 to 299, are gone: the place of the cut is
  // counted, not what hangs below it.
  EXPECT_EQ(figures_.droppedNodes, 1);
  EXPECT_TRUE(model.meshes.empty());
  EXPECT_TRUE(model.nodes.back().children.empty());
}

TEST_F(GltfExportTest, AnUnwritableFileIsReportedAndLeavesNothing) {
  Scene scene;
  std::string error;
  const std::string path = dir_ / "missing/out.glb";
  EXPECT_FALSE(ExportPartVisualizationToGltf(scene.exporter, "part", path, {}, nullptr, error));
  // The folder "missing" is not created on the way. The message has to name the path and end with
  // the system's own reason.
  EXPECT_EQ(error, "cannot write " + path + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// --- the sample document --------------------------------------------------------

// What the sample document holds, counted from its elements: the visible faces
// with triangles, their vertices, triangles and bounds, the edges of wireframes as
// segments, the points of point sets, and the scene node types in document order
// (annotations by their display names), which are the glTF nodes' names.
struct Expected {
  long long vertices = 0, triangles = 0, segments = 0, points = 0;
  // The limits start beyond any real coordinate and the wrong way round, so the first point sets
  // both of them.
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  std::vector<std::string> types;
  std::vector<std::string> meshNames;  // names of the glTF meshes, in order
};

// Coordinates are taken as stored, with no placement applied. That matches the accessor bounds
// they are compared with, which glTF also states before the node's matrix.
void Bound(const pugi::xml_node& point, Expected& expected) {
  ++expected.vertices;
  const double xyz[3] = {point.attribute("X").as_double(), point.attribute("Y").as_double(),
                         point.attribute("Z").as_double()};
  for (int k = 0; k < 3; ++k) {
    expected.low[k] = std::min(expected.low[k], xyz[k]);
    expected.high[k] = std::max(expected.high[k], xyz[k]);
  }
}

// Counts the faces below faces; false when none has a triangle. An edge-loop
// polygon of n points in h + 1 loops is clipped into n + 2h - 2 triangles over its
// loops' points (the sample's loops have no collinear points).
bool CountFaces(const pugi::xml_node& faces, Expected& expected) {
  bool any = false;
  for (const auto& face : faces.children("Face")) {
    long long triangles = 0;
    for (const auto& polygon : face.child("Polygons").children("Polygon")) {
      const std::string format = polygon.attribute("Type").value();
      const long long n = polygon.child("Indices").attribute("IndexCount").as_llong();
      if (format == "Triangle") triangles += n / 3;
      // A strip or fan of n indices has n - 2 triangles; with fewer than three indices the
      // difference must not be subtracted from the total, hence the check.
      if ((format == "TriStrip" || format == "TriFan") && n > 2) triangles += n - 2;
      if (format != "EdgeLoop") continue;
      long long loops = 0, points = 0;
      for (const auto& loop : polygon.child("PolygonLoops").children("PolygonLoop")) {
        ++loops;
        for (const auto& point : loop.select_nodes(".//Points/Point")) {
          ++points;
          Bound(point.node(), expected);
        }
      }
      // An outline of four points with one square hole has 8 points in 2 loops, which gives 8 + 2
      // * 1 - 2 = 8 triangles.
      expected.triangles += points + 2 * (loops - 1) - 2;
      any = true;
    }
    // The vertex list of a face counts once, however many polygons share it, and just when one of
    // the triangle formats used it. Edge-loop polygons have already counted the points of their
    // own loops, so a face with nothing else ends here.
    if (triangles == 0) continue;
    any = true;
    expected.triangles += triangles;
    for (const auto& vertex : face.child("Vertices").children("Vertex")) Bound(vertex, expected);
  }
  return any;
}

// Expects n - 1 segments from n points and one more for closing a loop, so a loop of four gives 4
// and a strip of three gives 2. The result tells whether some edge had a segment, which decides if
// the node gets a mesh.
bool CountEdges(const pugi::xml_node& edges, Expected& expected) {
  bool any = false;
  for (const auto& edge : edges.children("Edge")) {
    const std::string format = edge.attribute("Type").value();
    long long n = edge.child("Indices").attribute("IndexCount").as_llong();
    // An edge without an Indices element reads as 0 here, because pugixml answers a missing node
    // with the default value. Its points are then joined in their own order.
    if (n == 0) n = edge.attribute("PointCount").as_llong();
    if (n > 1) expected.segments += n - 1;
    if ((format == "LineLoop" || format == "LineLoopFilled") && n > 2) ++expected.segments;
    any = any || n > 1;
  }
  return any;
}

// Walks the scene nodes depth first, a node before its children, the order in which the export is
// expected to write them. Each node's name is recorded even when hidden, because hidden nodes stay
// in the file; geometry and mesh names are added for visible nodes alone.
void Count(const pugi::xml_node& sceneNode, bool hidden, Expected& expected) {
  hidden = hidden || sceneNode.attribute("IsHidden").as_bool();
  const std::string type = sceneNode.attribute("Type").value();
  const pugi::xml_node annotation = sceneNode.child("PMI");
  expected.types.push_back(annotation ? annotation.attribute("DisplayName").value() : type);
  if (!hidden && annotation) {
    // Both results are stored first because || stops at the first true operand: calling the
    // functions inside the condition would leave some geometry uncounted. The call that does stand
    // in the condition comes first, so it always runs.
    const bool faces = CountFaces(annotation.child("Mesh").child("Faces"), expected);
    const bool edges = CountEdges(annotation.child("Mesh").child("Edges"), expected);
    if (CountEdges(annotation.child("Edges"), expected) || faces || edges) {
      expected.meshNames.push_back(annotation.attribute("DisplayName").value());
    }
  }
  if (!hidden && type == "Mesh") {
    const bool faces = CountFaces(sceneNode.child("Mesh").child("Faces"), expected);
    if (CountEdges(sceneNode.child("Mesh").child("Edges"), expected) || faces) {
      expected.meshNames.push_back(type);
    }
  }
  if (!hidden && type == "Wireframe" &&
      CountEdges(sceneNode.child("Wire").child("Edges"), expected)) {
    expected.meshNames.push_back(type);
  }
  if (!hidden && type == "PointSet") {
    expected.meshNames.push_back(type);
    for (const auto& array : sceneNode.child("PointSet").child("Points").children("PointArray")) {
      // An array with indices contributes the points it picks, one without them contributes all
      // its points.
      const long long indices = array.child("Indices").attribute("IndexCount").as_llong();
      expected.points +=
          indices > 0 ? indices : array.child("Points").attribute("PointCount").as_llong();
    }
  }
  // Passing hidden on makes a whole branch count as hidden once one node above it is.
  for (const auto& child : sceneNode.children("SceneNode")) Count(child, hidden, expected);
}

class GltfSampleTest : public ::testing::Test {
 protected:
  // Writes the sample part as XML afresh for every test, so a test may change the file at source_
  // without affecting another. The generator gets just the address of the exporter, which has to
  // stay alive until Generate has returned.
  void SetUp() override {
    const VORNDefaultVisualizationExporter exporter = SampleVisualization::MakeExporter();
    NUVXmlGeneratorVisuXML generator(&exporter);
    NUVXmlDocWriter writer;
    NUVXmlGeneratorVisuXML::SetHeaders(exporter, writer);
    writer.Initialize("Visu", true);
    writer.Generate(generator);
    ASSERT_TRUE(writer.Save(source_.c_str()).IsSuccess());
  }

  kvoxml_test::TempDir dir_;
  // Both paths are built from dir_, so they have to be declared after it: members are initialized
  // in the order of declaration.
  const std::string source_ = dir_ / "part-visualization.xml";
  const std::string glb_ = dir_ / "part-visualization.glb";
};

TEST_F(GltfSampleTest, TheExportHasTheGeometryAndPlacementsOfTheDocument) {
  ToolWarnings warnings;
  GltfExportFigures figures;
  std::string error;
  ASSERT_TRUE(ExportDocumentToGltf(source_, glb_, GltfExportOptions(), &figures, warnings, error))
      << error;
  tinygltf::Model model;
  Load(glb_, model);

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(source_.c_str()));
  const pugi::xml_node rootElement =
      document.child("Visu").child("VisuData").child("SceneGraph").child("SceneNode");
  Expected expected;
  Count(rootElement, false, expected);
  // If the sample held none of these, the comparisons below would pass by matching zero with zero.
  ASSERT_GT(expected.triangles, 0);
  ASSERT_GT(expected.segments, 0);
  ASSERT_GT(expected.points, 0);

  long long vertices = 0, indices = 0, lineIndices = 0, points = 0;
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  for (const auto& mesh : model.meshes) {
    for (const auto& primitive : mesh.primitives) {
      const auto& positions = model.accessors.at(primitive.attributes.at("POSITION"));
      const long long indexCount =
          primitive.indices >= 0 ? model.accessors.at(primitive.indices).count : 0;
      // Totals are kept by primitive mode, because Count gathers vertices and bounds from faces
      // alone, while edges and point sets have figures of their own.
      if (primitive.mode == TINYGLTF_MODE_TRIANGLES) {
        vertices += positions.count;
        indices += indexCount;
        for (int k = 0; k < 3; ++k) {
          low[k] = std::min(low[k], positions.minValues.at(k));
          high[k] = std::max(high[k], positions.maxValues.at(k));
        }
      } else if (primitive.mode == TINYGLTF_MODE_LINE) {
        lineIndices += indexCount;
      } else if (primitive.mode == TINYGLTF_MODE_POINTS) {
        points += positions.count;
      }
    }
  }
  std::vector<std::string> meshNames;
  for (const auto& mesh : model.meshes) meshNames.push_back(mesh.name);
  EXPECT_EQ(meshNames, expected.meshNames);
  EXPECT_EQ(vertices, expected.vertices);
  // A triangle takes three indices and a line segment two, since lines are written as separate
  // pairs.
  EXPECT_EQ(indices, 3 * expected.triangles);
  EXPECT_EQ(lineIndices, 2 * expected.segments);
  EXPECT_EQ(points, expected.points);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(low[k], expected.low[k]) << k;
    EXPECT_EQ(high[k], expected.high[k]) << k;
  }

  // The scene graph below the top node, in document order (the PMI group comes
  // after), with the transform of the one placed node, the hidden stock (its "T").
  std::vector<std::string> names;
  // Begins at 1 to pass over the added top node and stops once there are as many names as the
  // document has nodes, so nodes that follow the scene graph do not take part.
  for (std::size_t i = 1; i < model.nodes.size() && names.size() < expected.types.size(); ++i) {
    names.push_back(model.nodes[i].name);
  }
  EXPECT_EQ(names, expected.types);
  const pugi::xml_node t = document.select_node("//SceneNode[T]/T").node();
  ASSERT_TRUE(t);
  // A column-major matrix with no rotation: the translation sits in elements 12 to 14.
  const std::vector<double> placement = {1,
                                         0,
                                         0,
                                         0,
                                         0,
                                         1,
                                         0,
                                         0,
                                         0,
                                         0,
                                         1,
                                         0,
                                         t.attribute("X").as_double(),
                                         t.attribute("Y").as_double(),
                                         t.attribute("Z").as_double(),
                                         1};
  int moved = 0;
  for (std::size_t i = 1; i < model.nodes.size(); ++i) {
    const tinygltf::Node& node = model.nodes[i];
    // Cameras are placed at their eyes.
    if (node.matrix.empty() || node.camera >= 0) continue;
    ++moved;
    EXPECT_EQ(node.matrix, placement);
    EXPECT_TRUE(node.extras.Get("hidden").Get<bool>());
  }
  EXPECT_EQ(moved, 1);
}

// Adds "U", "V", "W" (the identity rows) and "T" to a "SceneNode" element, leaving
// out the row named missing.
void AddTransform(pugi::xml_node element, float x, float y, float z, const char* missing = "") {
  const float rows[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {x, y, z}};
  const char* names[] = {"U", "V", "W", "T"};
  // Each row goes in before the same existing child, so the rows end up in the order U, V, W, T
  // ahead of the other content. The element needs at least one child, because pugixml inserts
  // nothing before a null node.
  pugi::xml_node before = element.first_child();
  for (int row = 0; row < 4; ++row) {
    if (std::string(names[row]) == missing) continue;
    pugi::xml_node child = element.insert_child_before(names[row], before);
    child.append_attribute("X") = rows[row][0];
    child.append_attribute("Y") = rows[row][1];
    child.append_attribute("Z") = rows[row][2];
  }
}

TEST_F(GltfSampleTest, TransformsArePairedWithTheNodesTheReaderKept) {
  pugi::xml_document document;
  // The default options drop processing instructions; parse_pi keeps them, so they are still there
  // when the document is saved again.
  ASSERT_TRUE(document.load_file(source_.c_str(), pugi::parse_default | pugi::parse_pi));
  pugi::xml_node root =
      document.child("Visu").child("VisuData").child("SceneGraph").child("SceneNode");
  // The one node the sample places (the hidden stock).
  const pugi::xml_node t = document.select_node("//SceneNode[T]/T").node();
  // The stock's own placement is looked up before any transform is added, since afterwards the
  // query would match several nodes.
  const double stock[3] = {t.attribute("X").as_double(), t.attribute("Y").as_double(),
                           t.attribute("Z").as_double()};
  const pugi::xml_node geometry = root.find_child_by_attribute("SceneNode", "Type", "Geometry");
  // A node of a type the reader does not accept, before the geometry: the reader
  // skips it, and its transform must go to no other node.
  pugi::xml_node bogus = root.insert_child_before("SceneNode", geometry);
  bogus.append_attribute("Type") = "Bogus";
  AddTransform(bogus, 99, 0, 0);
  // Moves the first wireframe by 5 in y. It comes after the rejected node, so a pairing that
  // merely counted nodes would give it the wrong transform.
  AddTransform(
      geometry.find_child_by_attribute("SceneNode", "Type", "Wireframes").child("SceneNode"), 0, 5,
      0);
  // Without "W" the transform is not complete and is not applied.
  AddTransform(geometry.find_child_by_attribute("SceneNode", "Type", "Points"), 7, 7, 7, "W");
  ASSERT_TRUE(document.save_file(source_.c_str()));

  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(ExportDocumentToGltf(source_, glb_, GltfExportOptions(), nullptr, warnings, error))
      << error;
  // Skipping the unknown node must not make the export report that it could not match transforms
  // to nodes.
  for (const auto& item : warnings.items) {
    EXPECT_EQ(item.operation.find("pairing"), std::string::npos) << item.operation;
  }
  tinygltf::Model model;
  Load(glb_, model);
  std::vector<std::pair<std::string, std::vector<double>>> moved;
  for (const auto& node : model.nodes) {
    if (!node.matrix.empty() && node.camera < 0) {
      // Elements 12 to 15 are the last column, that is the translation followed by 1.
      moved.emplace_back(node.name,
                         std::vector<double>(node.matrix.begin() + 12, node.matrix.end()));
    }
  }
  // Neither the 99 of the rejected node nor the 7s of the incomplete transform may turn up
  // anywhere. The stock is found here under the name "Mesh", because nodes are named after their
  // type.
  const std::vector<std::pair<std::string, std::vector<double>>> expected = {
      {"Mesh", {stock[0], stock[1], stock[2], 1}}, {"Wireframe", {0, 5, 0, 1}}};
  EXPECT_EQ(moved, expected);
}

// The sample assembly document, as `kvoxml sample` writes it.
std::string WriteSampleAssembly(const kvoxml_test::TempDir& dir) {
  // Finds the document kind by its name and returns the first file it wrote. An empty string means
  // that there is no such kind or that writing failed, and the assembly test checks for it.
  for (const DocumentKind* kind : DocumentKinds()) {
    if (std::string(kind->Name()) != "assembly-visualization") continue;
    std::vector<std::string> written;
    ToolWarnings warnings;
    std::string error;
    if (kind->WriteSample(dir.path().string(), written, warnings, error) && !written.empty()) {
      return written.front();
    }
  }
  return std::string();
}

TEST_F(GltfSampleTest, AnAssemblyDocumentPlacesEachReferenceOnceAtEachInstance) {
  const std::string source = WriteSampleAssembly(dir_);
  ASSERT_FALSE(source.empty());
  ToolWarnings warnings;
  GltfExportFigures figures;
  std::string error;
  ASSERT_TRUE(ExportDocumentToGltf(source, glb_, GltfExportOptions(), &figures, warnings, error))
      << error;
  tinygltf::Model model;
  Load(glb_, model);

  // From the document: the instances of listed references, with their placements
  // (columns "U", "V", "W" and translation "T"), and the vertices of each reference.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(source.c_str()));
  const pugi::xml_node main = document.child("Visu").child("VisuPSData");
  // Maps each listed reference to the number of vertices its scene graph should bring, counted
  // from the XML in the same way as for a part.
  std::map<std::string, long long> verticesOf;
  for (const auto& reference : main.child("PSReferences").children("PSReference")) {
    Expected expected;
    Count(reference.child("SceneGraph").child("SceneNode"), false, expected);
    verticesOf.emplace(reference.attribute("PSReferenceName").value(), expected.vertices);
  }
  struct Placed {
    std::string name, reference;
    std::vector<double> matrix;
  };
  std::vector<Placed> placed;
  for (const auto& instance : main.child("PSInstances").children("PSInstance")) {
    const std::string reference = instance.attribute("IsAnInstanceOf").value();
    // An instance of a reference that is not in the list has no geometry to place, so no node is
    // expected for it.
    if (!verticesOf.count(reference)) continue;
    // Column c starts at element 4c. The fourth value of the first three columns stays 0, and
    // element 15 is set to 1 afterwards.
    std::vector<double> matrix(16, 0.0);
    const char* columns[] = {"U", "V", "W", "T"};
    for (int c = 0; c < 4; ++c) {
      const pugi::xml_node column = instance.child(columns[c]);
      // Values are rounded to single precision before they are widened to double. The matrices are
      // compared exactly further down, so reading them as double could change the last digits and
      // fail the test.
      matrix[c * 4 + 0] = column.attribute("X").as_float();
      matrix[c * 4 + 1] = column.attribute("Y").as_float();
      matrix[c * 4 + 2] = column.attribute("Z").as_float();
    }
    matrix[15] = 1;
    const std::vector<double> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The export leaves out identity matrices, so an empty one is expected instead.
    if (matrix == identity) matrix.clear();
    placed.push_back({instance.attribute("PSInstanceName").value(), reference, matrix});
  }
  ASSERT_GE(placed.size(), 2u);

  const tinygltf::Node& top = model.nodes.at(0);
  // The instances are expected as direct children of the top node, in document order, which is
  // what lets the loop pair them by position.
  ASSERT_EQ(top.children.size(), placed.size());
  std::map<std::string, std::set<int>> meshesOf;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(placed[i].name);
    const tinygltf::Node& node = model.nodes.at(top.children[i]);
    EXPECT_EQ(node.name, placed[i].name);
    EXPECT_EQ(node.matrix, placed[i].matrix);
    // Every mesh of the instance and below it, and its vertices.
    long long vertices = 0;
    // An instance may hold its mesh itself or have nodes below it, so the whole branch is walked
    // with a stack. The order of the visit does not matter, as the results are a set and a sum.
    std::vector<int> stack = {top.children[i]};
    while (!stack.empty()) {
      const tinygltf::Node& below = model.nodes.at(stack.back());
      stack.pop_back();
      stack.insert(stack.end(), below.children.begin(), below.children.end());
      if (below.mesh < 0) continue;
      meshesOf[placed[i].reference].insert(below.mesh);
      for (const auto& primitive : model.meshes.at(below.mesh).primitives) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES) {
          vertices += model.accessors.at(primitive.attributes.at("POSITION")).count;
        }
      }
    }
    EXPECT_EQ(vertices, verticesOf[placed[i].reference]);
  }
  // Each reference is one set of meshes, shared by all its instances and by no other.
  std::size_t meshes = 0;
  // A mesh used by two references would be counted twice and make the sum too large; a mesh that
  // no instance uses would make it too small.
  for (const auto& [reference, set] : meshesOf) meshes += set.size();
  EXPECT_EQ(meshes, model.meshes.size());
}

using kvoxml_test::CommandRun;
using kvoxml_test::Q;

TEST_F(GltfSampleTest, TheExportCommandWritesTheFileOrFailsWithStatusOne) {
  const std::string tool = Q(KVOXML_TEST_TOOL);
  const CommandRun run =
      kvoxml_test::RunShell(tool + " export " + Q(source_) + " " + Q(glb_), dir_);
  ASSERT_EQ(run.status, 0) << run.err;
  ToolWarnings warnings;
  GltfExportFigures figures;
  std::string error;
  ASSERT_TRUE(ExportDocumentToGltf(source_, dir_ / "again.glb", GltfExportOptions(), &figures,
                                   warnings, error));
  // The line printed by the command has to agree with the figures of a second export made in this
  // process, so no number of the sample is fixed here.
  EXPECT_EQ(run.out, glb_ + ": " + std::to_string(figures.vertices) + " vertices, " +
                         std::to_string(figures.triangles) + " triangles, " +
                         std::to_string(figures.segments) + " line segments, " +
                         std::to_string(figures.points) + " points, " +
                         std::to_string(figures.materials) + " materials, " +
                         std::to_string(figures.cameras) + " cameras\n");
  // Two exports of the same document have to be equal byte for byte, so nothing that varies
  // between runs may get into the file.
  EXPECT_EQ(kvoxml_test::ReadFile(glb_), kvoxml_test::ReadFile(dir_ / "again.glb"));
  tinygltf::Model model;
  Load(glb_, model);

  const std::string other = dir_ / "other.xml";
  // Well-formed XML with a foreign root element, so the refusal has to come from the kind of
  // document and not from the parser.
  kvoxml_test::WriteFile(other, "<?xml version=\"1.0\"?><Other/>");
  const std::string refused = dir_ / "refused.glb";
  // Status 1 stands for an export that failed and 2 for a wrong command line. A failed export must
  // not leave an output file either.
  const struct {
    const char* name;
    std::string arguments;
    int status;
  } cases[] = {
      {"not a visualization", "export " + Q(other) + " " + Q(refused), 1},
      {"missing input", "export " + Q(dir_ / "none.xml") + " " + Q(refused), 1},
      {"no output named", "export " + Q(source_), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun failed = kvoxml_test::RunShell(tool + " " + c.arguments, dir_);
    EXPECT_EQ(failed.status, c.status);
    EXPECT_FALSE(std::filesystem::exists(refused));
  }
}

// The validator of the glTF Transform command line, installed into the build tree
// by the test fixture; skipped when it is not there.
TEST_F(GltfSampleTest, TheValidatorFindsNoErrorInTheSampleExport) {
  const std::string validator = KVOXML_GLTF_VALIDATOR;
  if (validator.empty() || !std::filesystem::exists(validator)) {
    GTEST_SKIP() << "the glTF validator is not installed (" << validator
                 << "): npm is absent or the package could not be fetched";
  }
  std::vector<std::string> files;
  for (const bool hidden : {false, true}) {
    ToolWarnings warnings;
    std::string error;
    GltfExportOptions options;
    options.includeHidden = hidden;
    files.push_back(dir_ / (hidden ? "with-hidden.glb" : "part.glb"));
    ASSERT_TRUE(ExportDocumentToGltf(source_, files.back(), options, nullptr, warnings, error))
        << error;
  }
  // The sample part placed twice as the reference of an assembly.
  const VORNDefaultVisualizationExporter part = SampleVisualization::MakeExporter();
  std::string error;
  // Both instances refer to the part by the name it is registered under in the call to
  // ExportAssemblyToGltf. The second is moved by 20 along y.
  std::vector<GltfAssemblyInstance> instances(2);
  instances[0].name = "Housing.1";
  instances[1].name = "Housing.2";
  instances[0].reference = instances[1].reference = "Housing";
  instances[1].t[1] = 20;
  files.push_back(dir_ / "sample-assembly.glb");
  {
    ToolWarnings warnings;
    ASSERT_TRUE(
        ExportDocumentToGltf(WriteSampleAssembly(dir_), files.back(), {}, nullptr, warnings, error))
        << error;
  }
  files.push_back(dir_ / "assembly.glb");
  // The map holds just the address of part, so part has to stay alive until the export has
  // returned.
  ASSERT_TRUE(ExportAssemblyToGltf({{"Housing", &part}}, instances, "Pump", files.back(), {},
                                   nullptr, error))
      << error;

  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const CommandRun run =
        kvoxml_test::RunShell(Q(validator) + " validate --format csv " + Q(file), dir_);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Lines are "code,message,severity,pointer"; severity 0 is an error, 1 a warning.
    std::istringstream lines(run.out);
    std::string line;
    // Set by the heading line of the table. Without this check a validator that printed nothing
    // would look the same as one that found nothing.
    bool header = false;
    while (std::getline(lines, line)) {
      if (line.rfind("code,", 0) == 0) {
        header = true;
        continue;
      }
      // The line is split from its right end because a message may itself contain commas. In
      // "CODE,first, second,2,/nodes/0" the last comma starts the pointer and the one before it
      // the severity, so level becomes "2".
      const std::size_t pointer = line.rfind(',');
      // With the only comma at position 0, pointer - 1 would wrap round to npos and search the
      // whole line again, hence the separate case.
      const std::size_t severity = pointer == std::string::npos || pointer == 0
                                       ? std::string::npos
                                       : line.rfind(',', pointer - 1);
      if (severity == std::string::npos) continue;
      const std::string level = line.substr(severity + 1, pointer - severity - 1);
      // Severities from 2 upwards are accepted, so hints and information do not fail the test.
      EXPECT_TRUE(level != "0" && level != "1") << line;
    }
    EXPECT_TRUE(header) << run.out << run.err;
  }
}

}  // namespace
