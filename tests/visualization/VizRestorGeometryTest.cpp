/*
 * Restores small XML documents, put together as strings, into a fresh exporter and checks the
 * faces, edges and point sets that come out. The string helpers nest from the inside out:
 * vertices, normals and polygons make a face, faces and edges make a mesh, and a support function
 * wraps that in a whole document for Restore. Leaf and MeshBodyOf then lead from the exporter to
 * the restored body. Broken input is mostly expected to cost just the face, edge or point array
 * that holds it, so those tests still demand VORN_SUCCESS from Restore. The last two tests need no
 * document scene and call the coordinate and plane readers directly through CoordinateReader.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/visualization/VizRestorTestSupport.h"

namespace {

using namespace vizrestor;

// Vertex i sits at (i, 0.5, -1), so its X value tells which vertex landed in a slot. A non-empty
// countText replaces just the declared VertexCount; the number of items still follows count.
std::string Vertices(int count, const std::string& countText = "") {
  std::string text =
      "<Vertices VertexCount=\"" + (countText.empty() ? std::to_string(count) : countText) + "\">";
  for (int i = 0; i < count; ++i) {
    text += "<Vertex Index=\"" + std::to_string(i) + "\" X=\"" + std::to_string(i) +
            "\" Y=\"0.5\" Z=\"-1\"/>";
  }
  return text + "</Vertices>";
}

// The normals all point along +Z, and the declared count matches the number of items.
std::string Normals(int count) {
  std::string text = "<Normals NormalsCount=\"" + std::to_string(count) + "\">";
  for (int i = 0; i < count; ++i) {
    text += "<Normal Index=\"" + std::to_string(i) + "\" NX=\"0\" NY=\"0\" NZ=\"1\"/>";
  }
  return text + "</Normals>";
}

// A polygon of the type with one "Index" item per value.
std::string Polygon(const std::string& type, const std::vector<int>& values) {
  std::string text = "<Polygon Type=\"" + type + "\"><Indices IndexCount=\"" +
                     std::to_string(values.size()) + "\">";
  // "Index" is the position in the polygon's array and "PolygonIndex" the vertex it refers to;
  // positions run from 0 without gaps, so the values come back in the order given.
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += "<Index Index=\"" + std::to_string(i) + "\" PolygonIndex=\"" +
            std::to_string(values[i]) + "\"/>";
  }
  return text + "</Indices></Polygon>";
}

// The edges string is placed after the closing "Faces" tag and has to bring its own "Edges"
// element. With an empty faces string the mesh still holds an empty "Faces" element.
std::string Mesh(const std::string& faces, const std::string& attributes = "",
                 const std::string& edges = "") {
  return "<Mesh " + attributes + "><Faces>" + faces + "</Faces>" + edges + "</Mesh>";
}

// A face with four vertices and normals and one triangle polygon.
std::string Face(const std::string& id, const std::string& polygons = "") {
  // Four vertices make 0 to 3 the valid polygon indices, a limit the polygon index test relies on.
  return "<Face ID=\"" + id + "\">" + Vertices(4) + Normals(4) + "<Polygons>" +
         (polygons.empty() ? Polygon("Triangle", {0, 1, 2}) : polygons) + "</Polygons></Face>";
}

// Gives an empty handle when the exporter has no leaf, so a test can assert on the body instead of
// failing inside this helper.
VORNVisualizationMeshBodyHandle MeshBodyOf(const VORNDefaultVisualizationExporter& exporter) {
  const auto leaf = Leaf(exporter);
  return leaf ? leaf->GetVisualizationMeshBody() : VORNVisualizationMeshBodyHandle();
}

// The body must not be empty, as it is dereferenced at once. The result of GetPID is not looked
// at: a face without an ID still adds an entry, so the list keeps the number and order of the
// faces.
std::vector<std::wstring> FaceIDs(const VORNVisualizationMeshBodyHandle& body) {
  std::vector<std::wstring> ids;
  for (const auto& face : body->GetFaces()) {
    VORNString id;
    face->GetPID(id);
    ids.push_back(id.GetText());
  }
  return ids;
}

TEST(VizRestorGeometryTest, FaceWithItsArraysIdentifiersAndColour) {
  const std::string face =
      "<Face Index=\"0\" ID=\"Face.1\" MechanicalID=\"MFace.1\" Red=\"65535\" Green=\"0\" "
      "Blue=\"128\" Alpha=\"40000\" VertexCount=\"4\">" +
      Vertices(4) + Normals(4) + "<Polygons>" + Polygon("Triangle", {0, 1, 2, 0, 2, 3}) +
      Polygon("TriStrip", {0, 1, 3, 2}) + Polygon("TriFan", {3, 2, 1}) +
      Polygon("Unknown", {0, 2}) + "<Polygon Type=\"EdgeLoop\"><PolygonLoops/></Polygon><Polygon>" +
      "<Indices><Index Index=\"0\" PolygonIndex=\"1\"/></Indices></Polygon></Polygons></Face>";
  // The exporter owns the restored scene for the test, so it is declared outside the Restore call
  // and stays alive while the body and face are examined.
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(
      Restore(MeshDocument(Mesh(face, "DisplayName=\"Body\" GeometryType=\"FTACG\"")), &exporter),
      VORN_SUCCESS);
  const auto body = MeshBodyOf(exporter);
  ASSERT_TRUE(body);
  VORNString name;
  int type = 0;
  EXPECT_TRUE(body->GetDisplayName(name));
  EXPECT_EQ(name, VORNString(L"Body"));
  EXPECT_TRUE(body->GetGeometryType(type));
  // "FTACG" is expected as geometry type 3; BodyGeometryTypes covers the other values.
  EXPECT_EQ(type, 3);
  ASSERT_EQ(body->GetFaces().size(), 1u);
  const auto& mesh = body->GetFaces()[0];

  ASSERT_TRUE(mesh->GetPoints());
  // Four vertices of three floats give 12 values in the order x, y, z. Vertex 2, for example,
  // takes offsets 6 to 8 with 2, 0.5, -1. The assertion above keeps a missing array from being
  // dereferenced.
  const std::vector<float> points(mesh->GetPoints()->GetData(), mesh->GetPoints()->GetData() + 12);
  EXPECT_EQ(points, (std::vector<float>{0, 0.5f, -1, 1, 0.5f, -1, 2, 0.5f, -1, 3, 0.5f, -1}));
  ASSERT_TRUE(mesh->GetNormals());
  ASSERT_EQ(mesh->GetNormals()->GetNormalCount(), 4);
  // Offset 11 is 3 * 3 + 2, the NZ component of the fourth and last normal.
  EXPECT_EQ(mesh->GetNormals()->GetData()[11], 1.0f);

  // Edge-loop polygons carry no indices and add nothing; a polygon without "Type"
  // has format 0.
  const auto& tessellation = mesh->GetTessellation();
  ASSERT_TRUE(tessellation);
  // Six polygons were written and five are expected. The count is asserted because the loop below
  // asks for polygons 0 to 4.
  ASSERT_EQ(tessellation->GetPolygonCount(), 5);
  // Pairs of format and indices in document order: "Triangle" is 1, "TriStrip" 2, "TriFan" 3 and
  // "Unknown" 0. Strips and fans keep their indices as written and are not split into separate
  // triangles.
  const std::vector<std::pair<int, std::vector<int>>> expected = {
      {1, {0, 1, 2, 0, 2, 3}}, {2, {0, 1, 3, 2}}, {3, {3, 2, 1}}, {0, {0, 2}}, {0, {1}}};
  for (int p = 0; p < 5; ++p) {
    const int* indices = nullptr;
    // GetIndices points its second argument at the polygon's indices and returns how many there
    // are, so the pointer and n together give the range compared below.
    const int n = tessellation->GetIndices(p, indices);
    EXPECT_EQ(tessellation->GetFormat(p), expected[p].first) << p;
    EXPECT_EQ(std::vector<int>(indices, indices + n), expected[p].second) << p;
  }

  VORNString id;
  EXPECT_TRUE(mesh->GetPID(id));
  EXPECT_EQ(id, VORNString(L"Face.1"));
  ASSERT_TRUE(mesh->GetEntityID());
  // "ID" and "MechanicalID" end up in different places: the first is read back through GetPID, the
  // second through the face's entity ID.
  EXPECT_EQ(mesh->GetEntityID()->GetStringEntityID(), VORNString(L"MFace.1"));

  // The colour goes to the mesh node's attributes of that face.
  const auto attributes = Leaf(exporter)->GetFaceAttributes(mesh.GetImpl());
  // Attributes are looked up by the face's implementation object, so the lookup needs the very
  // face held by the restored body.
  ASSERT_TRUE(attributes && attributes->GetColor());
  unsigned short r = 0, g = 0, b = 0, a = 0;
  EXPECT_TRUE(attributes->GetColor()->GetRGBColor(r, g, b));
  EXPECT_TRUE(attributes->GetColor()->GetAlpha(a));
  // Listing the channels as ints lets one comparison cover all four and print them together when
  // it fails.
  EXPECT_EQ(std::vector<int>({r, g, b, a}), std::vector<int>({65535, 0, 128, 40000}));
}

// The names are matched with regard to case: "Construction" gives 2, while "construction" falls
// back to 1, the same value as a missing attribute or "Body".
TEST(VizRestorGeometryTest, BodyGeometryTypes) {
  const std::pair<const char*, int> cases[] = {
      {"", 1},
      {"GeometryType=\"Body\"", 1},
      {"GeometryType=\"Construction\"", 2},
      {"GeometryType=\"FTACG\"", 3},
      {"GeometryType=\"construction\"", 1},
  };
  for (const auto& [attributes, type] : cases) {
    VORNDefaultVisualizationExporter exporter;
    // A mesh without faces is enough here, since the body is created and typed even when its
    // "Faces" element is empty.
    ASSERT_EQ(Restore(MeshDocument(Mesh("", attributes)), &exporter), VORN_SUCCESS);
    const auto body = MeshBodyOf(exporter);
    ASSERT_TRUE(body) << attributes;
    int read = 0;
    EXPECT_TRUE(body->GetGeometryType(read));
    EXPECT_EQ(read, type) << attributes;
    VORNString name;
    // None of the cases writes a DisplayName, and the body must report that as missing instead of
    // returning an empty name as if it were set.
    EXPECT_FALSE(body->GetDisplayName(name));
  }
}

// Face a has vertices and normals but no "Polygons" element, b has no vertices and c has nothing
// at all. They stay in the body with their IDs, but a face gets its points, normals and
// tessellation together or not at all: even a, with two complete arrays, hands on none of them.
TEST(VizRestorGeometryTest, FaceLackingAnArrayGetsNoMeshData) {
  const std::string faces = "<Face ID=\"a\">" + Vertices(4) + Normals(4) + "</Face>" +
                            "<Face ID=\"b\">" + Normals(4) + "<Polygons/></Face>" +
                            "<Face ID=\"c\"/>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(MeshDocument(Mesh(faces)), &exporter), VORN_SUCCESS);
  const auto body = MeshBodyOf(exporter);
  ASSERT_EQ(FaceIDs(body), (std::vector<std::wstring>{L"a", L"b", L"c"}));
  for (const auto& face : body->GetFaces()) {
    EXPECT_FALSE(face->GetPoints());
    EXPECT_FALSE(face->GetNormals());
    EXPECT_FALSE(face->GetTessellation());
  }
}

// An array that is present but broken is treated more strictly than one that is absent: the second
// vertex has no Z, so the whole face goes. The neighbours on both sides show that faces before and
// after it survive in order.
TEST(VizRestorGeometryTest, AVertexLackingZDropsItsFaceOnly) {
  const std::string broken =
      "<Face ID=\"broken\"><Vertices VertexCount=\"2\"><Vertex Index=\"0\" X=\"1\" Y=\"2\" "
      "Z=\"3\"/><Vertex Index=\"1\" X=\"1\" Y=\"2\"/></Vertices>" +
      Normals(2) + "</Face>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(MeshDocument(Mesh(Face("first") + broken + Face("last"))), &exporter),
            VORN_SUCCESS);
  EXPECT_EQ(FaceIDs(MeshBodyOf(exporter)), (std::vector<std::wstring>{L"first", L"last"}));
}

// Hostile counts and indices of the vertex list: the face is kept with the
// number of vertices given, or left out.
TEST(VizRestorGeometryTest, VertexCountsAndItemIndices) {
  struct Case {
    const char* name;
    std::string vertices;
    int kept;  // vertex count of the kept face, -1 when the face is left out
  };
  // Two good vertices shared by most cases, so that what differs between those cases is the
  // declared count or the extra items around them.
  const std::string two =
      "<Vertex Index=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/>"
      "<Vertex Index=\"1\" X=\"1\" Y=\"1\" Z=\"1\"/>";
  // A declared count that is missing, negative, unreadable or too low gives way to the number of
  // items: "1" with two items still yields 2 points. A count above the items fails the array. In
  // the case with items lacking a readable index, the expected 4 is the number of "Vertex"
  // elements, the two passed over included. Index 3 fails because even the three items present
  // allow no position above 2.
  const Case cases[] = {
      {"exact", "<Vertices VertexCount=\"2\">" + two + "</Vertices>", 2},
      {"missing count", "<Vertices>" + two + "</Vertices>", 2},
      {"negative count", "<Vertices VertexCount=\"-5\">" + two + "</Vertices>", 2},
      {"unreadable count", "<Vertices VertexCount=\"2x\">" + two + "</Vertices>", 2},
      {"count below the items", "<Vertices VertexCount=\"1\">" + two + "</Vertices>", 2},
      // A count never makes up the points the file does not hold: the array fails.
      {"count above the items", "<Vertices VertexCount=\"5\">" + two + "</Vertices>", -1},
      {"huge count", "<Vertices VertexCount=\"2147483647\">" + two + "</Vertices>", -1},
      {"index past the array",
       "<Vertices VertexCount=\"2\"><Vertex Index=\"3\" X=\"0\" Y=\"0\" Z=\"0\"/>" + two +
           "</Vertices>",
       -1},
      {"negative index",
       "<Vertices><Vertex Index=\"-1\" X=\"0\" Y=\"0\" Z=\"0\"/>" + two + "</Vertices>", -1},
      {"items without a readable index are passed over",
       "<Vertices VertexCount=\"2\"><Vertex X=\"9\" Y=\"9\" Z=\"9\"/><Vertex Index=\"one\" "
       "X=\"9\" Y=\"9\" Z=\"9\"/>" +
           two + "</Vertices>",
       4},
      {"unreadable component",
       "<Vertices><Vertex Index=\"0\" X=\"0\" Y=\"0,5\" Z=\"0\"/></Vertices>", -1},
  };
  for (const Case& c : cases) {
    // The polygon refers to vertices 0 and 1 alone, so in the cases that are kept it is valid and
    // the outcome depends on the vertex list. One normal is enough: the number of normals does not
    // have to match the number of vertices.
    const std::string face = "<Face ID=\"f\">" + c.vertices + Normals(1) + "<Polygons>" +
                             Polygon("Triangle", {0, 1, 0}) + "</Polygons></Face>";
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(Restore(MeshDocument(Mesh(face)), &exporter), VORN_SUCCESS) << c.name;
    const auto body = MeshBodyOf(exporter);
    // Restore still succeeds and the body exists; just its face list is empty. The loop moves on
    // here because the checks below access the first face.
    if (c.kept < 0) {
      EXPECT_TRUE(body->GetFaces().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(body->GetFaces().size(), 1u) << c.name;
    ASSERT_TRUE(body->GetFaces()[0]->GetPoints()) << c.name;
    EXPECT_EQ(body->GetFaces()[0]->GetPoints()->GetPointCount(), c.kept) << c.name;
  }
}

// Items land at the position their "Index" names; slots no item fills keep the
// largest finite float.
TEST(VizRestorGeometryTest, VertexArraysHoldTheItemsAtTheirIndices) {
  // The item for position 1 comes first in the text. Storing in document order would give 1, 2, 3,
  // 4, 5, 6, whereas the expected 4, 5, 6, 1, 2, 3 follows the "Index" values.
  const std::string items =
      "<Vertex Index=\"1\" X=\"1\" Y=\"2\" Z=\"3\"/>"
      "<Vertex Index=\"0\" X=\"4\" Y=\"5\" Z=\"6\"/>";
  struct Case {
    std::string count;
    std::vector<float> points;
  };
  // No count, the exact count and a negative count must lead to the same array. The empty string
  // leaves just a space in the opening tag, which XML allows.
  const Case cases[] = {
      {"", {4, 5, 6, 1, 2, 3}},
      {"VertexCount=\"2\"", {4, 5, 6, 1, 2, 3}},
      {"VertexCount=\"-1\"", {4, 5, 6, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    // This face has no "ID", which does not stop it from being kept with its mesh data.
    const std::string face = "<Face><Vertices " + c.count + ">" + items + "</Vertices>" +
                             Normals(1) + "<Polygons>" + Polygon("Triangle", {1, 0, 1}) +
                             "</Polygons></Face>";
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(Restore(MeshDocument(Mesh(face)), &exporter), VORN_SUCCESS) << c.count;
    const auto body = MeshBodyOf(exporter);
    ASSERT_EQ(body->GetFaces().size(), 1u) << c.count;
    const auto& points = body->GetFaces()[0]->GetPoints();
    ASSERT_TRUE(points) << c.count;
    // The length is taken from GetPointCount, so an array with too many or too few points shows up
    // as a different vector and not just as different values.
    EXPECT_EQ(
        std::vector<float>(points->GetData(), points->GetData() + 3 * points->GetPointCount()),
        c.points)
        << c.count;
  }
}

// Restores a doubtful face followed by a good one. The good face has to appear in every case,
// which shows that dropping a face does not end the reading of the list.
TEST(VizRestorGeometryTest, PolygonIndicesMissingOrOutsideTheVerticesDropTheFace) {
  struct Case {
    const char* name;
    std::string indices;
    bool kept;
  };
  // With four vertices, index 3 is the last valid one and 4 the first to fail. The values are
  // checked, and so are the positions: "IndexCount" 2 with a single item leaves position 1
  // unfilled, and position 2 lies outside an array of two items. The largest 32-bit int,
  // 2147483647, is refused as well, although it is a readable number.
  const Case cases[] = {
      {"last vertex", "<Indices><Index Index=\"0\" PolygonIndex=\"3\"/></Indices>", true},
      {"past the vertices", "<Indices><Index Index=\"0\" PolygonIndex=\"4\"/></Indices>", false},
      {"negative", "<Indices><Index Index=\"0\" PolygonIndex=\"-1\"/></Indices>", false},
      {"missing value", "<Indices><Index Index=\"0\"/></Indices>", false},
      {"unreadable value", "<Indices><Index Index=\"0\" PolygonIndex=\"1.5\"/></Indices>", false},
      {"slot never filled",
       "<Indices IndexCount=\"2\"><Index Index=\"0\" PolygonIndex=\"1\"/></Indices>", false},
      {"position past the array",
       "<Indices IndexCount=\"1\"><Index Index=\"0\" PolygonIndex=\"1\"/>"
       "<Index Index=\"2\" PolygonIndex=\"1\"/></Indices>",
       false},
      {"sentinel value", "<Indices><Index Index=\"0\" PolygonIndex=\"2147483647\"/></Indices>",
       false},
  };
  for (const Case& c : cases) {
    // The case text goes in as it stands, because Polygon can write just well-formed index lists.
    const std::string polygons = "<Polygon Type=\"Triangle\">" + c.indices + "</Polygon>";
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(Restore(MeshDocument(Mesh(Face("bad", polygons) + Face("good"))), &exporter),
              VORN_SUCCESS)
        << c.name;
    const std::vector<std::wstring> expected =
        c.kept ? std::vector<std::wstring>{L"bad", L"good"} : std::vector<std::wstring>{L"good"};
    EXPECT_EQ(FaceIDs(MeshBodyOf(exporter)), expected) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Edges

std::string Points(int count) {
  // Point i sits at (i, 1, 2), so X again identifies the point, and the declared count matches the
  // items.
  std::string text = "<Points PointCount=\"" + std::to_string(count) + "\">";
  for (int i = 0; i < count; ++i) {
    text += "<Point Index=\"" + std::to_string(i) + "\" X=\"" + std::to_string(i) +
            "\" Y=\"1\" Z=\"2\"/>";
  }
  return text + "</Points>";
}

// The attribute that holds the value depends on the owner: edges use "PolylineIndex" and point
// arrays use "Indices", so the caller passes the name.
std::string Indices(const char* valueName, const std::vector<int>& values) {
  std::string text = "<Indices IndexCount=\"" + std::to_string(values.size()) + "\">";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += "<Index Index=\"" + std::to_string(i) + "\" " + valueName + "=\"" +
            std::to_string(values[i]) + "\"/>";
  }
  return text + "</Indices>";
}

// The content must already be complete elements, such as the results of Points and Indices joined
// together.
std::string Edge(const std::string& attributes, const std::string& content) {
  return "<Edge " + attributes + ">" + content + "</Edge>";
}

TEST(VizRestorGeometryTest, WireEdgesWithTheirLineFormatsAndColours) {
  // The edges are written in the order of this table, so wires[i] can be checked against
  // formats[i] below. "Polyline" is not a recognised name and gets format 0, just as "Unknown"
  // does, yet the edge keeps its points and indices.
  const std::pair<const char*, int> formats[] = {
      {"LineStrip", 1}, {"LineLoop", 2}, {"LineLoopFilled", 3}, {"Unknown", 0}, {"Polyline", 0}};
  std::string edges = "<Edges>";
  for (const auto& [type, format] : formats) {
    edges += Edge(std::string("Type=\"") + type + "\"",
                  Points(3) + Indices("PolylineIndex", {0, 1, 2, 0}));
  }
  // An edge whose colour goes to the node, and one without "Type": no line
  // definition, so no polyline data.
  edges += Edge("Type=\"LineStrip\" Red=\"0\" Green=\"32768\" Blue=\"65535\"",
                Points(2) + Indices("PolylineIndex", {1, 0}));
  // The points and indices of this edge are valid, so the missing "Type" alone decides that they
  // are not handed on.
  edges += Edge("", Points(2) + Indices("PolylineIndex", {0, 1}));
  edges += "</Edges>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(WireDocument("<Wire DisplayName=\"Sketch\" GeometryType=\"Construction\">" +
                                 edges + "</Wire>"),
                    &exporter),
            VORN_SUCCESS);
  const auto leaf = Leaf(exporter);
  ASSERT_TRUE(leaf);
  const auto body = leaf->GetVisualizationWireBody();
  ASSERT_TRUE(body);
  int geometry = 0;
  EXPECT_TRUE(body->GetGeometryType(geometry));
  // "Construction" maps to 2 for wires, the same value as for meshes.
  EXPECT_EQ(geometry, 2);
  const auto& wires = body->GetWires();
  // Five edges from the table, the coloured one and the one without "Type" make seven: an edge
  // without polyline data still takes its place in the list.
  ASSERT_EQ(wires.size(), 7u);
  for (int i = 0; i < 5; ++i) {
    const auto& lines = wires[i]->GetLineDefinition();
    ASSERT_TRUE(lines) << i;
    EXPECT_EQ(lines->GetFormat(), formats[i].second) << formats[i].first;
    EXPECT_EQ(std::vector<int>(lines->GetIndices(), lines->GetIndices() + lines->GetIndexCount()),
              (std::vector<int>{0, 1, 2, 0}));
    ASSERT_TRUE(wires[i]->GetPoints());
    EXPECT_EQ(wires[i]->GetPoints()->GetPointCount(), 3);
    // Offset 6 is the X value of the third point, which Points sets to 2.
    EXPECT_EQ(wires[i]->GetPoints()->GetData()[6], 2.0f);
    // These five edges were written without colour, so the leaf must hold no attributes for them.
    EXPECT_FALSE(leaf->GetEdgeAttributes(wires[i].GetImpl()));
  }
  const auto attributes = leaf->GetEdgeAttributes(wires[5].GetImpl());
  ASSERT_TRUE(attributes && attributes->GetColor());
  // The variables start at 1 so that the expected red value 0 proves that GetRGBColor wrote it.
  unsigned short r = 1, g = 1, b = 1, a = 1;
  EXPECT_TRUE(attributes->GetColor()->GetRGBColor(r, g, b));
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0, 32768, 65535}));
  // A colour may hold RGB without alpha. GetAlpha reports the missing part by returning false.
  EXPECT_FALSE(attributes->GetColor()->GetAlpha(a));
  EXPECT_FALSE(wires[6]->GetPoints());
  EXPECT_FALSE(wires[6]->GetLineDefinition());
}

// With two points the valid indices are 0 and 1. The first edge refers to point 2 and the second
// has no value at position 1, so both are dropped. The third uses point 1 twice, which is allowed.
TEST(VizRestorGeometryTest, PolylineIndicesMissingOrOutsideThePointsDropTheEdge) {
  const std::string edges =
      "<Edges>" +
      Edge("Type=\"LineStrip\" MechanicalID=\"past\"",
           Points(2) + Indices("PolylineIndex", {0, 2})) +
      Edge("Type=\"LineStrip\"",
           Points(2) +
               "<Indices IndexCount=\"2\"><Index Index=\"0\" PolylineIndex=\"1\"/>"
               "<Index Index=\"1\"/></Indices>") +
      Edge("Type=\"LineStrip\"", Points(2) + Indices("PolylineIndex", {1, 1})) + "</Edges>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(WireDocument("<Wire>" + edges + "</Wire>"), &exporter), VORN_SUCCESS);
  const auto& wires = Leaf(exporter)->GetVisualizationWireBody()->GetWires();
  ASSERT_EQ(wires.size(), 1u);
  // The first edge starts with index 0, so a 1 here rules it out as the survivor.
  EXPECT_EQ(wires[0]->GetLineDefinition()->GetIndices()[0], 1);
}

// The reader takes edges as tessellation only; an edge written as its exact curve
// is left out rather than handed on as an edge without points, wherever it sits.
TEST(VizRestorGeometryTest, EdgesWrittenAsCurvesAreLeftOut) {
  // Entries are matched with types by position. The line has a "Points" element too, but with
  // "StartPoint" and "EndPoint" in place of "Point" items, so the presence of "Points" does not
  // make an edge a tessellated one.
  const std::string curves[] = {
      "<Points><StartPoint Index=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/>"
      "<EndPoint Index=\"1\" X=\"1\" Y=\"0\" Z=\"0\"/></Points>",
      "<CircleData><CenterPoint X=\"0\" Y=\"0\" Z=\"0\"/><Radius>2</Radius></CircleData>",
      "<EllipseData><MajorRadius>2</MajorRadius><MinorRadius>1</MinorRadius></EllipseData>",
      "<BSplineData><Degree>3</Degree></BSplineData>"};
  const char* types[] = {"VisuCurveLine", "VisuCurveCircle", "VisuCurveEllipse",
                         "VisuCurveBSpline"};
  std::string edges = "<Edges>";
  for (int i = 0; i < 4; ++i) {
    edges += Edge(std::string("Index=\"") + std::to_string(i) + "\" MechanicalID=\"Edge." +
                      std::to_string(i) + "\" Red=\"1\" Green=\"2\" Blue=\"3\" CurveType=\"" +
                      types[i] + "\"",
                  curves[i]);
  }
  // A tessellated edge after the four curves shows that leaving them out does not stop the list;
  // it is the one edge expected in both documents below.
  edges += Edge("Index=\"4\" Type=\"LineStrip\"", Points(2) + Indices("PolylineIndex", {0, 1}));
  edges += "</Edges>";

  VORNDefaultVisualizationExporter wire;
  ASSERT_EQ(Restore(WireDocument("<Wire>" + edges + "</Wire>"), &wire), VORN_SUCCESS);
  const auto& wires = Leaf(wire)->GetVisualizationWireBody()->GetWires();
  ASSERT_EQ(wires.size(), 1u);
  EXPECT_EQ(wires[0]->GetPoints()->GetPointCount(), 2);

  // The same edge list is read again as the boundary edges of a mesh, since the rule has to hold
  // for both kinds of body.
  VORNDefaultVisualizationExporter mesh;
  ASSERT_EQ(Restore(MeshDocument(Mesh(Face("f"), "", edges)), &mesh), VORN_SUCCESS);
  EXPECT_EQ(MeshBodyOf(mesh)->GetEdges().size(), 1u);
}

// An alpha value alone is enough to create a colour. The edge object sits in the body, while its
// colour is found through the leaf, keyed by that edge.
TEST(VizRestorGeometryTest, MeshBoundaryEdgesGoToTheBodyWithTheirColours) {
  const std::string edges = "<Edges MeshEdgeCount=\"1\">" +
                            Edge("Index=\"0\" Type=\"LineStrip\" Alpha=\"7\"",
                                 Points(2) + Indices("PolylineIndex", {0, 1})) +
                            "</Edges>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(MeshDocument(Mesh(Face("f"), "", edges)), &exporter), VORN_SUCCESS);
  const auto body = MeshBodyOf(exporter);
  ASSERT_EQ(body->GetEdges().size(), 1u);
  const auto attributes = Leaf(exporter)->GetEdgeAttributes(body->GetEdges()[0].GetImpl());
  ASSERT_TRUE(attributes && attributes->GetColor());
  unsigned short r = 0, g = 0, b = 0, a = 0;
  EXPECT_FALSE(attributes->GetColor()->GetRGBColor(r, g, b));
  EXPECT_TRUE(attributes->GetColor()->GetAlpha(a));
  EXPECT_EQ(a, 7);
}

// ---------------------------------------------------------------------------
// Point sets

TEST(VizRestorGeometryTest, PointArraysWithIndicesColoursAndMarkerStyles) {
  // Four arrays are written and three come back: the last refers to point 2 while holding points 0
  // and 1. The one without coordinates stays and becomes sets[2], as it still carries a colour.
  const std::string arrays =
      "<Points PointArrayCount=\"4\">"
      "<PointArray Index=\"0\" Red=\"65535\" Green=\"0\" Blue=\"0\" Alpha=\"65535\" "
      "MarkerStyle=\"3\" PointsCount=\"4\">" +
      Points(4) + Indices("Indices", {3, 2, 1, 0}) +
      "</PointArray>"
      "<PointArray Index=\"1\" PointsCount=\"2\">" +
      Points(2) +
      "</PointArray>"
      // Written in generation modes 0 and 2: no coordinates.
      "<PointArray Red=\"1\" Green=\"2\" Blue=\"3\" PointsCount=\"2\"/>"
      // An index outside the points drops its array only.
      "<PointArray Index=\"3\">" +
      Points(2) + Indices("Indices", {2}) + "</PointArray></Points>";
  VORNDefaultVisualizationExporter exporter;
  ASSERT_EQ(Restore(PointSetDocument("<PointSet DisplayName=\"Probe\">" + arrays + "</PointSet>"),
                    &exporter),
            VORN_SUCCESS);
  const auto body = Leaf(exporter)->GetVisualizationPointBody();
  ASSERT_TRUE(body);
  const auto& sets = body->GetPointSets();
  ASSERT_EQ(sets.size(), 3u);

  ASSERT_TRUE(sets[0]->GetPoints());
  EXPECT_EQ(sets[0]->GetPoints()->GetPointCount(), 4);
  // The indices come back in the written order 3, 2, 1, 0; they are neither sorted nor applied to
  // the points.
  EXPECT_EQ(
      std::vector<int>(sets[0]->GetIndices(), sets[0]->GetIndices() + sets[0]->GetIndexCount()),
      (std::vector<int>{3, 2, 1, 0}));
  int style = 0;
  EXPECT_TRUE(sets[0]->GetMarkerStyle(style));
  EXPECT_EQ(style, 3);
  unsigned short r = 0, g = 0, b = 0, a = 0;
  ASSERT_TRUE(sets[0]->GetColor());
  EXPECT_TRUE(sets[0]->GetColor()->GetRGBColor(r, g, b));
  EXPECT_TRUE(sets[0]->GetColor()->GetAlpha(a));
  EXPECT_EQ(std::vector<int>({r, g, b, a}), std::vector<int>({65535, 0, 0, 65535}));

  ASSERT_TRUE(sets[1]->GetPoints());
  EXPECT_EQ(sets[1]->GetPoints()->GetPointCount(), 2);
  // An array without an "Indices" element is valid and reports zero indices, with its points
  // untouched.
  EXPECT_EQ(sets[1]->GetIndexCount(), 0);
  EXPECT_FALSE(sets[1]->GetColor());
  EXPECT_FALSE(sets[1]->GetMarkerStyle(style));

  // Having no coordinates gives an empty point handle, not an array of zero points, so users of a
  // point set must test it before use.
  EXPECT_FALSE(sets[2]->GetPoints());
  ASSERT_TRUE(sets[2]->GetColor());
  EXPECT_TRUE(sets[2]->GetColor()->GetRGBColor(r, g, b));
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({1, 2, 3}));
}

}  // namespace

// ---------------------------------------------------------------------------
// Coordinate and plane readers

class CoordinateReader : public NUVXmlRestoratorVisuXML {
 public:
  // The base class gets a null pointer because these tests call just its element readers. The
  // using declarations below bring those readers into the public section so that tests can call
  // them on a plain object.
  CoordinateReader() : NUVXmlRestoratorVisuXML(nullptr) {}
  using NUVXmlRestoratorVisuXML::GetCoord3D;
  using NUVXmlRestoratorVisuXML::GetNormal3D;
  using NUVXmlRestoratorVisuXML::GetPlane;
};

// Parses a text and keeps the reader next to its root element. Members are destroyed in reverse
// order of declaration, so root is released before the reader it came from; keep reader declared
// first.
struct Loaded {
  explicit Loaded(const std::string& text) {
    reader.InitializeFromMemory(text.data(), text.size());
    root = reader.GetRootElement();
  }
  NUVXmlDocReader reader;
  MOLIDOMElement_var root;
};

// Copies exactly three floats, so that arrays can be compared and printed as vectors.
std::vector<float> Triple(const float* xyz) { return std::vector<float>(xyz, xyz + 3); }

TEST(VizRestorGeometryTest, CoordinatesAreStoredOnlyWhenComplete) {
  const CoordinateReader r;
  struct Case {
    const char* text;
    VORNResult result;
    std::vector<float> coord, normal, childCoord;
  };
  // The arrays start as 9, 9, 9, values that no document here contains, so any write by a reader
  // would be noticed.
  const std::vector<float> untouched = {9, 9, 9};
  // A triple is stored as a whole or not at all. In the second case X and Y are readable, yet the
  // missing Z leaves all three floats at 9. "three" counts as missing in the same way.
  const Case cases[] = {
      {"<E X=\"1\" Y=\"2\" Z=\"-0.5\" NX=\"0\" NY=\"1\" NZ=\"0\"><P X=\"4\" Y=\"5\" Z=\"6\"/></E>",
       VORN_SUCCESS,
       {1, 2, -0.5f},
       {0, 1, 0},
       {4, 5, 6}},
      {"<E X=\"1\" Y=\"2\" NX=\"0\" NY=\"1\"><P X=\"4\" Y=\"5\"/></E>", VORN_NO_DATA, untouched,
       untouched, untouched},
      {"<E X=\"1\" Y=\"2\" Z=\"three\"/>", VORN_NO_DATA, untouched, untouched, untouched},
  };
  for (const Case& c : cases) {
    const Loaded doc(c.text);
    float coord[3] = {9, 9, 9}, normal[3] = {9, 9, 9}, child[3] = {9, 9, 9};
    EXPECT_EQ(r.GetCoord3D(doc.root, coord), c.result) << c.text;
    EXPECT_EQ(Triple(coord), c.coord) << c.text;
    EXPECT_EQ(r.GetNormal3D(doc.root, normal), c.result) << c.text;
    EXPECT_EQ(Triple(normal), c.normal) << c.text;
    // This overload reads the attributes of a named child instead of the element itself. The third
    // document has no "P", so a missing child gives the same VORN_NO_DATA as an incomplete one.
    EXPECT_EQ(r.GetCoord3D(doc.root, MOLUnicodeString("P"), child), c.result) << c.text;
    EXPECT_EQ(Triple(child), c.childCoord) << c.text;
  }
  // A missing child is no coordinate.
  const Loaded doc("<E/>");
  float xyz[3] = {9, 9, 9};
  EXPECT_EQ(r.GetNormal3D(doc.root, MOLUnicodeString("Normal"), xyz), VORN_NO_DATA);
  EXPECT_EQ(Triple(xyz), untouched);
}

// Planes follow a looser rule than single coordinates: a plane that is absent counts as success,
// and an incomplete one keeps the parts it has while reporting VORN_NO_DATA.
TEST(VizRestorGeometryTest, PlanesStoreWhatTheyHold) {
  const CoordinateReader r;
  const std::vector<float> untouched = {9, 9, 9};
  {
    const Loaded doc("<View/>");
    float o[3] = {9, 9, 9}, u[3] = {9, 9, 9}, v[3] = {9, 9, 9};
    EXPECT_EQ(r.GetPlane(doc.root, MOLUnicodeString("ViewPlane"), o, u, v), VORN_SUCCESS);
    EXPECT_EQ(Triple(o), untouched);
  }
  const Loaded doc(
      "<View><ViewPlane><Origin X=\"1\" Y=\"2\" Z=\"3\"/><VVector X=\"0\" Y=\"1\" "
      "Z=\"0\"/></ViewPlane></View>");
  float o[3] = {9, 9, 9}, u[3] = {9, 9, 9}, v[3] = {9, 9, 9};
  // The missing U vector sets the result but does not stop the reading: V is still stored, and u
  // keeps its starting values. A caller that gets VORN_NO_DATA may therefore find some of its
  // arrays changed.
  EXPECT_EQ(r.GetPlane(doc.root, MOLUnicodeString("ViewPlane"), o, u, v), VORN_NO_DATA);
  EXPECT_EQ(Triple(o), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(Triple(u), untouched);
  EXPECT_EQ(Triple(v), (std::vector<float>{0, 1, 0}));
}
