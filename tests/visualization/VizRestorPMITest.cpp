/*
 * Checks how the PMI branch of a scene is restored: groups, annotations, and the edges and texts
 * in their bodies. The first tests send the sample scene through the XML writer and back, in full
 * and in a reduced generation mode, and confirm that a second round changes nothing. The others
 * restore small documents nested from strings, to pin down which nodes are accepted and what
 * missing or broken parts lead to. In both cases Restore fills a new exporter, and NodeAt then
 * reaches a node through a path of child indices.
 */
#include <gtest/gtest.h>

#include <limits>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/visualization/VizRestorTestSupport.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace vizrestor;
using Handle = VORNVisualizationSceneGraphNodeHandle;

// The value found in a text's anchor, direction or normal when the document gives none that can be
// read.
constexpr float kUnset = std::numeric_limits<float>::max();

// Turns an exporter into XML text. The generator works from a pointer to the exporter, and the
// mode has to be set before Generate runs it. Mode 3 writes bodies in full; for mode 2 the tests
// expect no more than a display name in a PMI body.
std::string Written(const VORNVisualizationExporter& exporter, int mode = 3) {
  NUVXmlGeneratorVisuXML generator(&exporter);
  generator.SetGenerationMode(mode);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  return writer.SaveToString();
}

// Joins the names of the direct children with single spaces, so one string comparison covers their
// number, order and names. An empty handle gives an empty string, as a node without children does.
std::string ChildNames(const Handle& node) {
  std::string names;
  for (int i = 0; node && i < node->GetChildCount(); ++i) {
    if (!names.empty()) names += ' ';
    names += node->GetChild(i)->GetName().ToUtf8();
  }
  return names;
}

// A document whose root holds a PMI node with the given content.
std::string PMIDocument(const std::string& pmiContent, const std::string& rootExtra = "") {
  // The PMI node comes first and rootExtra follows as its siblings, so the PMI node has path {0}
  // as long as it is kept.
  return Document(Node("Root", Node("PMI", pmiContent) + rootExtra));
}

// A PMI node holding one group of the type with one annotation of kind and the
// annotation's content.
std::string AnnotationDocument(const std::string& annotationContent,
                               const std::string& group = "Notes",
                               const std::string& kind = "Note") {
  // The annotation ends up at path {0, 0, 0}: the PMI node, its one group, then the annotation.
  return PMIDocument(Node(group, Node(kind, annotationContent)));
}

// Copies n floats without any check, so data must point to at least that many.
std::vector<float> Floats(const float* data, int n) { return std::vector<float>(data, data + n); }

// ---------------------------------------------------------------------------
// The sample, as the writer writes it

TEST(VizRestorPMITest, SampleBranchComesBackWithBodiesEdgesAndTexts) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(Written(sample), &restored), VORN_SUCCESS);
  // Geometry comes first in the sample, so the PMI node is child 1 here, not child 0 as in the
  // built documents.
  EXPECT_EQ(ChildNames(restored.GetDefaultSceneRoot()), "Geometry PMI");
  const Handle pmi = NodeAt(restored, {1});
  EXPECT_EQ(pmi->GetName(), VORNString(L"PMI"));
  EXPECT_EQ(ChildNames(pmi), "Notes Datums Dimensions GeomTols Roughnesses");
  // One string per group, in the order of the groups above. Together they name 1 + 1 + 4 + 2 + 1 =
  // 9 annotations, the number the rewriting test expects as well.
  const char* const kinds[] = {
      "Note", "DatumFeature",
      "DimensionDiameter DimensionDiameter DimensionDiameter DimensionLinear",
      "GeomTolPosition GeomTolFlatness", "Roughness"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ChildNames(pmi->GetChild(i)), kinds[i]) << i;

  // The note in full.
  const Handle note = NodeAt(restored, {1, 0, 0});
  const auto attributes = note->GetAttributes();
  ASSERT_TRUE(attributes && attributes->GetLineAttribute());
  double weight = 0;
  ASSERT_TRUE(attributes->GetLineAttribute()->GetLineWeight(weight));
  // 0.25 has an exact binary form, so it survives the trip through text and can be compared
  // without a tolerance.
  EXPECT_EQ(weight, 0.25);
  const auto body = note->GetVisualizationPMIBody();
  ASSERT_TRUE(body);
  VORNString text;
  ASSERT_TRUE(body->GetDisplayName(text));
  EXPECT_EQ(text, VORNString(L"BREAK ALL SHARP EDGES"));
  ASSERT_TRUE(body->GetID(text));
  EXPECT_EQ(text, VORNString(L"PMI.NOTE.1"));
  ASSERT_TRUE(body->GetMechanicalID(text));
  EXPECT_EQ(text, VORNString(L"M.PMI.NOTE.1"));
  // Owners and the mesh of filled areas are not read.
  EXPECT_TRUE(body->GetOwners().empty());
  EXPECT_FALSE(body->GetMesh());

  ASSERT_EQ(body->GetEdges().size(), 1u);
  const auto& edge = body->GetEdges()[0];
  ASSERT_TRUE(edge->GetPoints());
  // Nine floats are the three points of the leader line, x, y, z in turn.
  EXPECT_EQ(Floats(edge->GetPoints()->GetData(), 9),
            (std::vector<float>{5, 45, 10, 3, 60, 28.5f, 19, 60, 28.5f}));
  ASSERT_TRUE(edge->GetLineDefinition());
  EXPECT_EQ(edge->GetLineDefinition()->GetFormat(),
            VORNDefaultVisualizationLineDefinitionArray::kLineStrip);
  EXPECT_EQ(edge->GetLineDefinition()->GetIndexCount(), 3);

  ASSERT_EQ(body->GetTexts().size(), 1u);
  const auto& item = body->GetTexts()[0];
  EXPECT_EQ(item->GetText(), VORNString(L"BREAK ALL SHARP EDGES"));
  EXPECT_EQ(Floats(item->GetAnchor(), 3), (std::vector<float>{5, 60, 30}));
  EXPECT_EQ(Floats(item->GetDirection(), 3), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(Floats(item->GetNormal(), 3), (std::vector<float>{0, -1, 0}));
  EXPECT_FALSE(item->GetEntityID());
  ASSERT_TRUE(item->GetColor());
  // Starting at 1 makes the expected zeros for green and blue proof that they were written.
  unsigned short r = 1, g = 1, b = 1, a = 1;
  ASSERT_TRUE(item->GetColor()->GetRGBColor(r, g, b));
  EXPECT_EQ(r, 40000);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(item->GetColor()->GetAlpha(a));
  const auto& font = item->GetFont();
  ASSERT_TRUE(font);
  // The writer puts font names in upper case; they are read as written.
  EXPECT_EQ(font->GetFontName(), VORNString(L"ISO SANS"));
  int pitch = 0;
  ASSERT_TRUE(font->GetFontPitch(pitch));
  EXPECT_EQ(pitch, VORNDefaultVisualizationFont::kPitchVariable);
  double height = 0;
  ASSERT_TRUE(font->GetTextHeight(height));
  EXPECT_EQ(height, 3.5);
}

TEST(VizRestorPMITest, ModeTwoBodiesComeBackWithTheirDisplayNameOnly) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(Written(sample, 2), &restored), VORN_SUCCESS);
  const Handle pmi = NodeAt(restored, {1});
  ASSERT_TRUE(pmi);
  ASSERT_EQ(pmi->GetChildCount(), 5);
  for (int i = 0; i < 5; ++i) {
    // The first annotation stands for its group, so each of the five groups is checked once.
    const Handle annotation = pmi->GetChild(i)->GetChild(0);
    ASSERT_TRUE(annotation) << i;
    const auto body = annotation->GetVisualizationPMIBody();
    ASSERT_TRUE(body) << i;
    VORNString text;
    EXPECT_TRUE(body->GetDisplayName(text)) << i;
    // The body exists although it has no IDs, edges or texts, so a non-empty body handle does not
    // mean there is anything to draw.
    EXPECT_FALSE(body->GetID(text)) << i;
    EXPECT_FALSE(body->GetMechanicalID(text)) << i;
    EXPECT_TRUE(body->GetEdges().empty()) << i;
    EXPECT_TRUE(body->GetTexts().empty()) << i;
  }
  VORNString name;
  pmi->GetChild(2)->GetChild(0)->GetVisualizationPMIBody()->GetDisplayName(name);
  // The two escaped bytes are the diameter sign in UTF-8. The literal is split because a hex
  // escape takes in every hex digit that follows, and the 8 of "8.5" would otherwise become part
  // of it.
  EXPECT_EQ(name.ToUtf8(),
            "\xC3\x98"
            "8.5 THRU");
}

TEST(VizRestorPMITest, RewrittenSampleKeepsTheBranchAndIsStable) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  // The first text and the rewritten one are not compared as a whole, since owners and the mesh of
  // filled areas are lost on reading. Parts of the branch are compared instead, and full equality
  // is asked for from the second round on.
  const std::string first = Written(sample);
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(first, &restored), VORN_SUCCESS);
  const std::string rewritten = Written(restored);

  pugi::xml_document before, after;
  ASSERT_TRUE(before.load_string(first.c_str()));
  ASSERT_TRUE(after.load_string(rewritten.c_str()));
  // Child lookups on an empty pugixml node give empty nodes again, so a missing step on this path
  // ends in an empty result and not in a crash; the assertion on pmiAfter catches it.
  const auto pmiOf = [](const pugi::xml_document& document) {
    return document.child("Visu")
        .child("VisuData")
        .child("SceneGraph")
        .child("SceneNode")
        .find_child_by_attribute("SceneNode", "Type", "PMI");
  };
  const pugi::xml_node pmiBefore = pmiOf(before), pmiAfter = pmiOf(after);
  ASSERT_TRUE(pmiAfter);
  EXPECT_STREQ(pmiAfter.attribute("PMICount").value(), "9");
  // Every text comes back exactly as it was written.
  const auto texts = [](const pugi::xml_node& pmi) {
    // Flattens each text into one line: its attributes as name=value, then its child elements with
    // their attribute values. Any lost, added or reordered attribute changes the line.
    std::vector<std::string> out;
    for (const auto& text : pmi.select_nodes(".//Text")) {
      std::string line;
      for (const auto& attribute : text.node().attributes()) {
        line += std::string(attribute.name()) + "=" + attribute.value() + " ";
      }
      for (const auto& child : text.node().children()) {
        line += std::string(child.name()) + ":";
        for (const auto& attribute : child.attributes())
          line += attribute.value() + std::string(",");
      }
      out.push_back(line);
    }
    return out;
  };
  EXPECT_EQ(texts(pmiAfter), texts(pmiBefore));
  // The size is checked separately because two empty lists would also be equal.
  EXPECT_EQ(texts(pmiAfter).size(), 9u);
  const pugi::xml_node datum = pmiAfter.find_child_by_attribute("SceneNode", "Type", "Datums")
                                   .child("SceneNode")
                                   .child("PMI");
  EXPECT_STREQ(datum.attribute("ID").value(), "PMI.DATUM.A");
  EXPECT_STREQ(datum.attribute("MechanicalID").value(), "M.PMI.DATUM.A");
  EXPECT_STREQ(datum.attribute("PMIEdgeCount").value(), "1");
  EXPECT_FALSE(datum.child("Mesh"));
  EXPECT_FALSE(datum.child("PMIOwnerIDs").child("PMIOwnerID"));

  VORNDefaultVisualizationExporter again;
  ASSERT_EQ(Restore(rewritten, &again), VORN_SUCCESS);
  // Writing what was restored from the rewritten text has to give that same text, byte for byte.
  EXPECT_EQ(Written(again), rewritten);
}

// ---------------------------------------------------------------------------
// Node structure

TEST(VizRestorPMITest, GroupsAcceptEveryAnnotationNamedByItsNodeName) {
  VORNDefaultVisualizationExporter exporter;
  const std::string text =
      PMIDocument(Node("Notes", Node("Note") + Node("Mesh") + Node("Wobble") +
                                    Node("DimensionLinear") + "<SceneNode/>") +
                  Node("Roughnesses", Node("Roughness")) + "<SceneNode Level=\"2\"/>");
  ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  const Handle pmi = NodeAt(exporter, {0});
  // The second "SceneNode" in the PMI content has no "Type" and is passed over without harming its
  // siblings. Compare the next test, where a typed child of the wrong kind costs the whole PMI
  // node.
  EXPECT_EQ(ChildNames(pmi), "Notes Roughnesses");
  // A type the converter does not know becomes the node name "Unknown"; nodes
  // without "Type" are skipped.
  EXPECT_EQ(ChildNames(pmi->GetChild(0)), "Note Mesh Unknown DimensionLinear");
  EXPECT_EQ(ChildNames(pmi->GetChild(1)), "Roughness");
  // Annotations without "PMI" carry no body.
  EXPECT_FALSE(pmi->GetChild(0)->GetChild(0)->GetVisualizationPMIBody());
}

TEST(VizRestorPMITest, ChildOfAnotherKindDropsThePMINodeButNotTheDocument) {
  // The strangers are a type from another branch, an annotation outside any group, an unknown type
  // and a nested PMI node. The valid "Datums" group before them is lost too, because the node is
  // dropped as a whole.
  for (const char* stranger : {"Geometry", "Note", "Wobble", "PMI"}) {
    VORNDefaultVisualizationExporter exporter;
    const std::string text = PMIDocument(Node("Datums", Node("DatumFeature")) + Node(stranger),
                                         Node("Geometry", Node("Meshes")));
    ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS) << stranger;
    EXPECT_EQ(ChildNames(exporter.GetDefaultSceneRoot()), "Geometry") << stranger;
    // With the PMI node gone, Geometry moves up to path {0}.
    EXPECT_EQ(ChildNames(NodeAt(exporter, {0})), "Meshes") << stranger;
  }
}

TEST(VizRestorPMITest, NodesCarryTheirAttributes) {
  VORNDefaultVisualizationExporter exporter;
  // Each level carries something different, an alpha on the PMI node, the hidden flag on the group
  // and a colour on the annotation, so attributes set on the wrong level would be noticed.
  const std::string withColour = Document(
      Node("Root",
           Node("PMI",
                Node("Dimensions", Node("DimensionAngular", "", "Red=\"1\" Green=\"2\" Blue=\"3\""),
                     "IsHidden=\"true\""),
                "Alpha=\"7\"")));
  ASSERT_EQ(Restore(withColour, &exporter), VORN_SUCCESS);
  const Handle pmi = NodeAt(exporter, {0});
  ASSERT_TRUE(pmi && pmi->GetAttributes() && pmi->GetAttributes()->GetColor());
  unsigned short alpha = 0;
  ASSERT_TRUE(pmi->GetAttributes()->GetColor()->GetAlpha(alpha));
  EXPECT_EQ(alpha, 7);
  const Handle group = pmi->GetChild(0);
  ASSERT_TRUE(group->GetAttributes() && group->GetAttributes()->GetHidden());
  const Handle annotation = group->GetChild(0);
  ASSERT_TRUE(annotation->GetAttributes() && annotation->GetAttributes()->GetColor());
  unsigned short r = 0, g = 0, b = 0;
  ASSERT_TRUE(annotation->GetAttributes()->GetColor()->GetRGBColor(r, g, b));
  EXPECT_EQ(b, 3);
}

// ---------------------------------------------------------------------------
// Bodies, edges and texts

TEST(VizRestorPMITest, BodyEdgesKeepTheirColoursAndFailedOnesAreLeftOut) {
  VORNDefaultVisualizationExporter exporter;
  const std::string edges =
      "<Edges>"
      "<Edge Type=\"LineStrip\" Red=\"9\" Green=\"8\" Blue=\"7\"><Points PointCount=\"2\">"
      "<Point Index=\"0\" X=\"0\" Y=\"0\" Z=\"0\"/><Point Index=\"1\" X=\"1\" Y=\"0\" Z=\"0\"/>"
      "</Points><Indices IndexCount=\"2\"><Index Index=\"0\" PolylineIndex=\"0\"/>"
      "<Index Index=\"1\" PolylineIndex=\"1\"/></Indices></Edge>"
      // An index past its point array fails the edge.
      "<Edge Type=\"LineStrip\"><Points PointCount=\"1\"><Point Index=\"0\" X=\"0\" Y=\"0\" "
      "Z=\"0\"/></Points><Indices IndexCount=\"1\"><Index Index=\"0\" PolylineIndex=\"5\"/>"
      "</Indices></Edge>"
      "</Edges>";
  ASSERT_EQ(Restore(AnnotationDocument("<PMI DisplayName=\"N\">" + edges + "</PMI>"), &exporter),
            VORN_SUCCESS);
  const Handle note = NodeAt(exporter, {0, 0, 0});
  ASSERT_TRUE(note);
  const auto body = note->GetVisualizationPMIBody();
  ASSERT_TRUE(body);
  // The second edge refers to point 5 of a single point and is left out, while the body and its
  // first edge remain.
  ASSERT_EQ(body->GetEdges().size(), 1u);
  // The edge colour is stored with the annotation node, keyed by the edge, and not in the body.
  const auto attributes = note->GetEdgeAttributes(body->GetEdges()[0].GetImpl());
  ASSERT_TRUE(attributes && attributes->GetColor());
  unsigned short r = 0, g = 0, b = 0;
  ASSERT_TRUE(attributes->GetColor()->GetRGBColor(r, g, b));
  EXPECT_EQ(r, 9);
  EXPECT_EQ(g, 8);
  EXPECT_EQ(b, 7);
}

TEST(VizRestorPMITest, TextCases) {
  // The anchor and direction use X, Y, Z, while the normal uses NX, NY, NZ. A case below shows
  // what a normal written with the wrong names leads to.
  const std::string placement =
      "<AnchorPoint X=\"1\" Y=\"2\" Z=\"3\"/><Direction X=\"0\" Y=\"1\" Z=\"0\"/>"
      "<Normal NX=\"0\" NY=\"0\" NZ=\"-1\"/>";
  // The colour is expected as text: "1,2,3/4" is RGB with alpha, "/100" alpha alone and "none" no
  // colour object.
  struct Case {
    const char* name;
    std::string text;  // the "Text" element
    const char* string;
    std::vector<float> anchor, direction, normal;
    int pitch;  // -1: no font
    const char* colour;
  };
  const std::vector<float> unset(3, kUnset);
  // Parts of a text are independent: a missing or unreadable one keeps its unset value and the
  // others are still stored. A text without "PMIText" is kept with an empty string, and the pitch
  // name "Unknown" is read as fixed pitch.
  const Case cases[] = {
      {"full",
       "<Text PMIText=\"R5\" Red=\"1\" Green=\"2\" Blue=\"3\" Alpha=\"4\">" + placement + "</Text>",
       "R5",
       {1, 2, 3},
       {0, 1, 0},
       {0, 0, -1},
       -1,
       "1,2,3/4"},
      {"no anchor",
       "<Text PMIText=\"A\"><Direction X=\"0\" Y=\"1\" Z=\"0\"/>"
       "<Normal NX=\"0\" NY=\"0\" NZ=\"1\"/></Text>",
       "A",
       unset,
       {0, 1, 0},
       {0, 0, 1},
       -1,
       "none"},
      // A normal is read from "NX", "NY", "NZ" only.
      {"normal with X, Y, Z",
       "<Text PMIText=\"B\"><AnchorPoint X=\"1\" Y=\"2\" Z=\"3\"/>"
       "<Normal X=\"0\" Y=\"0\" Z=\"1\"/></Text>",
       "B",
       {1, 2, 3},
       unset,
       unset,
       -1,
       "none"},
      {"no string",
       "<Text>" + placement + "</Text>",
       "",
       {1, 2, 3},
       {0, 1, 0},
       {0, 0, -1},
       -1,
       "none"},
      {"unknown pitch",
       "<Text PMIText=\"F\"><Font FontName=\"MONO\" FontPitch=\"Unknown\"/></Text>", "F", unset,
       unset, unset, VORNDefaultVisualizationFont::kPitchFixed, "none"},
      {"alpha only", "<Text PMIText=\"T\" Alpha=\"100\"/>", "T", unset, unset, unset, -1, "/100"},
  };
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter;
    // Four texts are declared but one is written, and one is expected back, so the declared count
    // does not decide how many texts there are.
    const std::string document =
        AnnotationDocument("<PMI><Texts PMITextCount=\"4\">" + c.text + "</Texts></PMI>",
                           "GeomTols", "GeomTolPosition");
    ASSERT_EQ(Restore(document, &exporter), VORN_SUCCESS) << c.name;
    const Handle annotation = NodeAt(exporter, {0, 0, 0});
    ASSERT_TRUE(annotation) << c.name;
    EXPECT_EQ(annotation->GetName(), VORNString(L"GeomTolPosition")) << c.name;
    const auto body = annotation->GetVisualizationPMIBody();
    ASSERT_TRUE(body) << c.name;
    ASSERT_EQ(body->GetTexts().size(), 1u) << c.name;
    const auto& text = body->GetTexts()[0];
    EXPECT_EQ(text->GetText().ToUtf8(), c.string) << c.name;
    EXPECT_EQ(Floats(text->GetAnchor(), 3), c.anchor) << c.name;
    EXPECT_EQ(Floats(text->GetDirection(), 3), c.direction) << c.name;
    EXPECT_EQ(Floats(text->GetNormal(), 3), c.normal) << c.name;
    int pitch = -1;
    // Without a font the pitch stays at -1, which is how a case asks for no font at all.
    if (text->GetFont()) text->GetFont()->GetFontPitch(pitch);
    EXPECT_EQ(pitch, c.pitch) << c.name;
    std::string colour = "none";
    if (const auto& color = text->GetColor()) {
      unsigned short r = 0, g = 0, b = 0, a = 0;
      // The word "none" is cleared as soon as a colour object exists, so a colour with alpha alone
      // gives "/100" and not "none/100".
      colour.clear();
      if (color->GetRGBColor(r, g, b)) {
        colour = std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
      }
      if (color->GetAlpha(a)) colour += "/" + std::to_string(a);
    }
    EXPECT_EQ(colour, c.colour) << c.name;
  }
}

TEST(VizRestorPMITest, TextsKeepDocumentOrderAndBodiesWithoutListsAreEmpty) {
  VORNDefaultVisualizationExporter exporter;
  // The foreign element between the second and third text is skipped, and the texts around it keep
  // their order.
  const std::string document = AnnotationDocument(
      "<PMI ID=\"P\" MechanicalID=\"M\"><Texts><Text PMIText=\"1\"/><Text PMIText=\"2\"/>"
      "<Other/><Text PMIText=\"3\"/></Texts></PMI>");
  ASSERT_EQ(Restore(document, &exporter), VORN_SUCCESS);
  const auto body = NodeAt(exporter, {0, 0, 0})->GetVisualizationPMIBody();
  ASSERT_TRUE(body);
  ASSERT_EQ(body->GetTexts().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(body->GetTexts()[static_cast<std::size_t>(i)]->GetText().ToUtf8(),
              std::to_string(i + 1));
  }
  VORNString text;
  // The ID and MechanicalID can be read although there is no display name; a missing attribute
  // affects just its own getter.
  EXPECT_FALSE(body->GetDisplayName(text));
  ASSERT_TRUE(body->GetID(text));
  EXPECT_EQ(text, VORNString(L"P"));
  ASSERT_TRUE(body->GetMechanicalID(text));
  EXPECT_EQ(text, VORNString(L"M"));
  EXPECT_TRUE(body->GetEdges().empty());
}

}  // namespace
