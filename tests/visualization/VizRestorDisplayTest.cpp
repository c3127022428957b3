/*
 * Feeds hand-built XML to the restorators and checks what arrives in the exporter's node tree. The
 * first test reads one text with the plain reader and the display reader, because the difference
 * matters: placement, material, edge-loop polygons and the mesh of a PMI body arrive only with the
 * second. Parts keeps the document as separate fragments, so a test can damage one before Text()
 * joins them. A damaged fragment must cost only its own item, and the result must still be a
 * success. The last test repeats the comparison through the two assembly readers.
 */
#include <gtest/gtest.h>

#include <string>

#include "visualization/VizRestorTestSupport.h"

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsmDisplay.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>

namespace {

using namespace vizrestor;
using Material = VORNDefaultVisualizationMaterial;

// Values are pasted in unescaped. Z has to stay the last attribute, because the case "placement
// without T.Z" cuts the text at the last " Z=".
std::string Triple(const std::string& name, const std::string& x, const std::string& y,
                   const std::string& z) {
  return "<" + name + " X=\"" + x + "\" Y=\"" + y + "\" Z=\"" + z + "\"/>";
}

// An edge of four points, a closed line loop around the square of side size at
// offset.
std::string LoopEdge(float offset, float size, const std::string& lastZ = "0") {
  // std::to_string writes a float with six decimals, so 4 becomes 4.000000. A corner is offset +
  // size * unit corner: offset 1 and size 2 give (1,1), (3,1), (3,3) and (1,3). lastZ is text, not
  // a number, so that a caller can put an unreadable value into the fourth point.
  auto n = [](float v) { return std::to_string(v); };
  std::string points = "<Points PointCount=\"4\">";
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    points += "<Point Index=\"" + std::to_string(i) + "\" X=\"" + n(offset + size * xy[i][0]) +
              "\" Y=\"" + n(offset + size * xy[i][1]) + "\" Z=\"" + (i == 3 ? lastZ : "0") + "\"/>";
  }
  points += "</Points>";
  // The indices run from 0 to 3 without repeating 0 at the end; the type LineLoop is what closes
  // the square.
  std::string indices = "<Indices IndexCount=\"4\">";
  for (int i = 0; i < 4; ++i) {
    indices +=
        "<Index Index=\"" + std::to_string(i) + "\" PolylineIndex=\"" + std::to_string(i) + "\"/>";
  }
  return "<Edge Index=\"0\" PointCount=\"4\" Type=\"LineLoop\">" + points + indices +
         "</Indices></Edge>";
}

// One face: a triangle polygon and an edge-loop polygon with an outer and an inner
// loop; vertexZ is the last vertex's "Z".
std::string FaceElement(const std::string& loopLastZ = "0", const std::string& vertexZ = "0") {
  // The inner square from 1 to 3 lies within the outer one from 0 to 4. loopLastZ reaches only the
  // outer loop and vertexZ only the triangle's vertices, so each parameter damages one thing. The
  // count attributes are literals and have to be changed by hand along with the elements.
  return "<Face Index=\"0\" ID=\"Face.1\">"
         "<Vertices VertexCount=\"3\"><Vertex Index=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/>"
         "<Vertex Index=\"1\" X=\"1\" Y=\"0\" Z=\"0\"/>"
         "<Vertex Index=\"2\" X=\"0\" Y=\"1\" Z=\"" +
         vertexZ +
         "\"/></Vertices>"
         "<Normals NormalsCount=\"3\"><Normal Index=\"0\" NX=\"0\" NY=\"0\" NZ=\"1\"/>"
         "<Normal Index=\"1\" NX=\"0\" NY=\"0\" NZ=\"1\"/>"
         "<Normal Index=\"2\" NX=\"0\" NY=\"0\" NZ=\"1\"/></Normals>"
         "<Polygons PolygonCount=\"2\">"
         "<Polygon Index=\"0\" Type=\"Triangle\"><Indices IndexCount=\"3\">"
         "<Index Index=\"0\" PolygonIndex=\"0\"/><Index Index=\"1\" PolygonIndex=\"1\"/>"
         "<Index Index=\"2\" PolygonIndex=\"2\"/></Indices></Polygon>"
         "<Polygon Index=\"1\" Type=\"EdgeLoop\"><PolygonLoops PolygonLoopCount=\"2\">"
         "<PolygonLoop Index=\"0\" Type=\"OuterLoop\"><Edges>" +
         LoopEdge(0, 4, loopLastZ) +
         "</Edges></PolygonLoop>"
         "<PolygonLoop Index=\"1\" Type=\"InnerLoop\"><Edges>" +
         LoopEdge(1, 2) +
         "</Edges></PolygonLoop></PolygonLoops></Polygon>"
         "</Polygons></Face>";
}

// The ambient values, 256 in each channel and the coefficient -1, are expected to be read as not
// set. diffuseBlue is pasted between quotes, which lets a caller close the attribute early: the
// argument "\" Bad=\"" yields an empty Blue followed by an empty attribute Bad.
std::string MaterialElement(const std::string& diffuseBlue = "52000") {
  return "<VisuMaterials VisuMaterialCount=\"1\"><VisuMaterial Index=\"0\" ID=\"MAT-1\" "
         "Name=\"Blue paint\"><AmbientColor Red=\"256\" Green=\"256\" Blue=\"256\"/>"
         "<AmbientCoefficient Coeff=\"-1\"/>"
         "<DiffuseColor Red=\"0\" Green=\"16384\" Blue=\"" +
         diffuseBlue +
         "\"/><DiffuseCoefficient Coeff=\"0.75\"/>"
         "<TransparencyCoefficient Coeff=\"0.25\"/><Shininess Shininess=\"48\"/>"
         "<DiffuseColorTextures VisuTextureCount=\"1\"><VisuTexture Index=\"0\" "
         "Name=\"grain\" UVName=\"diffuse\"><VisuTextureImage/></VisuTexture>"
         "</DiffuseColorTextures></VisuMaterial></VisuMaterials>";
}

// A part whose mesh leaf has a placement, a material and the face above, and
// whose PMI group holds one datum with a filled area of one face.
struct Parts {
  // U, V and W are the rows of a quarter turn about Z, and T is the translation. T comes last so
  // that cutting at the last " Z=" hits the translation and not an axis.
  std::string transform = Triple("U", "0", "-1", "0") + Triple("V", "1", "0", "0") +
                          Triple("W", "0", "0", "1") + Triple("T", "10", "20", "30");
  std::string material = MaterialElement();
  std::string face = FaceElement();
  std::string areaFace = FaceElement();

  // The order of the groups is fixed by the tests: Geometry is child 0 of the root and PMI is
  // child 1, and the nodes are later looked up by these indices.
  std::string SceneGraph() const {
    const std::string mesh =
        Node("Mesh", transform + material + "<Mesh><Faces>" + face + "</Faces><Edges/></Mesh>");
    const std::string datum =
        Node("DatumFeature", "<PMI DisplayName=\"A\" ID=\"PMI.A\"><Edges/><Texts/><Mesh><Faces>" +
                                 areaFace + "</Faces></Mesh></PMI>");
    return Node("Root",
                Node("Geometry", Node("Meshes", mesh)) + Node("PMI", Node("Datums", datum)));
  }
  // The text is put together on each call, so a fragment must be changed before the call to have
  // an effect.
  std::string Text() const { return Document(SceneGraph()); }
};

// Text that fails to parse returns VORN_NOT_XML and leaves unread untouched. Callers therefore
// start it at -1, so that a 0 can only come from the restorator.
VORNResult RestoreDisplay(const std::string& text, VORNDefaultVisualizationExporter& exporter,
                          int& unread) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(text.data(), text.size()).IsFailure()) return VORN_NOT_XML;
  NUVXmlRestoratorVisuXMLDisplay restorator(&exporter);
  const VORNResult result = reader.Restore(restorator);
  unread = restorator.GetUnreadCount();
  return result;
}

// Gives null when the node, its mesh body or the first face is missing, so a test can assert on
// the result before using it. The pointer is borrowed: the exporter has to outlive its use.
const VORNDefaultVisualizationMesh* FirstFace(const VORNVisualizationSceneGraphNodeHandle& node) {
  if (!node || !node->GetVisualizationMeshBody() ||
      node->GetVisualizationMeshBody()->GetFaces().empty()) {
    return nullptr;
  }
  return node->GetVisualizationMeshBody()->GetFaces()[0].GetImpl();
}

// The path {1, 0, 0} leads from the root to PMI, then Datums, then the single datum.
VORNVisualizationSceneGraphNodeHandle Datum(const VORNDefaultVisualizationExporter& exporter) {
  return NodeAt(exporter, {1, 0, 0});
}

TEST(VizRestorDisplayTest, ReadsWhatThePartReaderLeavesInTheDocument) {
  const Parts parts;
  VORNDefaultVisualizationExporter plain;
  // The plain read is the baseline. It succeeds, but brings no placement, no attributes and no
  // mesh for the datum.
  ASSERT_EQ(Restore(parts.Text(), &plain), VORN_SUCCESS);
  const float* matrix = nullptr;
  const float* translation = nullptr;
  EXPECT_FALSE(Leaf(plain)->GetTransform(matrix, translation));
  EXPECT_FALSE(Leaf(plain)->GetAttributes());
  ASSERT_TRUE(FirstFace(Leaf(plain)));
  // The document has two polygons in this face; the plain reader keeps the triangle and leaves out
  // the edge loop.
  EXPECT_EQ(FirstFace(Leaf(plain))->GetTessellation()->GetPolygonCount(), 1);
  ASSERT_TRUE(Datum(plain));
  EXPECT_FALSE(Datum(plain)->GetVisualizationPMIBody()->GetMesh());

  VORNDefaultVisualizationExporter shown;
  int unread = -1;
  ASSERT_EQ(RestoreDisplay(parts.Text(), shown, unread), VORN_SUCCESS);
  EXPECT_EQ(unread, 0);
  const auto leaf = Leaf(shown);
  ASSERT_TRUE(leaf->GetTransform(matrix, translation));
  // The nine floats are U, V and W one after another, and the translation comes through a pointer
  // of its own.
  EXPECT_EQ(std::vector<float>(matrix, matrix + 9),
            (std::vector<float>{0, -1, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(std::vector<float>(translation, translation + 3), (std::vector<float>{10, 20, 30}));

  ASSERT_TRUE(leaf->GetAttributes());
  ASSERT_EQ(leaf->GetAttributes()->GetMaterials().size(), 1u);
  const Material& material = *leaf->GetAttributes()->GetMaterials()[0];
  EXPECT_EQ(material.GetName().ToUtf8(), "Blue paint");
  EXPECT_EQ(material.GetID().ToUtf8(), "MAT-1");
  unsigned short rgb[3] = {1, 1, 1};
  EXPECT_FALSE(material.GetColor(Material::kAmbient, rgb[0], rgb[1], rgb[2]));
  ASSERT_TRUE(material.GetColor(Material::kDiffuse, rgb[0], rgb[1], rgb[2]));
  // 52000 does not fit in eight bits, so this also shows that colour channels keep their 16-bit
  // range.
  EXPECT_EQ(rgb[2], 52000);
  float value = 0;
  EXPECT_FALSE(material.GetCoefficient(Material::kAmbient, value));
  ASSERT_TRUE(material.GetCoefficient(Material::kTransparency, value));
  // Exact comparison is fine here, as 0.25 and 48 have exact float values.
  EXPECT_EQ(value, 0.25f);
  ASSERT_TRUE(material.GetShininess(value));
  EXPECT_EQ(value, 48.0f);
  const auto* textures = material.GetTextures(Material::kDiffuseColorTextures);
  ASSERT_TRUE(textures);
  ASSERT_EQ(textures->size(), 1u);
  VORNString name;
  EXPECT_TRUE((*textures)[0]->GetTextureUVName(name));
  EXPECT_EQ(name.ToUtf8(), "diffuse");

  const auto* face = FirstFace(leaf);
  ASSERT_TRUE(face);
  const auto& tessellation = *face->GetTessellation();
  ASSERT_EQ(tessellation.GetPolygonCount(), 2);
  // Polygon 1 is the edge loop, so the order of the document is kept.
  EXPECT_EQ(tessellation.GetFormat(1), VORNDefaultVisualizationTessellationArray::kEdgeLoop);
  const auto& loops = tessellation.GetLoops(1);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0]->GetType(), VORNDefaultVisualizationPolygonLoop::kOuter);
  EXPECT_EQ(loops[1]->GetType(), VORNDefaultVisualizationPolygonLoop::kInner);
  ASSERT_EQ(loops[1]->GetEdges().size(), 1u);
  EXPECT_EQ(loops[1]->GetEdges()[0]->GetPoints()->GetPointCount(), 4);
  // The first X of the inner square is its offset 1, while that of the outer square is 0, so the
  // value proves that the loops were not mixed up.
  EXPECT_EQ(loops[1]->GetEdges()[0]->GetPoints()->GetData()[0], 1.0f);

  // The area's face comes from the same builder as the part's face, so it must also hold the
  // triangle and the edge loop.
  const auto area = Datum(shown)->GetVisualizationPMIBody()->GetMesh();
  ASSERT_TRUE(area);
  ASSERT_EQ(area->GetFaces().size(), 1u);
  EXPECT_EQ(area->GetFaces()[0]->GetTessellation()->GetPolygonCount(), 2);
}

// An item the document holds in part is left out and counted; its node or face
// stays, and so does everything else. A face of an area that cannot be read is
// left out of the area as the reader leaves faces out of a mesh.
TEST(VizRestorDisplayTest, AnItemThatCannotBeReadIsCountedAndLeftOut) {
  // damage changes one fragment of an intact Parts. The four flags say which items must still be
  // there afterwards, and unread is the expected count. The lambdas in the table may not capture,
  // since they are stored as plain function pointers.
  struct Case {
    const char* name;
    void (*damage)(Parts&);
    bool transform, material, loops, areaFace;
    int unread;
  };
  // The first case turns the end of T from Y="20" Z="30"/> into Y="20"/>. The last one expects 0
  // unread, unlike the others: a face dropped from an area is not counted.
  const Case cases[] = {
      {"placement without T.Z",
       [](Parts& p) { p.transform = p.transform.substr(0, p.transform.rfind(" Z=")) + "/>"; },
       false, true, true, true, 1},
      {"material colour without Blue", [](Parts& p) { p.material = MaterialElement("\" Bad=\""); },
       true, false, true, true, 1},
      {"loop point without a number", [](Parts& p) { p.face = FaceElement("x"); }, true, true,
       false, true, 1},
      {"area vertex without a number", [](Parts& p) { p.areaFace = FaceElement("0", "x"); }, true,
       true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parts parts;
    c.damage(parts);
    VORNDefaultVisualizationExporter shown;
    int unread = -1;
    // Damage to a single item must not make the whole read fail.
    ASSERT_EQ(RestoreDisplay(parts.Text(), shown, unread), VORN_SUCCESS);
    EXPECT_EQ(unread, c.unread);
    const auto leaf = Leaf(shown);
    ASSERT_TRUE(leaf);
    const float* matrix = nullptr;
    const float* translation = nullptr;
    EXPECT_EQ(leaf->GetTransform(matrix, translation), c.transform);
    EXPECT_EQ(leaf->GetAttributes() && !leaf->GetAttributes()->GetMaterials().empty(), c.material);
    ASSERT_TRUE(FirstFace(leaf));
    // One bad point in the outer loop costs the entire edge-loop polygon, the intact inner loop
    // included, but counts as one unread item. The triangle stays, which leaves 1 polygon of 2.
    EXPECT_EQ(FirstFace(leaf)->GetTessellation()->GetPolygonCount(), c.loops ? 2 : 1);
    ASSERT_TRUE(Datum(shown));
    const auto area = Datum(shown)->GetVisualizationPMIBody()->GetMesh();
    // The area itself must exist even when its only face was dropped; it is then an empty mesh,
    // not a null handle.
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetFaces().size(), c.areaFace ? 1u : 0u);
  }
}

// The scene graph is the same as in the tests above, but sits inside a PSReference, so the
// assembly reader has to hand it on to a part reader.
TEST(VizRestorDisplayTest, TheAssemblyReaderReadsEachReferenceWithTheDisplayReader) {
  const std::string text =
      "<Visu><VisuPSData><PSReferences PSReferenceCount=\"1\">"
      "<PSReference PSReferenceName=\"Bracket\"><SceneGraph>" +
      Parts().SceneGraph() +
      "</SceneGraph></PSReference></PSReferences>"
      "</VisuPSData></Visu>";
  // The text is parsed once and restored twice. Each restorator fills its own exporter, so the two
  // results can be compared side by side.
  NUVXmlDocReader reader;
  ASSERT_EQ(reader.InitializeFromMemory(text.data(), text.size()), VORN_SUCCESS);
  VORNDefaultVisualizationAsmExporter plain, shown;
  NUVXmlRestoratorVisuXMLAsm plainReader(&plain);
  NUVXmlRestoratorVisuXMLAsmDisplay shownReader(&shown);
  ASSERT_EQ(reader.Restore(plainReader), VORN_SUCCESS);
  ASSERT_EQ(reader.Restore(shownReader), VORN_SUCCESS);
  EXPECT_EQ(shownReader.GetUnreadCount(), 0);
  const float* matrix = nullptr;
  const float* translation = nullptr;
  for (auto* exporter : {&plain, &shown}) {
    const auto* array = exporter->GetDefaultAsmReferences().GetImpl();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->GetCount(), 1);
    const auto& part = array->GetDefaultAsmReference(0)->GetVisualization();
    // GetSceneRoot hands back a raw pointer through its argument, so both the result and the
    // pointer are checked before use.
    VORNVisualizationSceneGraphNode* root = nullptr;
    ASSERT_TRUE(part.GetSceneRoot(root).IsSuccess() && root);
    // Child 0 three times over is Geometry, Meshes and then the mesh leaf.
    const auto leaf = root->GetChild(0)->GetChild(0)->GetChild(0);
    // Comparing addresses tells which exporter this pass looks at: the placement must be there for
    // shown and absent for plain.
    EXPECT_EQ(leaf->GetTransform(matrix, translation), exporter == &shown);
  }
}

}  // namespace
