/*
 * Runs the hostile table against the visualization reader twice, once counting the faces of a mesh
 * and once counting the views. Each run loads the text, lets the restorator fill an exporter,
 * picks the entries out of that exporter and then has a generator write the same exporter back as
 * XML. The two Reader layouts put the table's entries where the matching run looks for them, so a
 * layout and its run must change together. A last test checks that a face with bad indices is
 * dropped while sound faces are kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fuzz/HostileInputSupport.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNVisualizationViewArray.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

// The visualization reader over the hostile table; its own file, as its headers do
// not mix with the part-data reader's.
namespace {

using namespace hostiletest;
using Node = VORNVisualizationSceneGraphNode;

// The child of node whose name is name, or an empty handle.
VORNVisualizationSceneGraphNodeHandle Child(const VORNVisualizationSceneGraphNode* node,
                                            const wchar_t* name) {
  // Accepting null and answering with an empty handle lets the lookups be chained without a test
  // at each level.
  if (!node) return VORNVisualizationSceneGraphNodeHandle();
  for (int i = 0; i < node->GetChildCount(); ++i) {
    VORNVisualizationSceneGraphNodeHandle child = node->GetChild(i);
    if (child && child->GetName() == VORNString(name)) return child;
  }
  return VORNVisualizationSceneGraphNodeHandle();
}

// The visualization reader, through the faces of the first mesh.
Outcome RunVisualization(const std::string& text) {
  Outcome outcome;
  NUVXmlDocReader reader;
  outcome.loaded = reader.InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNDefaultVisualizationExporter exporter;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  outcome.restored = outcome.loaded ? reader.Restore(restorator) : VORNResult(VORN_NO_DATA);
  // The pointer starts as null and Child accepts null, so a document that gave no scene ends in an
  // empty mesh handle and 0 items.
  VORNVisualizationSceneGraphNode* root = nullptr;
  exporter.GetSceneRoot(root);
  // Goes down from the root through the geometry and meshes nodes to the first mesh. The handles
  // returned by the inner calls live until the end of this statement, so the raw pointers taken
  // from them are not used after their handles are gone. Splitting the chain means keeping each
  // handle in a variable.
  const VORNVisualizationSceneGraphNodeHandle mesh =
      Child(Child(Child(root, Node::VORN_VIS_NODE_GEOMETRY).GetImpl(), Node::VORN_VIS_NODE_MESHES)
                .GetImpl(),
            Node::VORN_VIS_NODE_MESH);
  if (mesh && mesh->GetVisualizationMeshBody()) {
    for (const auto& face : mesh->GetVisualizationMeshBody()->GetFaces()) {
      VORNString id;
      // The increment comes first so that a face counts even when it has no ID to read; just the
      // first face can set the text.
      if (outcome.items++ == 0 && face->GetPID(id)) outcome.firstText = id.ToUtf8();
      // The layout's text entry is a face with an ID and no vertices, which must still count as an
      // item, so the points are tested before use.
      if (face->GetPoints()) {
        // Keeps the largest point count of the faces read, not their sum: two triangles of 3
        // points give 3.
        outcome.reserved = std::max(outcome.reserved, face->GetPoints()->GetPointCount());
      }
    }
  }
  NUVXmlGeneratorVisuXML generator(&exporter);
  NUVXmlDocWriter writer;
  // Writing back follows a failed load too, so the generator must cope with an exporter that
  // nothing was restored into.
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  outcome.rewritten = writer.SaveToString();
  return outcome;
}

// One consistent face body: 3 vertices, 3 normals and a triangle whose indices 0, 1 and 2 all lie
// inside them. The declared counts match the items, so a test that uses it can expect the face to
// be kept.
const char kTriangle[] =
    R"(<Vertices VertexCount="3"><Vertex Index="0" X="0" Y="0" Z="0"/><Vertex Index="1" X="1" Y="0" Z="0"/><Vertex Index="2" X="0" Y="1" Z="0"/></Vertices>)"
    R"(<Normals NormalsCount="3"><Normal Index="0" NX="0" NY="0" NZ="1"/><Normal Index="1" NX="0" NY="0" NZ="1"/><Normal Index="2" NX="0" NY="0" NZ="1"/></Normals>)"
    R"(<Polygons><Polygon Type="Triangle"><Indices IndexCount="3"><Index Index="0" PolygonIndex="0"/><Index Index="1" PolygonIndex="1"/><Index Index="2" PolygonIndex="2"/></Indices></Polygon></Polygons>)";

// In the last document the vertex index 2147483646 lies just below the declared count of
// 2147483647, so a check against that count alone would let it pass although three vertices are
// present. The other bad values include a vertex index of -1 and a polygon index of 99.
Reader VisualizationReader() {
  return {
      "part visualization",
      [](const std::string& attributes, const std::string& entries) {
        return R"(<Visu><VisuData><SceneGraph><SceneNode Type="Root"><SceneNode Type="Geometry"><SceneNode Type="Meshes"><SceneNode Type="Mesh"><Mesh><Faces)" +
               attributes + ">" + entries +
               "</Faces></Mesh></SceneNode></SceneNode></SceneNode></SceneNode></SceneGraph></"
               "VisuData></Visu>";
      },
      "MeshFaceCount",
      std::string(R"(<Face ID="f1">)") + kTriangle + "</Face>",
      std::string(R"(<Face ID="f2">)") + kTriangle + "</Face>",
      [](const std::string& text) { return R"(<Face ID=")" + text + R"("/>)"; },
      [](const std::string& number) {
        // One text fills the counts, the vertex index, a coordinate and the polygon index, so each
        // way of parsing a number meets the same bad value in one face.
        return R"(<Face ID="n"><Vertices VertexCount=")" + number + R"("><Vertex Index=")" +
               number + R"(" X=")" + number +
               R"(" Y="0" Z="0"/></Vertices><Normals NormalsCount=")" + number +
               R"("/><Polygons><Polygon Type="Triangle"><Indices IndexCount=")" + number +
               R"("><Index Index="0" PolygonIndex=")" + number +
               R"("/></Indices></Polygon></Polygons></Face>)";
      },
      [](int levels) {
        // Each level adds a vertex list and a vertex, so 200000 levels nest 400000 elements inside
        // the face.
        return R"(<Face ID="d">)" + Repeat("<Vertices><Vertex>", levels) +
               Repeat("</Vertex></Vertices>", levels) + "</Face>";
      },
      R"(<Visu><VisuData><SceneGraph><SceneNode Type="Root"><SceneNode Type="Geometry"><SceneNode Type="Meshes"><SceneNode Type="Mesh"><Mesh><Faces>)"
      R"(<Face ID="f"><Vertices VertexCount="2147483647"><Vertex Index="2147483646" X="1" Y="2" Z="3"/><Vertex Index="-1" X="1" Y="2" Z="3"/><Vertex Index="0" X="1" Y="2" Z="3"/></Vertices><Normals NormalsCount="-7"><Normal Index="0" NX="0" NY="0" NZ="1"/></Normals><Polygons><Polygon Type="Triangle"><Indices IndexCount="1073741824"><Index Index="5" PolygonIndex="99"/><Index Index="0"/></Indices></Polygon></Polygons></Face></Faces>)"
      R"(<Edges><Edge Type="LineStrip"><Points PointCount="x"><Point Index="0" X="0" Y="0" Z="0"/></Points><Indices IndexCount="-1"><Index Index="0" PolylineIndex="7"/></Indices></Edge></Edges></Mesh></SceneNode></SceneNode>)"
      R"(<SceneNode Type="Points"><SceneNode Type="PointSet"><PointSet><Points><PointArray MarkerStyle="3"><Indices IndexCount="2147483647"><Index Index="70000" Indices="-5"/></Indices></PointArray></Points></PointSet></SceneNode></SceneNode></SceneNode></SceneNode></SceneGraph></VisuData></Visu>)",
      RunVisualization};
}

// The visualization reader, through its list of views.
Outcome RunVisualizationViews(const std::string& text) {
  Outcome outcome;
  NUVXmlDocReader reader;
  outcome.loaded = reader.InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNDefaultVisualizationExporter exporter;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  outcome.restored = outcome.loaded ? reader.Restore(restorator) : VORNResult(VORN_NO_DATA);
  VORNVisualizationViewArray* views = nullptr;
  // Both the result and the pointer are tested; when either fails, items stays 0, which is what
  // the table expects for a document that does not load.
  if (exporter.GetViews(views).IsSuccess() && views) {
    outcome.items = views->GetCount();
    // The views are their own measure here, so the 65536 bound applies to the number handed back.
    outcome.reserved = outcome.items;
    if (views->GetCount() > 0) outcome.firstText = views->Get(0)->GetDisplayName().ToUtf8();
  }
  NUVXmlGeneratorVisuXML generator(&exporter);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  outcome.rewritten = writer.SaveToString();
  return outcome;
}

// The annotation IDs in the last document name annotations that it does not define, and their
// lists declare 2147483647 and -1 entries.
Reader VisualizationViewsReader() {
  return {
      "part visualization views",
      [](const std::string& attributes, const std::string& entries) {
        return "<Visu><VisuData><Views" + attributes + ">" + entries + "</Views></VisuData></Visu>";
      },
      "ViewCount",
      R"(<View DisplayName="Front" IsHidden="false"><ViewPlane><Origin X="0" Y="0" Z="0"/><UVector X="1" Y="0" Z="0"/><VVector X="0" Y="1" Z="0"/></ViewPlane></View>)",
      R"(<View DisplayName="Top"/>)",
      [](const std::string& text) { return R"(<View DisplayName=")" + text + R"("/>)"; },
      [](const std::string& number) {
        // The text goes into two coordinates of the view plane and into the count of a list that
        // holds one annotation ID.
        return R"(<View DisplayName="n"><ViewPlane><Origin X=")" + number + R"(" Y=")" + number +
               R"(" Z="0"/></ViewPlane><AnnotationIDs AnnotationsCount=")" + number +
               R"("><AnnotationID ID="a"/></AnnotationIDs></View>)";
      },
      [](int levels) {
        return R"(<View DisplayName="d">)" + Repeat("<ViewPlane><Origin>", levels) +
               Repeat("</Origin></ViewPlane>", levels) + "</View>";
      },
      R"(<Visu><VisuData><Views ViewCount="1"><View DisplayName="v"><AnnotationIDs AnnotationsCount="2147483647"><AnnotationID ID="missing"/><AnnotationID/></AnnotationIDs></View></Views>)"
      R"(<Captures CaptureCount="-1"><Capture><AnnotationIDs AnnotationsCount="-1"><AnnotationID ID="none"/></AnnotationIDs></Capture></Captures></VisuData></Visu>)",
      RunVisualizationViews};
}

TEST(HostileVisualizationTest, PartVisualizationReader) {
  ExpectEveryCaseAnswered(VisualizationReader());
}
// Reads through the same restorator as the test above, but with the entries placed in the list of
// views.
TEST(HostileVisualizationTest, PartVisualizationReaderViews) {
  ExpectEveryCaseAnswered(VisualizationViewsReader());
}

// An item outside its array, or an index outside the vertices it indexes, fails
// its array, and the face that owns it is left out.
TEST(HostileVisualizationTest, AFaceWithIndicesOutsideItsArraysIsLeftOut) {
  const Reader reader = VisualizationReader();
  // The table leaves the item count of this document unchecked, as the readers differ in it. Here
  // its one face must be gone while the document itself still loads.
  const Outcome outcome = reader.run(reader.outsideIndices);
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(outcome.items, 0);
  // The counterpart: two sound faces in the same layout must both come back, so the 0 above cannot
  // come from a reader that drops every face.
  const Outcome sound = reader.run(reader.document("", reader.entry + reader.otherEntry));
  EXPECT_EQ(sound.items, 2);
  // Each face has 3 points and the run keeps the larger count, hence 3 and not 6.
  EXPECT_EQ(sound.reserved, 3);
}

}  // namespace
