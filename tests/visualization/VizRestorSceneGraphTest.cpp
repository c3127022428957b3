/*
 * Feeds small hand-built XML documents to the restorer and checks the scene graph it sets on an
 * exporter. Document and Node compose the text, Restore reads it, and NodeAt or
 * GetDefaultSceneRoot picks the node to examine. The first group of tests covers which nodes are
 * accepted at which level and how far a rejected one spreads its failure. The second covers node
 * attributes: colour, hidden flag, font and line attribute, above all the difference between an
 * absent value and one that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visualization/VizRestorTestSupport.h"

namespace {

using namespace vizrestor;

// The names of the children of node, joined by spaces.
std::string ChildNames(const VORNVisualizationSceneGraphNodeHandle& node) {
  std::string names;
  // The node is tested in the loop condition, so a null handle gives an empty text, the same as a
  // node without children.
  for (int i = 0; node && i < node->GetChildCount(); ++i) {
    if (!names.empty()) names += ' ';
    names += node->GetChild(i)->GetName().ToUtf8();
  }
  return names;
}

// A scene graph without a usable root is not an error: the call succeeds and the exporter simply
// stays without a root.
TEST(VizRestorSceneGraphTest, DocumentsWithoutARootSetNoSceneRoot) {
  const std::string cases[] = {
      "<Visu><VisuData/></Visu>",
      Document(""),
      Document(Node("Geometry", Node("Meshes"))),
      Document("<SceneNode>" + Node("Geometry") + "</SceneNode>"),
      // Only the first scene node can be the root.
      Document(Node("Geometry") + Node("Root", Node("Geometry"))),
  };
  for (const std::string& text : cases) {
    VORNDefaultVisualizationExporter exporter;
    EXPECT_EQ(Restore(text, &exporter), VORN_SUCCESS) << text;
    EXPECT_FALSE(exporter.GetDefaultSceneRoot()) << text;
  }
}

// The exporter is needed only once there is a root to hand over, so the same null pointer fails
// the first document and passes the second.
TEST(VizRestorSceneGraphTest, WithoutAnExporterTheSceneGraphFails) {
  EXPECT_EQ(Restore(Document(Node("Root")), nullptr), VORN_NO_EXPORTER);
  // Nothing to restore, nothing to fail.
  EXPECT_EQ(Restore("<Visu><VisuData/></Visu>", nullptr), VORN_SUCCESS);
}

// The groups keep the order of the document, and siblings of the same type, such as the two
// meshes, stay separate nodes.
TEST(VizRestorSceneGraphTest, RestoresTheLevelsWithTheirModelNames) {
  VORNDefaultVisualizationExporter exporter;
  const std::string text =
      Document(Node("Root", Node("Geometry", Node("Meshes", Node("Mesh") + Node("Mesh")) +
                                                 Node("Wireframes", Node("Wireframe")) +
                                                 Node("Points", Node("PointSet")))));
  ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  const auto root = exporter.GetDefaultSceneRoot();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName(), VORNString(L"Root"));
  EXPECT_EQ(ChildNames(root), "Geometry");
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0})), "Meshes Wireframes Points");
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0, 0})), "Mesh Mesh");
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0, 1})), "Wireframe");
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0, 2})), "PointSet");
  // Leaves without a body element get no body.
  EXPECT_FALSE(NodeAt(exporter, {0, 0, 0})->GetVisualizationMeshBody());
  EXPECT_FALSE(NodeAt(exporter, {0, 1, 0})->GetVisualizationWireBody());
  EXPECT_FALSE(NodeAt(exporter, {0, 2, 0})->GetVisualizationPointBody());
}

// The root has four children here: a geometry, a meshes group, a node without a type and another
// geometry. The second and third are refused and make the result VORN_NO_DATA, yet reading goes
// on, so the fourth is still attached.
TEST(VizRestorSceneGraphTest, ARootChildOfAForeignTypeFailsWhileItsSiblingsStayAttached) {
  VORNDefaultVisualizationExporter exporter;
  const std::string text =
      Document(Node("Root", Node("Geometry", Node("Meshes")) + Node("Meshes") +
                                "<SceneNode IsLeaf=\"true\"/>" + Node("Geometry")));
  EXPECT_EQ(Restore(text, &exporter), VORN_NO_DATA);
  // The root is handed to the exporter before its children are read.
  EXPECT_EQ(ChildNames(exporter.GetDefaultSceneRoot()), "Geometry Geometry");
  // The accepted sibling is restored with its own children, not just as an empty node.
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0})), "Meshes");
}

// The failure stops one level up, unlike that of a foreign child directly below the root: the
// result is still VORN_SUCCESS. The valid mesh is lost together with its group.
TEST(VizRestorSceneGraphTest, ALevelWithAChildItDoesNotAcceptIsLeftOutOfItsParent) {
  // A wireframe among meshes fails the meshes group; the geometry group leaves it
  // out silently and keeps its other groups.
  VORNDefaultVisualizationExporter exporter;
  const std::string text =
      Document(Node("Root", Node("Geometry", Node("Meshes", Node("Mesh") + Node("Wireframe")) +
                                                 Node("Points", Node("PointSet")))));
  EXPECT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  EXPECT_EQ(ChildNames(NodeAt(exporter, {0})), "Points");
}

// The views are set beforehand and the captures are not, so the test can tell "left alone" from
// "cleared" and from "restored". The document holds both elements.
TEST(VizRestorSceneGraphTest, PMIBranchIsLeftOutAndViewsAndCapturesAreLeftAsTheyWere) {
  VORNDefaultVisualizationExporter exporter;
  VORNVisualizationViewArrayHandle views(new VORNVisualizationViewArray());
  exporter.SetViews(views);
  const std::string text =
      "<Visu><VisuData><Views ViewCount=\"1\"><View DisplayName=\"Front\"/></Views>"
      "<Captures CaptureCount=\"0\"/><SceneGraph>" +
      Node("Root", Node("PMI", Node("Notes", Node("Note"))) + Node("Geometry")) +
      "</SceneGraph></VisuData></Visu>";
  EXPECT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  EXPECT_EQ(ChildNames(exporter.GetDefaultSceneRoot()), "Geometry");
  // Comparing addresses shows that it is the same array object, not an equal one built anew.
  EXPECT_EQ(exporter.GetDefaultViews().GetImpl(), views.GetImpl());
  EXPECT_FALSE(exporter.GetDefaultCaptures());
}

// ---------------------------------------------------------------------------
// Node attributes

TEST(VizRestorSceneGraphTest, NodeColoursFromTheirComponents) {
  struct Case {
    const char* attributes;
    bool rgb;
    unsigned short red, green, blue;
    bool alpha;
    unsigned short alphaValue;
  };
  // Red, green and blue count only together: one unreadable component drops the other two, while
  // alpha is judged by itself. 65535 is the largest value accepted, so 65536 reads as absent
  // rather than wrapping round to 0.
  const Case cases[] = {
      {"Red=\"65535\" Green=\"0\" Blue=\"128\"", true, 65535, 0, 128, false, 0},
      {"Red=\"1\" Green=\"2\" Blue=\"3\" Alpha=\"4\"", true, 1, 2, 3, true, 4},
      {"Alpha=\"40000\"", false, 0, 0, 0, true, 40000},
      // An unreadable component reads as absent.
      {"Red=\"1\" Green=\"2\" Blue=\"x\" Alpha=\"9\"", false, 0, 0, 0, true, 9},
      {"Red=\"1\" Green=\"2\" Blue=\"65536\" Alpha=\"9\"", false, 0, 0, 0, true, 9},
  };
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(Restore(Document(Node("Root", "", c.attributes)), &exporter), VORN_SUCCESS);
    const auto attributes = exporter.GetDefaultSceneRoot()->GetAttributes();
    // Alpha alone is enough for a colour object to exist, so this holds even in the cases where no
    // red, green and blue are expected.
    ASSERT_TRUE(attributes && attributes->GetColor()) << c.attributes;
    // The starting value 7 occurs in none of the cases, so a component that is reported but not
    // written cannot pass by chance.
    unsigned short r = 7, g = 7, b = 7, a = 7;
    EXPECT_EQ(attributes->GetColor()->GetRGBColor(r, g, b), c.rgb) << c.attributes;
    if (c.rgb) {
      EXPECT_EQ(r, c.red);
      EXPECT_EQ(g, c.green);
      EXPECT_EQ(b, c.blue);
    }
    EXPECT_EQ(attributes->GetColor()->GetAlpha(a), c.alpha) << c.attributes;
    if (c.alpha) {
      EXPECT_EQ(a, c.alphaValue);
    }
  }
}

// A hidden flag that is neither true nor false is treated as absent, so "maybe" does not create
// attributes either.
TEST(VizRestorSceneGraphTest, NodeWithoutAnyAttributeGetsNone) {
  // "Red" and "Green" without "Blue" and without "Alpha" make no colour; with no
  // hidden flag, font or line attribute the node gets no attributes at all.
  for (const char* attributes : {"", "Red=\"1\" Green=\"2\"", "IsHidden=\"maybe\""}) {
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(Restore(Document(Node("Root", "", attributes)), &exporter), VORN_SUCCESS);
    EXPECT_FALSE(exporter.GetDefaultSceneRoot()->GetAttributes()) << attributes;
  }
}

// The four parts of the attributes are independent: this node has a hidden flag, a font and a line
// attribute, and its missing colour stays null.
TEST(VizRestorSceneGraphTest, HiddenFlagFontAndLineAttributeOfANode) {
  VORNDefaultVisualizationExporter exporter;
  const std::string content =
      "<Font FontName=\"ARIAL\" TextHeight=\"2.5\" FontPitch=\"Variable\" SpacingFactor=\"0.25\" "
      "WidthScalingFactor=\"1.5\"/><LineAttribute LineWeight=\"0.75\" "
      "LineStyle=\"LineStyle_DASH\"/>";
  ASSERT_EQ(
      Restore(Document(Node("Root", Node("Geometry", content, "IsHidden=\"true\""))), &exporter),
      VORN_SUCCESS);
  const auto attributes = NodeAt(exporter, {0})->GetAttributes();
  ASSERT_TRUE(attributes);
  ASSERT_TRUE(attributes->GetHidden());
  EXPECT_TRUE(attributes->GetHidden()->IsHidden());
  EXPECT_FALSE(attributes->GetColor());
  const auto font = attributes->GetFont();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->GetFontName(), VORNString(L"ARIAL"));
  // One variable serves several getters. Each expected number differs from the one before it, so a
  // getter that wrote nothing would be caught.
  double value = 0;
  int pitch = 0;
  EXPECT_TRUE(font->GetTextHeight(value));
  // Exact comparison of doubles works because 2.5, 0.25, 1.5 and 0.75 have exact binary forms. A
  // number such as 0.1 would need more thought.
  EXPECT_EQ(value, 2.5);
  EXPECT_TRUE(font->GetSpacingFactor(value));
  EXPECT_EQ(value, 0.25);
  EXPECT_TRUE(font->GetWidthScalingFactor(value));
  EXPECT_EQ(value, 1.5);
  EXPECT_TRUE(font->GetFontPitch(pitch));
  EXPECT_EQ(pitch, 2);
  const auto line = attributes->GetLineAttribute();
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->GetLineWeight(value));
  EXPECT_EQ(value, 0.75);
  int style = 0;
  EXPECT_TRUE(line->GetLineStyle(style));
  EXPECT_EQ(style, 3);
}

// An attribute that is present gives a pitch whatever its text: an unknown or empty text falls
// back to 1, the value of "Fixed". Only a missing attribute leaves the pitch unset.
TEST(VizRestorSceneGraphTest, FontPitchTexts) {
  struct Case {
    const char* attributes;
    bool set;
    int pitch;
  };
  const Case cases[] = {{"FontPitch=\"Variable\"", true, 2},
                        {"FontPitch=\"Fixed\"", true, 1},
                        {"FontPitch=\"Unknown\"", true, 1},
                        {"FontPitch=\"\"", true, 1},
                        {"", false, 0}};
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter;
    const std::string font = std::string("<Font ") + c.attributes + "/>";
    ASSERT_EQ(Restore(Document(Node("Root", font)), &exporter), VORN_SUCCESS);
    const auto attributes = exporter.GetDefaultSceneRoot()->GetAttributes();
    // An empty Font element still creates a font object, so the last case can ask it for a pitch
    // and be told there is none.
    ASSERT_TRUE(attributes && attributes->GetFont()) << c.attributes;
    int pitch = -1;
    EXPECT_EQ(attributes->GetFont()->GetFontPitch(pitch), c.set) << c.attributes;
    if (c.set) {
      EXPECT_EQ(pitch, c.pitch) << c.attributes;
    }
    // A font without a name keeps the empty name.
    EXPECT_TRUE(attributes->GetFont()->GetFontName().IsEmpty());
  }
}

// Unlike the font pitch, a line style has no fallback: a text outside the known names leaves it
// unset. The number of a valid style, such as "3", is not accepted in place of its name.
TEST(VizRestorSceneGraphTest, LineStyleTexts) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"LineStyle_SOLI", 1},
      {"LineStyle_DASH_DOT", 2},
      {"LineStyle_DASH", 3},
      {"LineStyle_DOT", 4},
      {"LineStyle_DASH_DOT_DOT", 5},
      {"LineStyle_DASH_DOT_DOT_DOT", 6},
      {"LineStyle_LONG_DASH", 7},
      {"LineStyle_CENTER", 8},
      {"LineStyle_PHANTOM", 9},
      // The viewer's later styles, the undefined one and other texts set no style.
      {"LineStyle_CURVE_BATTING", -1},
      {"LineStyle_TRACKS", -1},
      {"LineStyle_UNDEFINED", -1},
      {"LineStyle_SOLID", -1},
      {"3", -1},
  };
  for (const auto& [text, style] : cases) {
    VORNDefaultVisualizationExporter exporter;
    const std::string line = "<LineAttribute LineStyle=\"" + text + "\"/>";
    ASSERT_EQ(Restore(Document(Node("Root", line)), &exporter), VORN_SUCCESS);
    const auto attributes = exporter.GetDefaultSceneRoot()->GetAttributes();
    ASSERT_TRUE(attributes && attributes->GetLineAttribute()) << text;
    int read = -1;
    double weight = -1;
    // The -1 in the table means that no style is set, so the getter must return false for it.
    EXPECT_EQ(attributes->GetLineAttribute()->GetLineStyle(read), style >= 0) << text;
    // The variable starts at -1 as well, so for unset styles this also checks that the getter
    // leaves its argument alone.
    EXPECT_EQ(read, style) << text;
    EXPECT_FALSE(attributes->GetLineAttribute()->GetLineWeight(weight));
  }
}

}  // namespace
