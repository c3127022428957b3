/*
 * Checks how mesh bodies come out as XML: faces with vertices, normals, polygons and texture
 * coordinates, edges, and the counts on each level. The fixture builds one scene that uses each
 * polygon type; a test may still change the body, face or leaf through the kept handles before
 * WriteMode turns the scene into a document. Further tests stand on their own: what the mesh
 * setter refuses, whether floats survive the way through text, and how index arrays are taken
 * over. Expected numbers are worked out from the arrays in SetUp, so a change there reaches many
 * checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

using namespace viztest;

// A mesh with one face of four vertices and normals, a triangle polygon of ten
// indices, a strip, a fan, an edge loop with three loops, and a polygon of type 7,
// and one boundary edge.
class VizMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fills root_ and returns the node that is to carry the mesh.
    NodeHandle leaf = LeafScene(root_, L"Meshes", L"Mesh");
    body_ = VORNVisualizationMeshBodyHandle(new VORNDefaultVisualizationMeshBody());
    body_->SetDisplayName(L"Body one");
    body_->SetMechanicalID(L"B.1");
    // Type 2 is written as "Construction".
    body_->SetGeometryType(2);
    VORNVisualizationTessellationArrayHandle polygons(
        new VORNDefaultVisualizationTessellationArray());
    // Ten indices are three whole triangles and one left over, so the triangle count must round
    // down to 3.
    const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 2, 3, 0};
    const int strip[] = {0, 1, 3, 2};
    const int fan[] = {0, 1, 2};
    polygons->AddTessellationData(1, triangles, 10);
    polygons->AddTessellationData(2, strip, 4);
    polygons->AddTessellationData(3, fan, 3);
    // The loop types 2, 1 and 9 are written as OuterLoop, InnerLoop and Unknown. Their edge counts
    // of 1, 2 and 0 differ, so a mixed-up loop shows.
    VORNVisualizationPolygonLoopHandle outer(new VORNDefaultVisualizationPolygonLoop(2));
    outer->AddEdge(EdgeOf({0, 0, 0, 1, 0, 0}, {0, 1}, 1));
    VORNVisualizationPolygonLoopHandle inner(new VORNDefaultVisualizationPolygonLoop(1));
    inner->AddEdge(EdgeOf({0.25f, 0.25f, 0, 0.5f, 0.25f, 0}, {0, 1}, 2));
    inner->AddEdge(EdgeOf({0.5f, 0.25f, 0, 0.5f, 0.5f, 0}, {0, 1}, 2));
    VORNVisualizationPolygonLoopHandle odd(new VORNDefaultVisualizationPolygonLoop(9));
    // The three loops together make up one polygon, which gives five polygons in all.
    polygons->AddPolygonLoops({outer, inner, odd});
    const int other[] = {3, 2};
    // Type 7 is none of the known ones; its indices are still written, under the type Unknown.
    polygons->AddTessellationData(7, other, 2);
    face_ = VORNVisualizationMeshHandle(new VORNDefaultVisualizationMesh());
    // The last vertex and the third normal break the pattern of zeros and ones, which lets the
    // test tell them by value.
    face_->SetMeshData(PointsOf({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.5f}),
                       NormalsOf({0, 0, 1, 0, 0, 1, 0, 0.6f, 0.8f, 0, 0, -1}), polygons, {});
    face_->SetPID(L"F.1");
    face_->SetEntityID(
        VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"MF.1")));
    // Set b has three coordinate pairs and a has one. They are added against the order of their
    // names, to show that the output is sorted.
    face_->SetTextureUVSet(L"b", {0, 0, 1, 0, 1, 1});
    face_->SetTextureUVSet(L"a", {0.5f, 0.5f});
    body_->AddFace(face_);
    body_->AddEdge(EdgeOf({0, 0, 0, 0, 1, 0}, {0, 1}, 1));
    leaf->SetVisualizationMeshBody(body_);
    // Kept for the test that attaches attributes to the face through its node.
    leaf_ = leaf;
  }

  // The data is built from root_ at this point, so changes made to the scene beforehand are
  // included.
  void WriteMode(int mode, Written& out) { Write(DataOver(root_), mode, out); }

  NodeHandle root_, leaf_;
  VORNVisualizationMeshBodyHandle body_;
  VORNVisualizationMeshHandle face_;
};

// Mode 3 is the full output, and this walks it from the body down to single indices.
TEST_F(VizMeshTest, ModeThreeWritesEveryElementAndCount) {
  Written out;
  WriteMode(3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS) << out.text;
  const pugi::xml_node mesh = Find(out.main, "Mesh");
  EXPECT_EQ(AttributeNames(mesh),
            "DisplayName MechanicalID GeometryType MeshFaceCount MeshEdgeCount");
  EXPECT_STREQ(mesh.attribute("DisplayName").value(), "Body one");
  EXPECT_STREQ(mesh.attribute("GeometryType").value(), "Construction");
  EXPECT_STREQ(mesh.attribute("MeshFaceCount").value(), "1");
  EXPECT_STREQ(mesh.attribute("MeshEdgeCount").value(), "1");
  EXPECT_EQ(ChildNames(mesh), "Faces Edges");
  EXPECT_STREQ(mesh.child("Faces").attribute("MeshFaceCount").value(), "1");
  EXPECT_STREQ(mesh.child("Edges").attribute("MeshEdgeCount").value(), "1");

  const pugi::xml_node face = mesh.child("Faces").child("Face");
  EXPECT_EQ(AttributeNames(face),
            "Index ID MechanicalID VertexCount NormalsCount PolygonCount TextureUVCount");
  EXPECT_STREQ(face.attribute("ID").value(), "F.1");
  EXPECT_STREQ(face.attribute("MechanicalID").value(), "MF.1");
  EXPECT_STREQ(face.attribute("VertexCount").value(), "4");
  EXPECT_STREQ(face.attribute("NormalsCount").value(), "4");
  // Counts polygon records, not triangles: the triangle list with its ten indices is one of the
  // five.
  EXPECT_STREQ(face.attribute("PolygonCount").value(), "5");
  // The texture sets in ascending order of name; the face keeps the last count.
  EXPECT_STREQ(face.attribute("TextureUVCount").value(), "3");
  EXPECT_EQ(ChildNames(face), "Vertices Normals Polygons TextureUVs TextureUVs");

  const pugi::xml_node vertices = face.child("Vertices");
  EXPECT_STREQ(vertices.attribute("VertexCount").value(), "4");
  int i = 0;
  for (const pugi::xml_node& v : vertices.children("Vertex")) {
    EXPECT_EQ(AttributeNames(v), "Index X Y Z");
    EXPECT_EQ(v.attribute("Index").as_int(), i++);
  }
  // Needed because the loop would pass silently if there were no vertex elements at all.
  EXPECT_EQ(i, 4);
  EXPECT_STREQ(vertices.last_child().attribute("Z").value(), "0.5");
  // Two steps from the first normal reach the third, which has Index 2 and holds 0, 0.6, 0.8.
  const pugi::xml_node normal = face.child("Normals").child("Normal").next_sibling().next_sibling();
  EXPECT_EQ(AttributeNames(normal), "Index NX NY NZ");
  EXPECT_STREQ(normal.attribute("Index").value(), "2");
  EXPECT_STREQ(normal.attribute("NY").value(), "0.6000000238418579");  // 0.6f widened

  const pugi::xml_node polygons = face.child("Polygons");
  EXPECT_EQ(AttributeNames(polygons),
            "PolygonCount TriStripCount TriFanCount TriangleCount EdgeLoopCount UnknownCount");
  // In the order of the attribute names checked above. The triangle count is 10 / 3 = 3, while
  // each other number counts polygons.
  const char* counts[] = {"5", "1", "1", "3", "1", "1"};
  int c = 0;
  for (const pugi::xml_attribute& a : polygons.attributes()) EXPECT_STREQ(a.value(), counts[c++]);
  const char* types[] = {"Triangle", "TriStrip", "TriFan", "EdgeLoop", "Unknown"};
  // Just the edge loop polygon has loops in place of indices; the types follow the order in which
  // SetUp added them.
  const char* children[] = {"Indices", "Indices", "Indices", "PolygonLoops", "Indices"};
  i = 0;
  for (const pugi::xml_node& p : polygons.children("Polygon")) {
    EXPECT_EQ(AttributeNames(p), "Index Type");
    EXPECT_EQ(p.attribute("Index").as_int(), i);
    EXPECT_STREQ(p.attribute("Type").value(), types[i]);
    EXPECT_EQ(ChildNames(p), children[i]);
    ++i;
  }
  const pugi::xml_node indices = polygons.child("Polygon").child("Indices");
  EXPECT_STREQ(indices.attribute("IndexCount").value(), "10");
  // Four steps from the first index reach the fifth. Its Index, 4, is the position in the list and
  // its PolygonIndex, 2, is the value stored there.
  const pugi::xml_node fifth =
      indices.child("Index").next_sibling().next_sibling().next_sibling().next_sibling();
  EXPECT_EQ(AttributeNames(fifth), "Index PolygonIndex");
  EXPECT_STREQ(fifth.attribute("Index").value(), "4");
  EXPECT_STREQ(fifth.attribute("PolygonIndex").value(), "2");

  const pugi::xml_node uvA = face.child("TextureUVs");
  EXPECT_EQ(AttributeNames(uvA), "TextureUVCount TextureUVsetName");
  EXPECT_STREQ(uvA.attribute("TextureUVsetName").value(), "a");
  EXPECT_STREQ(uvA.attribute("TextureUVCount").value(), "1");
  EXPECT_EQ(AttributeNames(uvA.child("TextureUV")), "Index U V");
  EXPECT_STREQ(uvA.child("TextureUV").attribute("U").value(), "0.5");
  EXPECT_STREQ(uvA.next_sibling().attribute("TextureUVsetName").value(), "b");
}

// Follows the edge loop polygon further down, to its loops and their edges.
TEST_F(VizMeshTest, EdgeLoopPolygonWritesItsLoopsWithTheirEdges) {
  Written out;
  WriteMode(3, out);
  const pugi::xml_node loops = Find(out.main, "PolygonLoops");
  EXPECT_EQ(AttributeNames(loops), "PolygonLoopCount UnknownCount InnerLoopCount OuterLoopCount");
  EXPECT_STREQ(loops.attribute("PolygonLoopCount").value(), "3");
  EXPECT_STREQ(loops.attribute("UnknownCount").value(), "1");
  EXPECT_STREQ(loops.attribute("InnerLoopCount").value(), "1");
  EXPECT_STREQ(loops.attribute("OuterLoopCount").value(), "1");
  const char* types[] = {"OuterLoop", "InnerLoop", "Unknown"};
  const char* edgeCounts[] = {"1", "2", "0"};
  int i = 0;
  for (const pugi::xml_node& loop : loops.children("PolygonLoop")) {
    EXPECT_EQ(AttributeNames(loop), "Index Type PolygonLoopEdgeCount");
    EXPECT_EQ(loop.attribute("Index").as_int(), i);
    EXPECT_STREQ(loop.attribute("Type").value(), types[i]);
    EXPECT_STREQ(loop.attribute("PolygonLoopEdgeCount").value(), edgeCounts[i]);
    // The count is repeated on the Edges element, which is there with "0" even for the loop
    // without edges.
    EXPECT_STREQ(loop.child("Edges").attribute("PolygonLoopEdgeCount").value(), edgeCounts[i]);
    ++i;
  }
  const pugi::xml_node innerEdges = loops.child("PolygonLoop").next_sibling().child("Edges");
  // Both inner edges were built with 2 as their last argument and are counted as line loops.
  EXPECT_STREQ(innerEdges.attribute("LineLoopCount").value(), "2");
  EXPECT_EQ(ChildNames(innerEdges), "Edge Edge");
}

// Mode 0 keeps faces and edges with their counts but drops the arrays; mode 2 keeps only the
// attributes of the mesh itself.
TEST_F(VizMeshTest, ModesZeroAndTwoWriteStructureAndCountsButNoBulkData) {
  Written zero;
  WriteMode(0, zero);
  const pugi::xml_node mesh = Find(zero.main, "Mesh");
  EXPECT_EQ(ChildNames(mesh), "Faces Edges");
  const pugi::xml_node face = mesh.child("Faces").child("Face");
  // The same attributes as in mode 3 except Index, which mode 0 leaves out.
  EXPECT_EQ(AttributeNames(face),
            "ID MechanicalID VertexCount NormalsCount PolygonCount TextureUVCount");
  EXPECT_STREQ(face.attribute("PolygonCount").value(), "5");
  EXPECT_EQ(ChildNames(face), "TextureUVs TextureUVs");
  // The texture sets keep their element with name and count, but the coordinates are gone.
  EXPECT_EQ(ChildNames(face.child("TextureUVs")), "");
  EXPECT_EQ(AttributeNames(face.child("TextureUVs")), "TextureUVCount TextureUVsetName");

  Written two;
  WriteMode(2, two);
  const pugi::xml_node mesh2 = Find(two.main, "Mesh");
  EXPECT_EQ(AttributeNames(mesh2),
            "DisplayName MechanicalID GeometryType MeshFaceCount MeshEdgeCount");
  EXPECT_STREQ(mesh2.attribute("MeshFaceCount").value(), "1");
  EXPECT_STREQ(mesh2.attribute("MeshEdgeCount").value(), "1");
  EXPECT_EQ(ChildNames(mesh2), "");
}

// Adds a second face that never got mesh data. It is still written, with zero counts, but the
// document reports a failure.
TEST_F(VizMeshTest, EmptyArraysAreReportedAndCountedAsZero) {
  VORNVisualizationMeshHandle empty(new VORNDefaultVisualizationMesh());
  // A set without coordinates gives count 0 and no element of its own.
  empty->SetTextureUVSet(L"none", {});
  body_->AddFace(empty);
  Written out;
  WriteMode(3, out);
  // The empty face was added last, so it is the last child.
  const pugi::xml_node face = Find(out.main, "Faces").last_child();
  EXPECT_EQ(ChildNames(face), "");
  // ID and MechanicalID are missing because they were never set, whereas the counts are written
  // even when they are 0.
  EXPECT_EQ(AttributeNames(face), "Index VertexCount NormalsCount PolygonCount TextureUVCount");
  for (const char* name : {"VertexCount", "NormalsCount", "PolygonCount", "TextureUVCount"}) {
    EXPECT_STREQ(face.attribute(name).value(), "0") << name;
  }
  EXPECT_STREQ(Find(out.main, "Faces").attribute("MeshFaceCount").value(), "2");
  EXPECT_EQ(out.result, VORN_NULL_ARGUMENT);
}

// The writer fails a document on a face without vertices, normals or polygons
// (above), so the setter refuses such a face up front and leaves it unchanged.
TEST(VizMeshDataTest, TheSetterRefusesWhatTheWriterCannotWrite) {
  using Tessellation = VORNVisualizationTessellationArrayHandle;
  const auto points = PointsOf({0, 0, 0, 1, 0, 0, 0, 1, 0});
  const auto normals = NormalsOf({0, 0, 1, 0, 0, 1, 0, 0, 1});
  // Holds no polygons, and the complete case still succeeds: the setter asks for a tessellation
  // object, not for polygons in it.
  const auto polygons = VORNMakeHeld<VORNDefaultVisualizationTessellationArray>();
  const struct {
    const char* name;
    VORNVisualizationPointsArrayHandle points;
    VORNVisualizationNormalsArrayHandle normals;
    Tessellation tessellation;
    VORNResult result;
  } cases[] = {
      {"complete", points, normals, polygons, VORN_SUCCESS},
      {"no points", {}, normals, polygons, VORN_NULL_ARGUMENT},
      {"no point in the array", PointsOf({}), normals, polygons, VORN_NULL_ARGUMENT},
      {"no normals", points, {}, polygons, VORN_NULL_ARGUMENT},
      {"no normal in the array", points, NormalsOf({}), polygons, VORN_NULL_ARGUMENT},
      {"no tessellation", points, normals, Tessellation(), VORN_NULL_ARGUMENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new face for each case, so a refused call must leave both arrays null.
    const auto face = VORNMakeHeld<VORNDefaultVisualizationMesh>();
    EXPECT_EQ(face->SetMeshData(c.points, c.normals, c.tessellation, {}), c.result);
    const bool set = c.result == VORN_SUCCESS;
    // Compares addresses: the face keeps the very arrays it was given, not copies.
    EXPECT_EQ(face->GetPoints().GetImpl(), set ? c.points.GetImpl() : nullptr);
    EXPECT_EQ(face->GetNormals().GetImpl(), set ? c.normals.GetImpl() : nullptr);
  }
}

TEST_F(VizMeshTest, FaceColourIsWrittenOnceWithTheNodeAttributes) {
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(65535, 0, 128);
  color->SetAlpha(7);
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(color);
  attributes->SetHidden(VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(true)));
  // The cast is unchecked, so the leaf must really be a node of this class. The attributes hang on
  // the node and are tied to the face there; the face itself stays as it was.
  static_cast<VORNDefaultVisualizationSceneGraphNode*>(leaf_.GetImpl())
      ->SetFaceAttributes(face_, attributes);
  Written out;
  WriteMode(3, out);
  const pugi::xml_node face = Find(out.main, "Face");
  // The colour stands between the identifiers and the counts. All names are compared, so a colour
  // written twice would fail here.
  EXPECT_EQ(AttributeNames(face),
            "Index ID MechanicalID Red Green Blue Alpha IsHidden VertexCount NormalsCount "
            "PolygonCount TextureUVCount");
  EXPECT_STREQ(face.attribute("Red").value(), "65535");
  EXPECT_STREQ(face.attribute("Green").value(), "0");
  EXPECT_STREQ(face.attribute("Blue").value(), "128");
  EXPECT_STREQ(face.attribute("Alpha").value(), "7");
  EXPECT_STREQ(face.attribute("IsHidden").value(), "true");
  pugi::xml_document reparsed;
  EXPECT_TRUE(reparsed.load_string(out.text.c_str()));
}

// Written text must give back the same bits, also at the limits: the smallest denormal, the
// largest values of both signs and negative zero.
TEST(VizMeshFloatTest, EveryFloatReadsBackBitExact) {
  const float values[] = {0.1f,
                          -1.0f / 3.0f,
                          3.14159274f,
                          1e-30f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          123456.789f,
                          -0.0f};
  std::vector<float> xyz;
  // Each value gives three floats, so nine values make 27. Halving the smallest denormal rounds to
  // zero, which adds another edge case.
  for (float v : values) xyz.insert(xyz.end(), {v, -v, v * 0.5f});
  NodeHandle root;
  NodeHandle leaf = LeafScene(root, L"Meshes", L"Mesh");
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  // The tessellation may be empty but not absent, since the setter refuses a missing one.
  ASSERT_TRUE(face->SetMeshData(PointsOf(xyz), NormalsOf(xyz),
                                VORNMakeHeld<VORNDefaultVisualizationTessellationArray>(), {})
                  .IsSuccess());
  body->AddFace(face);
  leaf->SetVisualizationMeshBody(body);
  Written out;
  Write(DataOver(root), 3, out);
  const char* const names[2][3] = {{"X", "Y", "Z"}, {"NX", "NY", "NZ"}};
  const char* const items[2] = {"Vertex", "Normal"};
  for (int kind = 0; kind < 2; ++kind) {
    std::size_t k = 0;
    for (pugi::xml_node item = Find(out.main, items[kind]); item;
         item = item.next_sibling(items[kind])) {
      for (const char* name : names[kind]) {
        float read = 0;
        ASSERT_TRUE(NUVNumberText::Parse(item.attribute(name).value(), read));
        // Compared by bytes, because == takes -0.0 and 0.0 as equal and would hide a lost sign.
        EXPECT_EQ(std::memcmp(&read, &xyz[k], sizeof(float)), 0)
            << items[kind] << " " << name << " " << item.attribute(name).value();
        ++k;
      }
    }
    // Proves that all 27 floats were visited, and not just those of the items that happened to be
    // found.
    EXPECT_EQ(k, xyz.size());
  }
}

// Indices handed over by a reader are the tessellation's own when they come first,
// and appended as copied ones are when they come after.
TEST(VizTessellationTest, IndicesHandedOverKeepEveryPolygonApart) {
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  std::vector<int> first = {0, 1, 2, 2, 1, 3};
  // Noted before the move, since the vector gives its buffer away. Finding the same address later
  // proves that nothing was copied.
  const int* const storage = first.data();
  ASSERT_EQ(polygons->AddTessellationData(1, std::move(first)), VORN_SUCCESS);
  EXPECT_TRUE(first.empty());
  // Taken over, not copied.
  const int* taken = nullptr;
  // Read before anything else is added, as appending may move the storage.
  polygons->GetIndices(0, taken);
  EXPECT_EQ(taken, storage);
  const int strip[] = {4, 5, 6, 7};
  ASSERT_EQ(polygons->AddTessellationData(2, strip, 4), VORN_SUCCESS);
  std::vector<int> fan = {8, 9, 10};
  ASSERT_EQ(polygons->AddTessellationData(3, std::move(fan)), VORN_SUCCESS);
  // The second vector is emptied too, although its indices are appended and not taken over as a
  // buffer.
  EXPECT_TRUE(fan.empty());
  // An empty vector still makes a polygon, the fourth, with no indices.
  ASSERT_EQ(polygons->AddTessellationData(1, std::vector<int>()), VORN_SUCCESS);

  const std::vector<std::vector<int>> expected = {{0, 1, 2, 2, 1, 3}, {4, 5, 6, 7}, {8, 9, 10}, {}};
  ASSERT_EQ(polygons->GetPolygonCount(), 4);
  for (int p = 0; p < 4; ++p) {
    const int* indices = nullptr;
    const int n = polygons->GetIndices(p, indices);
    // With no indices the pointer may be null, so it is not used unless n is above 0.
    EXPECT_EQ(n > 0 ? std::vector<int>(indices, indices + n) : std::vector<int>(), expected[p]);
    // The formats were added as 1, 2, 3, 1, so p + 1 fits all but the last.
    EXPECT_EQ(polygons->GetFormat(p), p == 3 ? 1 : p + 1);
  }
}

}  // namespace
