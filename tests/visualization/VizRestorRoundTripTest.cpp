/*
 * Writes visualization models to XML, restores them and compares the models in memory rather than
 * their text. Written turns an exporter into a document, Restore reads a document into another
 * exporter, and Collect flattens a node tree into text facts and raw bytes by which two trees can
 * be compared. The later tests enter through NUVXmlRestoratorVisuXML_DoRestore, which finds its
 * input through the source document the exporter was constructed with, and pin the result codes of
 * several failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "tests/visualization/VizRestorTestSupport.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace vizrestor;
using Handle = VORNVisualizationSceneGraphNodeHandle;
using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// The document the exporter's generator writes in generation mode `mode`.
std::string Written(const VORNVisualizationExporter& exporter, int mode = 3) {
  NUVXmlGeneratorVisuXML generator(&exporter);
  generator.SetGenerationMode(mode);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  return writer.SaveToString();
}

// A null pointer gives an empty vector whatever n says, so callers can loop over the result
// without checking for missing indices.
template <typename T>
std::vector<T> Copy(const T* data, int n) {
  return data ? std::vector<T>(data, data + n) : std::vector<T>();
}

// The bytes of floats, so that comparisons are bit for bit (-0 and 0 differ).
std::vector<unsigned char> Bits(const float* data, int floats) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(floats) * sizeof(float));
  // An empty array may have a null data pointer, and memcpy must not get one even for zero bytes.
  if (floats > 0) std::memcpy(bytes.data(), data, bytes.size());
  return bytes;
}

// A point is three floats, so two points give 24 bytes. A missing array and an array without
// points both give an empty result and compare as equal.
std::vector<unsigned char> PointBits(const VORNVisualizationPointsArrayHandle& points) {
  return points ? Bits(points->GetData(), 3 * points->GetPointCount())
                : std::vector<unsigned char>();
}

// Red, green and blue 1, 2, 3 with alpha 4 read "1,2,3/4"; alpha alone reads "/4". A colour object
// with neither part gives an empty text, which stays distinct from the "none" of a missing object.
std::string ColourText(const VORNVisualizationColorHandle& color) {
  if (!color) return "none";
  unsigned short r = 0, g = 0, b = 0, a = 0;
  std::string text;
  if (color->GetRGBColor(r, g, b)) {
    text += std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  }
  if (color->GetAlpha(a)) text += "/" + std::to_string(a);
  return text;
}

// Missing attributes and attributes without a colour both read "none", so a comparison does not
// tell them apart.
std::string ColourOf(const VORNVisualizationAttributesHandle& attributes) {
  return attributes ? ColourText(attributes->GetColor()) : "none";
}

// Every vertex, normal, index and colour below the node, as comparable text and
// bytes. Edge-loop polygons are not read back, so they are passed over.
void Collect(const Handle& node, std::vector<std::string>& facts,
             std::vector<unsigned char>& bits) {
  // The node's own fact comes before those of its bodies and children, so the lists also record
  // where in the tree a fact belongs.
  facts.push_back(node->GetName().ToUtf8() + " " + ColourOf(node->GetAttributes()));
  if (const auto body = node->GetVisualizationMeshBody()) {
    for (const auto& face : body->GetFaces()) {
      const auto points = PointBits(face->GetPoints());
      bits.insert(bits.end(), points.begin(), points.end());
      if (const auto& normals = face->GetNormals()) {
        const auto b = Bits(normals->GetData(), 3 * normals->GetNormalCount());
        bits.insert(bits.end(), b.begin(), b.end());
      }
      // Face colours are held by the node and looked up by the face's address, not stored in the
      // face. A face without a colour and with one polygon of format 1 over the points 0, 1, 2
      // gives "face none 1:0,1,2,".
      std::string polygons = "face " + ColourOf(node->GetFaceAttributes(face.GetImpl()));
      if (const auto& tessellation = face->GetTessellation()) {
        for (int p = 0; p < tessellation->GetPolygonCount(); ++p) {
          if (tessellation->GetFormat(p) == VORNDefaultVisualizationTessellationArray::kEdgeLoop) {
            continue;
          }
          const int* indices = nullptr;
          // The call returns the number of indices and sets the pointer to them.
          const int n = tessellation->GetIndices(p, indices);
          // Formats without a "Type" text of their own are written as "Unknown".
          const int format = tessellation->GetFormat(p);
          // A format outside 1 to 3 becomes 0 on both sides of a comparison, so its loss in the
          // document does not count as a difference.
          polygons += " " + std::to_string(format >= 1 && format <= 3 ? format : 0) + ":";
          for (int v : Copy(indices, n)) polygons += std::to_string(v) + ",";
        }
      }
      facts.push_back(polygons);
    }
  }
  // Edges of a mesh body and wires of a wire body are both polylines, so they share one list and
  // one fact format, mesh edges first.
  std::vector<VORNVisualizationPolylineHandle> edges;
  if (const auto body = node->GetVisualizationMeshBody()) edges = body->GetEdges();
  if (const auto body = node->GetVisualizationWireBody()) {
    edges.insert(edges.end(), body->GetWires().begin(), body->GetWires().end());
  }
  for (const auto& edge : edges) {
    const auto points = PointBits(edge->GetPoints());
    bits.insert(bits.end(), points.begin(), points.end());
    // As with faces, the colour is kept by the node under the address of the polyline.
    std::string text = "edge " + ColourOf(node->GetEdgeAttributes(edge.GetImpl()));
    if (const auto& lines = edge->GetLineDefinition()) {
      text += " " + std::to_string(lines->GetFormat()) + ":";
      for (int v : Copy(lines->GetIndices(), lines->GetIndexCount())) {
        text += std::to_string(v) + ",";
      }
    }
    facts.push_back(text);
  }
  if (const auto body = node->GetVisualizationPointBody()) {
    for (const auto& set : body->GetPointSets()) {
      const auto points = PointBits(set->GetPoints());
      bits.insert(bits.end(), points.begin(), points.end());
      int style = -1;
      // The result is not checked: the fact records whatever style holds after the call, with -1
      // as the starting value.
      set->GetMarkerStyle(style);
      std::string text = "points " + ColourText(set->GetColor()) + " " + std::to_string(style);
      for (int v : Copy(set->GetIndices(), set->GetIndexCount())) text += "," + std::to_string(v);
      facts.push_back(text);
    }
  }
  // Children are visited depth first in their stored order and append to the same two lists, so
  // swapped siblings with different content make the comparison fail.
  for (int i = 0; i < node->GetChildCount(); ++i) Collect(node->GetChild(i), facts, bits);
}

TEST(VizRestorRoundTripTest, SampleGeometryComesBackBitForBit) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  const std::string first = Written(sample);
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(first, &restored), VORN_SUCCESS);
  // NodeAt below walks down from the root, so the test has to stop here if there is none.
  ASSERT_TRUE(restored.GetDefaultSceneRoot());

  // Compare the geometry branch; the PMI branch has tests of its own.
  std::vector<std::string> expectedFacts, facts;
  std::vector<unsigned char> expectedBits, bits;
  // The path {0} is the first child of the root. Only this branch is collected, on both sides
  // alike.
  Collect(NodeAt(sample, {0}), expectedFacts, expectedBits);
  Collect(NodeAt(restored, {0}), facts, bits);
  EXPECT_EQ(facts, expectedFacts);
  EXPECT_EQ(bits, expectedBits);
  // Two empty lists would be equal as well. More than 100 bytes means at least 26 floats were
  // really compared.
  EXPECT_GT(bits.size(), 100u);

  // Written again, the restored model restores to the same geometry.
  VORNDefaultVisualizationExporter again;
  // A second pass shows whether the restored model is complete enough to be written again,
  // compared with the original sample so that small losses cannot add up unseen.
  ASSERT_EQ(Restore(Written(restored), &again), VORN_SUCCESS);
  std::vector<std::string> againFacts;
  std::vector<unsigned char> againBits;
  Collect(NodeAt(again, {0}), againFacts, againBits);
  EXPECT_EQ(againFacts, expectedFacts);
  EXPECT_EQ(againBits, expectedBits);
}

TEST(VizRestorRoundTripTest, FloatsComeBackBitForBit) {
  // The values are ones a conversion to text and back easily damages: fractions without an exact
  // binary form, both zeros, the smallest denormal, the smallest normal number and both ends of
  // the float range.
  const float values[] = {0.1f,
                          -0.0f,
                          0.0f,
                          1.0f / 3.0f,
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          3.14159274f,
                          1e30f,
                          123456.789f,
                          -7.0e-20f};
  // Twelve values make four points, so the indices 0 to 3 used below are in range. Adding values
  // means adding them in threes.
  const int n = static_cast<int>(sizeof values / sizeof values[0]) / 3;
  NodeHandle root(new VORNDefaultVisualizationSceneGraphNode(L"Root"));
  NodeHandle meshes(new VORNDefaultVisualizationSceneGraphNode(L"Meshes"));
  NodeHandle geometry(new VORNDefaultVisualizationSceneGraphNode(L"Geometry"));
  NodeHandle mesh(new VORNDefaultVisualizationSceneGraphNode(L"Mesh"));
  // The nodes are nested as Root, Geometry, Meshes, Mesh, the levels the restorer accepts; a mesh
  // placed elsewhere would not come back.
  root->AddChild(Handle(geometry.GetImpl()));
  geometry->AddChild(Handle(meshes.GetImpl()));
  meshes->AddChild(Handle(mesh.GetImpl()));
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(values, n);
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  // The same numbers serve as normals. They are not of unit length, so a normalising step anywhere
  // on the way would show up as changed bits.
  normals->SetNormals(values, n);
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  const int indices[] = {0, 1, 2, 3, 2, 1};
  // One record of format 1 holds the six indices, which is why a single GetIndices call for record
  // 0 has to return them together below.
  polygons->AddTessellationData(1, indices, 6);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(points, normals, polygons, {});
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->AddFace(face);
  mesh->SetVisualizationMeshBody(body);
  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(Handle(root.GetImpl()));

  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(Written(exporter), &restored), VORN_SUCCESS);
  const auto restoredBody = Leaf(restored)->GetVisualizationMeshBody();
  // The index 0 on the next line is valid only if this holds.
  ASSERT_EQ(restoredBody->GetFaces().size(), 1u);
  const auto& read = restoredBody->GetFaces()[0];
  EXPECT_EQ(PointBits(read->GetPoints()), Bits(values, 3 * n));
  ASSERT_TRUE(read->GetNormals());
  EXPECT_EQ(Bits(read->GetNormals()->GetData(), 3 * read->GetNormals()->GetNormalCount()),
            Bits(values, 3 * n));
  const int* readIndices = nullptr;
  const int m = read->GetTessellation()->GetIndices(0, readIndices);
  EXPECT_EQ(Copy(readIndices, m), Copy(indices, 6));
}

// Generation modes 0 and 2 write no item of the bulk lists: the structure comes
// back without arrays.
TEST(VizRestorRoundTripTest, DocumentsOfModesZeroAndTwoGiveEmptyArrays) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  // The two modes differ in how much structure is left. Mode 0 keeps the faces and point sets as
  // empty shells, while mode 2 leaves only the bodies.
  for (int mode : {0, 2}) {
    VORNDefaultVisualizationExporter restored;
    ASSERT_EQ(Restore(Written(sample, mode), &restored), VORN_SUCCESS) << mode;
    const auto meshBody = NodeAt(restored, {0, 0, 0})->GetVisualizationMeshBody();
    ASSERT_TRUE(meshBody) << mode;
    VORNString name;
    EXPECT_TRUE(meshBody->GetDisplayName(name));
    EXPECT_EQ(name, VORNString(L"Bracket"));
    // The sample's mesh has six faces. In mode 2 there are none, so the loop below checks nothing
    // and this count is the whole check.
    EXPECT_EQ(meshBody->GetFaces().size(), mode == 0 ? 6u : 0u);
    for (const auto& face : meshBody->GetFaces()) {
      EXPECT_FALSE(face->GetPoints());
      EXPECT_FALSE(face->GetTessellation());
    }
    const auto wireBody = NodeAt(restored, {0, 1, 0})->GetVisualizationWireBody();
    ASSERT_TRUE(wireBody) << mode;
    // The number of wires is not pinned, only that those present have no points.
    for (const auto& wire : wireBody->GetWires()) EXPECT_FALSE(wire->GetPoints());
    const auto pointBody = NodeAt(restored, {0, 2, 0})->GetVisualizationPointBody();
    ASSERT_TRUE(pointBody) << mode;
    EXPECT_EQ(pointBody->GetPointSets().size(), mode == 0 ? 2u : 0u);
    for (const auto& set : pointBody->GetPointSets()) {
      EXPECT_FALSE(set->GetPoints());
      EXPECT_EQ(set->GetIndexCount(), 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Entry point

class VizRestorEntryPointTest : public ::testing::Test {
 protected:
  // The path is taken as UTF-8. It need not lead to an existing file, which the missing-file case
  // below relies on.
  static VORNDocument* DocumentAt(const std::string& path) {
    return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"part");
  }
  kvoxml_test::TempDir dir_;
};

// A file whose path cannot be had.
class UnnamedFile : public VORNFile {
 public:
  UnnamedFile() : VORNFile(VORNFilePath()) {}
  // The failure comes from asking for the path, so this case reaches its error without a file
  // being looked for.
  VORNResult GetFilePath(VORNFilePath&) const override { return VORN_IO_ERROR; }
};

// The same exporter is input and output: its source document names the file to read, and the
// restored scene is set on it.
TEST_F(VizRestorEntryPointTest, RestoresTheDocumentOfTheExportersSourceDocument) {
  const std::string path = dir_ / "part.visu";
  kvoxml_test::WriteFile(path, Written(SampleVisualization::MakeExporter()));
  VORNDefaultVisualizationExporter exporter(DocumentAt(path));
  ASSERT_EQ(NUVXmlRestoratorVisuXML_DoRestore(&exporter), VORN_SUCCESS);
  ASSERT_TRUE(exporter.GetDefaultSceneRoot());
  EXPECT_EQ(NodeAt(exporter, {0, 0, 0})->GetName(), VORNString(L"Mesh"));
}

TEST_F(VizRestorEntryPointTest, FailuresOfTheDocumentAndTheFile) {
  // This file is well-formed but has no VisuData element, while the next one stops before its
  // closing tags. The two must give different codes, VORN_NO_DATA and VORN_NOT_XML.
  const std::string other = dir_ / "other.xml";
  kvoxml_test::WriteFile(other, "<Visu><Other/></Visu>");
  const std::string broken = dir_ / "broken.xml";
  kvoxml_test::WriteFile(broken, "<Visu><VisuData>");
  struct Case {
    const char* name;
    VORNDocument* document;
    long result;
  };
  // A missing document and a document without a file share VORN_NO_DATA. Once there is a file
  // object, trouble with its path or with opening it is VORN_IO_ERROR.
  const Case cases[] = {
      {"no document", nullptr, VORN_NO_DATA},
      {"document without a file", new VORNDocument(nullptr, L"part"), VORN_NO_DATA},
      {"file without a path", new VORNDocument(new UnnamedFile(), L"part"), VORN_IO_ERROR},
      {"missing file", DocumentAt(dir_ / "missing.xml"), VORN_IO_ERROR},
      {"not a complete document", DocumentAt(broken), VORN_NOT_XML},
      {"no main element", DocumentAt(other), VORN_NO_DATA},
  };
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter(c.document);
    EXPECT_EQ(NUVXmlRestoratorVisuXML_DoRestore(&exporter), c.result) << c.name;
    // A failure in these cases must not leave a scene root behind, so a caller does not find a
    // half-made model.
    EXPECT_FALSE(exporter.GetDefaultSceneRoot()) << c.name;
  }
  // A null exporter has a code of its own here, unlike Restore, which reports VORN_NO_EXPORTER
  // when a scene graph has nowhere to go.
  EXPECT_EQ(NUVXmlRestoratorVisuXML_DoRestore(nullptr), VORN_NULL_ARGUMENT);
}

}  // namespace
