/*
 * Builds small scene graphs in memory, runs the visualization XML generator over them and checks
 * nesting, attribute names in order, counts and result codes. The scene tests share one path: Node
 * and Add build the model, DataOver wraps it, Write generates and parses the text, and the checks
 * walk down from VisuData. The generation mode decides which items are written; the preserve flag
 * picks a hierarchical or a flat walk, and both have to give the same nesting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

namespace {

using namespace viztest;

TEST(VizGenerationModeTest, OkayToWriteAdmitsTheLevelsOfEachMode) {
  struct Case {
    int mode;
    bool admitted[4];  // levels 0 to 3
  };
  // Read by column, level 2 passes in modes 0 to 3, level 0 in modes 0, 1 and 3, and levels 1 and
  // 3 only in modes 1 and 3. An unknown mode such as -1 admits nothing.
  const Case cases[] = {
      {0, {true, false, true, false}},   {1, {true, true, true, true}},
      {2, {false, false, true, false}},  {3, {true, true, true, true}},
      {4, {false, false, false, false}}, {-1, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 4; ++level) {
      EXPECT_EQ(NUVXmlGeneratorViz::OkayToWrite(c.mode, level), c.admitted[level])
          << "mode " << c.mode << " level " << level;
    }
    // Modes 1 and 3 write every item, whatever its level.
    EXPECT_EQ(NUVXmlGeneratorViz::OkayToWrite(c.mode, 7), c.mode == 1 || c.mode == 3);
  }
}

// Each setter hands back the value it replaces, so the order matters: SetGenerationMode(3) reveals
// the default 0, and only then can SetGenerationMode(2) return 3.
TEST(VizGenerationModeTest, SettersReturnThePreviousModeAndDefaultsAreZeroAndOne) {
  NUVXmlGeneratorViz generator(nullptr);
  EXPECT_EQ(generator.SetGenerationMode(3), 0);
  EXPECT_EQ(generator.SetGenerationMode(2), 3);
  EXPECT_EQ(generator.SetPreserveStructureMode(0), 1);
  EXPECT_EQ(generator.SetPreserveStructureMode(1), 0);
  EXPECT_EQ(generator.GetMainNodeName(), "VisuData");
}

TEST(VizGenerationModeTest, WithoutDataNothingIsWrittenAndGenerateSucceeds) {
  Written out;
  Write(nullptr, 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS);
  EXPECT_EQ(ChildNames(out.main), "");
  EXPECT_EQ(AttributeNames(out.main), "");
}

// Element path helpers for the example scene.
struct Example {
  pugi::xml_node graph, root, geometry, meshes, mesh1, mesh2, pmi, notes, note;
  // In pugixml a lookup on a null node gives another null node, so a missing graph, root,
  // geometry, pmi or notes element leaves note null too. Tests therefore assert note alone before
  // reading on; the mesh nodes are not on that path.
  explicit Example(const pugi::xml_node& main) {
    graph = main.child("SceneGraph");
    root = graph.child("SceneNode");
    geometry = root.child("SceneNode");
    meshes = geometry.child("SceneNode");
    mesh1 = meshes.child("SceneNode");
    mesh2 = mesh1.next_sibling("SceneNode");
    pmi = geometry.next_sibling("SceneNode");
    notes = pmi.child("SceneNode");
    note = notes.child("SceneNode");
  }
};

// SceneNodeCount covers the descendants of a node but not the node itself: the geometry group has
// 3, the PMI group 2, and the root 3 + 1 + 2 + 1 = 7. The graph and VisuData include the root as
// well, giving 8.
TEST(VizSceneGraphTest, HierarchicalWalkWritesLevelsTypesAndCounts) {
  Written out;
  Write(DataOver(ExampleScene()), 3, out);
  const Example e(out.main);
  ASSERT_TRUE(e.note);
  EXPECT_EQ(AttributeNames(out.main), "SceneNodeCount");
  EXPECT_STREQ(out.main.attribute("SceneNodeCount").value(), "8");
  EXPECT_EQ(AttributeNames(e.graph), "SceneNodeCount");
  EXPECT_STREQ(e.graph.attribute("SceneNodeCount").value(), "8");

  EXPECT_EQ(AttributeNames(e.root), "Level Type IsLeaf SceneNodeCount");
  EXPECT_STREQ(e.root.attribute("Type").value(), "Root");
  EXPECT_STREQ(e.root.attribute("Level").value(), "0");
  EXPECT_STREQ(e.root.attribute("IsLeaf").value(), "false");
  EXPECT_STREQ(e.root.attribute("SceneNodeCount").value(), "7");

  // GeometryCount covers the two meshes and not the Meshes group above them, so it is 2 while
  // SceneNodeCount is 3.
  EXPECT_EQ(AttributeNames(e.geometry), "Level Type IsLeaf SceneNodeCount GeometryCount");
  EXPECT_STREQ(e.geometry.attribute("Level").value(), "1");
  EXPECT_STREQ(e.geometry.attribute("SceneNodeCount").value(), "3");
  EXPECT_STREQ(e.geometry.attribute("GeometryCount").value(), "2");
  EXPECT_EQ(AttributeNames(e.meshes), "Level Type IsLeaf SceneNodeCount MeshesCount");
  EXPECT_STREQ(e.meshes.attribute("SceneNodeCount").value(), "2");
  EXPECT_STREQ(e.meshes.attribute("MeshesCount").value(), "2");
  EXPECT_EQ(AttributeNames(e.mesh1), "Level Type IsLeaf");
  EXPECT_STREQ(e.mesh1.attribute("Level").value(), "3");
  EXPECT_STREQ(e.mesh1.attribute("Type").value(), "Mesh");
  EXPECT_STREQ(e.mesh1.attribute("IsLeaf").value(), "true");
  EXPECT_TRUE(e.mesh2);

  EXPECT_EQ(AttributeNames(e.pmi), "Level Type IsLeaf SceneNodeCount PMICount");
  EXPECT_STREQ(e.pmi.attribute("SceneNodeCount").value(), "2");
  EXPECT_STREQ(e.pmi.attribute("PMICount").value(), "1");
  EXPECT_STREQ(e.notes.attribute("SceneNodeCount").value(), "1");
  EXPECT_STREQ(e.notes.attribute("NotesCount").value(), "1");
  EXPECT_STREQ(e.note.attribute("Type").value(), "Note");
  EXPECT_STREQ(e.note.attribute("Level").value(), "3");
  // The mesh leaves carry no mesh body: their writer reports the missing object.
  EXPECT_EQ(out.result, VORN_NULL_ARGUMENT);
}

// With preserve 0 the nodes come in flat order and each parent has to be worked out again. Levels
// and group counts such as MeshesCount stay, but the Geometry, Meshes and PMI groups carry no
// SceneNodeCount.
TEST(VizSceneGraphTest, FlatWalkRebuildsTheNestingAndCountsOnRootOnly) {
  Written out;
  Write(DataOver(ExampleScene()), 3, out, /*preserve=*/0);
  const Example e(out.main);
  ASSERT_TRUE(e.note);
  EXPECT_STREQ(out.main.attribute("SceneNodeCount").value(), "8");
  EXPECT_STREQ(e.graph.attribute("SceneNodeCount").value(), "8");
  EXPECT_EQ(AttributeNames(e.root), "Level Type IsLeaf SceneNodeCount");
  EXPECT_STREQ(e.root.attribute("SceneNodeCount").value(), "7");
  EXPECT_EQ(AttributeNames(e.geometry), "Level Type IsLeaf GeometryCount");
  EXPECT_EQ(AttributeNames(e.meshes), "Level Type IsLeaf MeshesCount");
  EXPECT_STREQ(e.meshes.attribute("Level").value(), "2");
  EXPECT_STREQ(e.mesh2.attribute("Level").value(), "3");
  EXPECT_EQ(AttributeNames(e.pmi), "Level Type IsLeaf PMICount");
  EXPECT_STREQ(e.pmi.attribute("Level").value(), "1");
  EXPECT_STREQ(e.notes.attribute("NotesCount").value(), "1");
  EXPECT_STREQ(e.note.attribute("Level").value(), "3");
}

TEST(VizSceneGraphTest, GenerationModesGateTheSceneAttributes) {
  struct Case {
    int mode;
    const char* main;
    const char* graph;
    const char* root;
    const char* geometry;
    const char* mesh;
  };
  // Set against the OkayToWrite table, Type behaves like a level 2 item because it shows in modes
  // 0 and 2, IsLeaf and GeometryCount like level 0 because mode 2 drops them, and Level like level
  // 1 or 3 because both modes drop it.
  const Case cases[] = {
      {2, "SceneNodeCount", "", "Type SceneNodeCount", "Type SceneNodeCount", "Type"},
      {0, "SceneNodeCount", "SceneNodeCount", "Type IsLeaf SceneNodeCount",
       "Type IsLeaf SceneNodeCount GeometryCount", "Type IsLeaf"},
      {4, "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    Written out;
    Write(DataOver(ExampleScene()), c.mode, out);
    const Example e(out.main);
    // The mode gates attributes, not scene nodes: even mode 4, which admits no level, has to
    // produce the nesting down to the note.
    ASSERT_TRUE(e.note) << "mode " << c.mode;
    EXPECT_EQ(AttributeNames(out.main), c.main) << "mode " << c.mode;
    EXPECT_EQ(AttributeNames(e.graph), c.graph) << "mode " << c.mode;
    EXPECT_EQ(AttributeNames(e.root), c.root) << "mode " << c.mode;
    EXPECT_EQ(AttributeNames(e.geometry), c.geometry) << "mode " << c.mode;
    EXPECT_EQ(AttributeNames(e.mesh1), c.mesh) << "mode " << c.mode;
  }
  Written two;
  Write(DataOver(ExampleScene()), 2, two);
  EXPECT_STREQ(two.main.attribute("SceneNodeCount").value(), "8");
  EXPECT_STREQ(Example(two.main).geometry.attribute("SceneNodeCount").value(), "3");
}

// Root, 60, 58, 2, 4, 5, 59, 2, 12, 13 in flat order.
NodeHandle AlternativeScene() {
  // Add returns the new child, so nested calls go down one level each. Both branches hang off the
  // same ModelViews node, and each has its own ModelView, which a flat walk must keep apart.
  NodeHandle root = Node(L"Root");
  NodeHandle views = Add(root, L"ModelViews");
  Add(Add(Add(Add(views, L"DesignViews"), L"ModelView"), L"Meshes"), L"Mesh");
  NodeHandle section = Add(Add(views, L"SectionViews"), L"ModelView");
  Add(Add(section, L"Notes"), L"Note");
  return root;
}

// Type 60 is ModelViews. The same checks run for both walks, since both must give this tree.
// Meshes is at level 4 here and at level 2 in the example scene.
TEST(VizSceneGraphTest, NodeOfTypeSixtySwitchesToTheAlternativeLayout) {
  for (int preserve : {1, 0}) {
    Written out;
    Write(DataOver(AlternativeScene()), 3, out, preserve);
    const pugi::xml_node root = out.main.child("SceneGraph").child("SceneNode");
    const pugi::xml_node views = root.child("SceneNode");
    const pugi::xml_node design = views.child("SceneNode");
    const pugi::xml_node firstView = design.child("SceneNode");
    const pugi::xml_node meshes = firstView.child("SceneNode");
    const pugi::xml_node section = design.next_sibling("SceneNode");
    const pugi::xml_node secondView = section.child("SceneNode");
    const pugi::xml_node notes = secondView.child("SceneNode");
    ASSERT_TRUE(notes) << out.text;
    EXPECT_STREQ(views.attribute("Type").value(), "ModelViews");
    EXPECT_STREQ(views.attribute("Level").value(), "1");
    EXPECT_STREQ(design.attribute("Level").value(), "2");
    EXPECT_STREQ(firstView.attribute("Level").value(), "3");
    EXPECT_STREQ(meshes.attribute("Level").value(), "4");
    EXPECT_STREQ(notes.attribute("Type").value(), "Notes");
    // No group counts in this layout.
    EXPECT_FALSE(meshes.attribute("MeshesCount")) << "preserve " << preserve;
    EXPECT_FALSE(notes.attribute("NotesCount")) << "preserve " << preserve;
  }
}

TEST(VizSceneGraphTest, LaterGroupsGoUnderTheLatestViewInTheAlternativeLayout) {
  // Flat order Root, 60, 58, 2, 2, 12: the notes group follows the second view,
  // which replaced the first in the map.
  NodeHandle root = Node(L"Root");
  NodeHandle design = Add(Add(root, L"ModelViews"), L"DesignViews");
  Add(Add(design, L"ModelView"), L"Meshes");
  Add(Add(Add(design, L"ModelView"), L"Notes"), L"Note");
  Written out;
  Write(DataOver(root), 3, out, 0);
  // The three SceneNode steps pass Root and ModelViews and stop at DesignViews, so the children of
  // views are the two ModelView elements.
  const pugi::xml_node views =
      out.main.child("SceneGraph").child("SceneNode").child("SceneNode").child("SceneNode");
  const pugi::xml_node first = views.child("SceneNode");
  const pugi::xml_node second = first.next_sibling("SceneNode");
  ASSERT_TRUE(second) << out.text;
  EXPECT_EQ(ChildNames(first), "SceneNode");
  EXPECT_STREQ(first.child("SceneNode").attribute("Type").value(), "Meshes");
  EXPECT_STREQ(second.child("SceneNode").attribute("Type").value(), "Notes");
}

// A Meshes node without children is treated as a leaf whatever its type: IsLeaf is true and no
// MeshesCount is written. It has no object behind it, so the run ends with VORN_NULL_ARGUMENT.
TEST(VizSceneGraphTest, LeafOfAGroupTypeGoesToThePMIWriter) {
  NodeHandle root = Node(L"Root");
  Add(Add(root, L"Geometry"), L"Meshes");
  Written out;
  Write(DataOver(root), 3, out);
  const pugi::xml_node meshes =
      out.main.child("SceneGraph").child("SceneNode").child("SceneNode").child("SceneNode");
  ASSERT_TRUE(meshes);
  EXPECT_STREQ(meshes.attribute("IsLeaf").value(), "true");
  EXPECT_EQ(ChildNames(meshes), "");
  EXPECT_FALSE(meshes.attribute("MeshesCount"));
  EXPECT_EQ(out.result, VORN_NULL_ARGUMENT);
}

// A node whose placement has a matrix but no translation.
class HalfPlacedNode : public VORNDefaultVisualizationSceneGraphNode {
 public:
  HalfPlacedNode() : VORNDefaultVisualizationSceneGraphNode(L"Root") {}
  bool GetTransform(const float*& matrix, const float*& translation) const override {
    static const float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    matrix = m;
    translation = nullptr;
    // Returning true while one pointer is null forces the writer to check both pointers and not
    // rely on the return value.
    return true;
  }
};

TEST(VizSceneGraphTest, TransformWritesFourRowsAndNothingWithANullPointer) {
  NodeHandle placed = Node(L"Root");
  // The nine values are taken row by row: 1 2 3 become U, 4 5 6 become V, 7 8 9.5 become W. The
  // fractions are exact in binary, so the written text can be compared literally.
  const float matrix[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9.5f};
  const float translation[3] = {-1, 0.25f, 100};
  placed->SetTransform(matrix, translation);
  Add(placed, L"Geometry");
  Written out;
  Write(DataOver(placed), 3, out);
  const pugi::xml_node node = out.main.child("SceneGraph").child("SceneNode");
  EXPECT_EQ(ChildNames(node), "U V W T SceneNode");
  const char* expected[4][3] = {
      {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9.5"}, {"-1", "0.25", "100"}};
  int row = 0;
  for (const char* name : {"U", "V", "W", "T"}) {
    const pugi::xml_node r = node.child(name);
    EXPECT_EQ(AttributeNames(r), "X Y Z");
    EXPECT_STREQ(r.attribute("X").value(), expected[row][0]) << name;
    EXPECT_STREQ(r.attribute("Y").value(), expected[row][1]) << name;
    EXPECT_STREQ(r.attribute("Z").value(), expected[row][2]) << name;
    ++row;
  }

  NodeHandle half(new HalfPlacedNode());
  Add(half, L"Geometry");
  Written halfOut;
  Write(DataOver(half), 3, halfOut);
  EXPECT_EQ(ChildNames(halfOut.main.child("SceneGraph").child("SceneNode")), "SceneNode");
}

TEST(VizSceneGraphTest, AFailedSceneNodeStopsItsOwnBranchOnly) {
  // The lambda holds a reference to this counter. The increment comes last in the condition, so
  // only attempts to add a SceneNode count: the root makes it 1, the geometry group 2, and that
  // one fails.
  int seen = 0;
  NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation op, const char* name) {
    // The second scene node is the geometry group.
    return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "SceneNode" &&
           ++seen == 2;
  });
  Written out;
  Write(DataOver(ExampleScene()), 3, out);
  const pugi::xml_node root = out.main.child("SceneGraph").child("SceneNode");
  ASSERT_TRUE(root);
  const pugi::xml_node pmi = root.child("SceneNode");
  EXPECT_STREQ(pmi.attribute("Type").value(), "PMI");
  EXPECT_FALSE(pmi.next_sibling("SceneNode"));
  // The failed geometry group takes its three descendants with it, so the counts cover what was
  // written: PMI, Notes and Note give 3, and with the root 4, down from 8.
  EXPECT_STREQ(root.attribute("SceneNodeCount").value(), "3");
  EXPECT_STREQ(out.main.attribute("SceneNodeCount").value(), "4");
  EXPECT_EQ(out.result, VORN_NO_DATA);
}

// Each SceneNode child adds its own count plus one for itself. Here ' 4 ' gives 5 with the spaces
// ignored, while the missing attribute and the 'x' give 1 each, so the sum is 7. The element named
// Other is passed over.
TEST(VizSceneGraphTest, ChildSceneNodesCountAddsTheCountsOfTheChildren) {
  pugi::xml_document doc;
  doc.load_string(
      "<e><SceneNode SceneNodeCount=' 4 '/><Other SceneNodeCount='9'/>"
      "<SceneNode/><SceneNode SceneNodeCount='x'/></e>");
  NUVXmlGeneratorViz generator(nullptr);
  EXPECT_EQ(generator.GetChildSceneNodesCount(MOLIDOMElement_var(doc.child("e").internal_object())),
            7);
  EXPECT_EQ(generator.GetChildSceneNodesCount(MOLIDOMElement_var()), 0);
}

TEST(VizVocabularyTest, MembersKeepTheirDeclaredTexts) {
  using S = VORNKvoVizStrings;
  // A text can't be derived from its member name: ManagesBodies stands for ManagesBodiesFlag, and
  // some members drop their Visu prefix in the text.
  const std::pair<const char*, const char*> cases[] = {
      {S::PSInstances, "PSInstances"},
      {S::ManagesBodies, "ManagesBodiesFlag"},
      {S::TextureUVSetName, "TextureUVsetName"},
      {S::LineStyle_SOLID, "LineStyle_SOLI"},
      {S::VisuAmbientColorTextures, "AmbientColorTextures"},
      {S::VisuTransparentTextures, "TransparentTextures"},
      {S::TextureDimensionU, "U"},
      {S::TextureDimensionW, "W"},
      {S::SceneNodeCount, "SceneNodeCount"},
      {S::RefAxis, "RefAxis"},
  };
  for (const auto& c : cases) EXPECT_STREQ(c.first, c.second);
}

TEST(VizNodeTypesTest, EveryTypeNameReadsBackAsItsType) {
  int named = 0;
  for (int type = -1; type <= 62; ++type) {
    const char* text = VORNKvoVizNodeTypesUtil::AsString(type);
    // Several numbers share the text Unknown, so it can't be read back to one type. The count
    // after the loop keeps this skip from hiding a lost name.
    if (std::string(text) == "Unknown") continue;
    ++named;
    EXPECT_EQ(VORNKvoVizNodeTypesUtil::FromString(text), type) << text;
  }
  EXPECT_EQ(named, 59);  // 1 to 60 without 11
  EXPECT_STREQ(VORNKvoVizNodeTypesUtil::AsString(11), "Unknown");
  EXPECT_EQ(VORNKvoVizNodeTypesUtil::FromString("NoSuchType"), 0);
  const std::pair<const wchar_t*, int> names[] = {
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT, 1},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY, 3},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES, 4},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESH, 5},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAMES, 6},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAME, 7},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTS, 8},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTSET, 9},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PMI, 10},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_NOTES, 12},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUMS, 16},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSIONS, 20},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOLS, 33},
      {VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROUGHNESSES, 56},
  };
  for (const auto& n : names) {
    EXPECT_EQ(VORNKvoVizNodeTypesUtil::FromNodeName(n.first), n.second);
  }
}

// The annotation kind predicates against the type names: each kind is every type
// whose name starts with its group's name, the group itself excepted.
TEST(VizNodeTypesTest, AnnotationKindPredicatesFollowTheTypeNames) {
  using N = VORNKvoVizNodeImpl;
  // Searching with rfind from position 0 can match only at the start, which makes it a prefix
  // test. The group is excluded by number because its own name passes: Notes starts with Note.
  const auto starts = [](const std::string& text, const char* prefix, int group, int type) {
    return type != group && text.rfind(prefix, 0) == 0;
  };
  // Numbers without a name give the text Unknown, which matches no prefix, so the predicates must
  // be false there, as for 11 or 62.
  for (int type = -1; type <= 62; ++type) {
    const std::string text = VORNKvoVizNodeTypesUtil::AsString(type);
    EXPECT_EQ(N::IsNote(type), starts(text, "Note", N::kNotes, type)) << text;
    EXPECT_EQ(N::IsDatum(type), starts(text, "Datum", N::kDatums, type)) << text;
    EXPECT_EQ(N::IsDimension(type), starts(text, "Dimension", N::kDimensions, type)) << text;
    EXPECT_EQ(N::IsGeomTol(type), starts(text, "GeomTol", N::kGeomTols, type)) << text;
  }
  EXPECT_STREQ(VORNKvoVizNodeTypesUtil::AsString(N::kGeomTolFeatureControlFrame),
               "GeomTolFeatureControlFrame");
}

}  // namespace
