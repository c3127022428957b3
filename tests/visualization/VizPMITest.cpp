/*
 * Builds a small scene graph with one annotation in memory, writes it as XML in a numbered mode,
 * and checks the parsed result by element names, attribute names and values. The fixture makes a
 * fresh graph for each of its tests and keeps both the root and the annotation body, so a test can
 * extend the body before it calls Write. Name lists are compared as one string, so a changed order
 * fails just as a missing or extra name does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>

namespace {

using namespace viztest;

// A note with two owners (one of kind 0), a display edge, two texts (the first
// coloured with a font, the second plain) and no filled mesh.
class VizPMITest : public ::testing::Test {
 protected:
  // Each Add works on the node returned by the inner one, which puts the body on the leaf
  // Root/PMI/Notes/Note.
  void SetUp() override {
    root_ = Node(L"Root");
    NodeHandle note = Add(Add(Add(root_, L"PMI"), L"Notes"), L"Note");
    pmi_ = VORNVisualizationPMIBodyHandle(new VORNDefaultVisualizationPMIBody());
    pmi_->SetDisplayName(L"Note 1");
    pmi_->SetID(L"N.1");
    pmi_->SetMechanicalID(L"MN.1");
    pmi_->AddOwner(VORNPersistentID(new VORNPersistentIDNuv(9)));
    // This default-constructed owner is the one of kind 0. It makes the owner count (2) differ
    // from the number of PMIOwnerID elements (1).
    pmi_->AddOwner(VORNPersistentID());
    // Six floats give two points, (0,0,0) and (1,0,0), joined by the indices 0 and 1.
    pmi_->AddEdge(EdgeOf({0, 0, 0, 1, 0, 0}, {0, 1}, 1));
    VORNVisualizationTextHandle first(new VORNDefaultVisualizationText(L"Deburr"));
    // The three vectors differ, so the later checks on anchor Z 3, direction Y 1 and normal NZ -1
    // would expose swapped arguments.
    const float anchor[3] = {1, 2, 3}, direction[3] = {0, 1, 0}, normal[3] = {0, 0, -1};
    first->SetPlacement(anchor, direction, normal);
    VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
    color->SetRGBColor(5, 6, 7);
    first->SetColor(color);
    VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
    // Set in lower case on purpose: the XML is expected to hold MONO, and the pitch 1 below to
    // come out as Fixed.
    font->SetFontName(L"mono");
    font->SetFontPitch(1);
    first->SetFont(font);
    pmi_->AddText(first);
    // The characters < and & are markup in XML, so getting the same string back after parsing
    // shows that they were escaped.
    VORNVisualizationTextHandle second(new VORNDefaultVisualizationText(L"x < y & z"));
    VORNVisualizationColorHandle alphaOnly(new VORNDefaultVisualizationColor());
    alphaOnly->SetAlpha(9);
    second->SetColor(alphaOnly);
    pmi_->AddText(second);
    note->SetVisualizationPMIBody(pmi_);
  }

  // The note refers to the same body as pmi_, so a change made through pmi_ shows up when root_ is
  // written.
  NodeHandle root_;
  VORNVisualizationPMIBodyHandle pmi_;
};

TEST_F(VizPMITest, ModeThreeWritesIdentifiersEdgesAndTexts) {
  Written out;
  Write(DataOver(root_), 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS) << out.text;
  const pugi::xml_node pmi = Find(out.main, "PMI");
  EXPECT_EQ(AttributeNames(pmi),
            "DisplayName ID MechanicalID PMIOwnerCount PMIEdgeCount PMITextCount");
  EXPECT_STREQ(pmi.attribute("ID").value(), "N.1");
  EXPECT_STREQ(pmi.attribute("PMIOwnerCount").value(), "2");
  EXPECT_STREQ(pmi.attribute("PMIEdgeCount").value(), "1");
  EXPECT_STREQ(pmi.attribute("PMITextCount").value(), "2");
  EXPECT_EQ(ChildNames(pmi), "PMIOwnerIDs Edges Texts");
  // The identifier of kind 0 writes nothing but is counted.
  EXPECT_EQ(ChildNames(pmi.child("PMIOwnerIDs")), "PMIOwnerID");
  EXPECT_STREQ(pmi.child("PMIOwnerIDs").attribute("PMIOwnerCount").value(), "2");
  EXPECT_STREQ(pmi.child("Edges").attribute("PMIEdgeCount").value(), "1");

  const pugi::xml_node texts = pmi.child("Texts");
  EXPECT_EQ(AttributeNames(texts), "PMITextCount");
  const pugi::xml_node first = texts.child("Text");
  EXPECT_EQ(AttributeNames(first), "Index PMIText Red Green Blue");
  EXPECT_STREQ(first.attribute("PMIText").value(), "Deburr");
  EXPECT_STREQ(first.attribute("Blue").value(), "7");
  EXPECT_EQ(ChildNames(first), "Font AnchorPoint Direction Normal");
  EXPECT_STREQ(first.child("Font").attribute("FontName").value(), "MONO");
  EXPECT_STREQ(first.child("Font").attribute("FontPitch").value(), "Fixed");
  EXPECT_EQ(AttributeNames(first.child("AnchorPoint")), "X Y Z");
  EXPECT_STREQ(first.child("AnchorPoint").attribute("Z").value(), "3");
  EXPECT_STREQ(first.child("Direction").attribute("Y").value(), "1");
  EXPECT_EQ(AttributeNames(first.child("Normal")), "NX NY NZ");
  EXPECT_STREQ(first.child("Normal").attribute("NZ").value(), "-1");
  const pugi::xml_node second = first.next_sibling();
  // Alpha depends only on the alpha getter.
  EXPECT_EQ(AttributeNames(second), "Index PMIText Alpha");
  // Index counts from 0, so the second text carries 1.
  EXPECT_STREQ(second.attribute("Index").value(), "1");
  EXPECT_STREQ(second.attribute("PMIText").value(), "x < y & z");
  // This text has neither font nor placement. Font is left out, but the three placement elements
  // are written all the same.
  EXPECT_EQ(ChildNames(second), "AnchorPoint Direction Normal");
}

// Mode 2 drops ID and MechanicalID and writes no Edges or Texts element, yet keeps all three
// counts on PMI. Mode 0 keeps the identifiers but writes its texts without Index.
TEST_F(VizPMITest, ModesZeroAndTwoKeepTheirGates) {
  Written two;
  Write(DataOver(root_), 2, two);
  const pugi::xml_node pmi = Find(two.main, "PMI");
  EXPECT_EQ(AttributeNames(pmi), "DisplayName PMIOwnerCount PMIEdgeCount PMITextCount");
  EXPECT_STREQ(pmi.attribute("PMITextCount").value(), "2");
  EXPECT_EQ(ChildNames(pmi), "PMIOwnerIDs");
  EXPECT_EQ(AttributeNames(pmi.child("PMIOwnerIDs").child("PMIOwnerID")), "");

  Written zero;
  Write(DataOver(root_), 0, zero);
  // The three colour attributes show that this is the first text, since the second one has only an
  // alpha.
  const pugi::xml_node text = Find(zero.main, "Text");
  EXPECT_EQ(AttributeNames(text), "PMIText Red Green Blue");
  EXPECT_EQ(AttributeNames(Find(zero.main, "PMI")),
            "DisplayName ID MechanicalID PMIOwnerCount PMIEdgeCount PMITextCount");
}

TEST_F(VizPMITest, FilledMeshIsWrittenUnderThePMI) {
  VORNVisualizationMeshBodyHandle mesh(new VORNDefaultVisualizationMeshBody());
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  VORNVisualizationTessellationArrayHandle triangle(
      new VORNDefaultVisualizationTessellationArray());
  const int corners[] = {0, 1, 2};
  triangle->AddTessellationData(1, corners, 3);
  // Three corners in the plane Z = 0, each with the normal (0,0,1), form one triangle. That gives
  // the face count 1 and the triangle count 1 checked below.
  face->SetMeshData(PointsOf({0, 0, 0, 1, 0, 0, 0, 1, 0}), NormalsOf({0, 0, 1, 0, 0, 1, 0, 0, 1}),
                    triangle, {});
  mesh->AddFace(face);
  // The mesh must be set before Write. It then appears as a fourth child, after the owner, edge
  // and text lists.
  pmi_->SetMesh(mesh);
  Written out;
  Write(DataOver(root_), 3, out);
  const pugi::xml_node pmi = Find(out.main, "PMI");
  EXPECT_EQ(ChildNames(pmi), "PMIOwnerIDs Edges Texts Mesh");
  EXPECT_STREQ(pmi.child("Mesh").attribute("MeshFaceCount").value(), "1");
  EXPECT_STREQ(Find(pmi.child("Mesh"), "Polygons").attribute("TriangleCount").value(), "1");
  EXPECT_EQ(out.result, VORN_SUCCESS);
}

TEST(VizPMIEmptyTest, AnnotationWithoutContentStillCarriesItsCounts) {
  NodeHandle root = Node(L"Root");
  NodeHandle note = Add(Add(Add(root, L"PMI"), L"Notes"), L"Note");
  // Nothing is set on this body, so the counts must be written as 0 rather than left out, in each
  // of the four modes.
  note->SetVisualizationPMIBody(
      VORNVisualizationPMIBodyHandle(new VORNDefaultVisualizationPMIBody()));
  for (int mode : {0, 1, 2, 3}) {
    Written out;
    Write(DataOver(root), mode, out);
    const pugi::xml_node pmi = Find(out.main, "PMI");
    EXPECT_STREQ(pmi.attribute("PMITextCount").value(), "0") << mode;
    EXPECT_STREQ(pmi.attribute("PMIEdgeCount").value(), "0") << mode;
    EXPECT_STREQ(pmi.attribute("PMIOwnerCount").value(), "0") << mode;
  }
}

}  // namespace
