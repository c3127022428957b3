#include <gtest/gtest.h>

#include <string>

#include "tests/TestSupport.h"
#include "tools/RoundtripLoss.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

std::string Loss(const std::string& original, const std::string& rewrite) {
  NUVXmlDocReader before, after;
  EXPECT_TRUE(before.InitializeFromMemory(original.data(), original.size()).IsSuccess());
  EXPECT_TRUE(after.InitializeFromMemory(rewrite.data(), rewrite.size()).IsSuccess());
  return DescribeRoundtripLoss(
      RoundtripLoss(RoundtripCensus::Of(before), RoundtripCensus::Of(after)));
}

// Counts by name and by element and attribute name, in the order of the original;
// what only the rewrite has is no loss, and an element name that is gone takes its
// attributes along.
TEST(RoundtripLossTest, NamesWhatTheRewriteHoldsFewerOf) {
  const struct {
    const char* original;
    const char* rewrite;
    const char* loss;
  } cases[] = {
      {"<r><a x='1'/></r>", "<r><a x='2'/></r>", ""},
      {"<r><a/></r>", "<r><a/><b n='1'/></r>", ""},
      {"<r><m c='1'/><m c='2'/><k/></r>", "<r><k/></r>", "m x2"},
      {"<r><a x='1' y='2'/><a x='3' y='4'/></r>", "<r><a x='1'/><a/></r>", "a@x x1, a@y x2"},
      {"<r v='1'><s><m/></s><s/></r>", "<r><s/></r>", "r@v x1, s x1, m x1"},
      {"<r><deep><deeper><deepest/></deeper></deep></r>", "<r><deep/></r>",
       "deeper x1, deepest x1"},
      // Attributes in another order, fewer or twice on one element, and more
      // element names in turn than a short run of names holds.
      {"<r><a x='1' y='2'/><a y='3' x='4'/><a x='5'/></r>", "<r><a x='1' y='2'/></r>",
       "a x2, a@x x2, a@y x1"},
      {"<r><a x='1' x='2'/><a x='3'/></r>", "<r><a x='1'/><a/></r>", "a@x x2"},
      {"<r><a/><b/><c/><d/><e/><a/><b/><c/><d/><e/><a/></r>", "<r><a/><b/><c/><d/><e/></r>",
       "a x2, b x1, c x1, d x1, e x1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Loss(c.original, c.rewrite), c.loss) << c.original;
}

std::string Entries(const RoundtripCensus& census) {
  std::string text;
  for (const RoundtripCensus::Entry& entry : census.entries) {
    text += entry.element + "@" + entry.attribute + " " + std::to_string(entry.count) + "\n";
  }
  return text;
}

// The census of what a writer holds is the census of the file it saves, in both
// modes: the streamed one keeps its item lists aside, not in the DOM.
TEST(RoundtripLossTest, AWritersCensusIsThatOfTheFileItSaves) {
  VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  for (const auto mode : {NUVXmlDocWriter::Mode::kDom, NUVXmlDocWriter::Mode::kStream}) {
    NUVXmlGeneratorVisuXML generator(&sample);
    NUVXmlDocWriter writer(mode);
    NUVXmlGeneratorVisuXML::SetHeaders(sample, writer);
    ASSERT_TRUE(writer.Initialize("Visu", true).IsSuccess());
    ASSERT_TRUE(writer.Generate(generator).IsSuccess());
    kvoxml_test::TempDir dir;
    const std::string path = dir / "out.xml";
    ASSERT_TRUE(writer.Save(path.c_str()).IsSuccess());
    NUVXmlDocReader saved;
    ASSERT_TRUE(saved.Initialize(path.c_str()).IsSuccess());
    const std::string expected = Entries(RoundtripCensus::Of(saved));
    EXPECT_NE(expected.find("Vertex@X "), std::string::npos);
    EXPECT_EQ(Entries(RoundtripCensus::Of(writer)), expected);
  }
}

// The census of a document that keeps its long lists out of its nodes counts
// their items as the whole document's does, part after part: names first met in a
// later part, items of more than one shape and what an item holds included.
TEST(RoundtripLossTest, ACensusCountsListsKeptOutAsTheWholeDocument) {
  std::string vertices;
  constexpr int kVertices = 40000;  // some 2 MB: several parts
  for (int i = 0; i < kVertices; ++i) {
    const std::string n = std::to_string(i);
    vertices += "<Vertex Index=\"" + n + "\" X=\"" + n + "\" Y=\"1\" Z=\"2\"";
    if (i == kVertices - 2)
      vertices += " Late=\"1\"><Mark Kind=\"x\"/></Vertex>\n";
    else
      vertices += (i % 1000 == 7 ? " W=\"1\"/>\n" : "/>\n");
  }
  const std::string document =
      "<Visu><VisuData><SceneGraph><SceneNode Type=\"Root\"><Face><!-- c -->"
      "<Vertices VertexCount=\"" +
      std::to_string(kVertices) + "\">" + vertices +
      "</Vertices><Normals NormalsCount=\"0\"/></Face></SceneNode></SceneGraph></VisuData></Visu>";
  kvoxml_test::TempDir dir;
  const std::string path = dir / "long.xml";
  kvoxml_test::WriteFile(path, document);
  NUVXmlDocReader whole, keptOut;
  ASSERT_TRUE(whole.Initialize(path).IsSuccess());
  keptOut.SetLongLists(NUVXmlRestoratorVisuXML::kLongLists, NUVXmlRestoratorVisuXML::kLongListKinds,
                       1);
  ASSERT_TRUE(keptOut.Initialize(path).IsSuccess());
  ASSERT_NE(keptOut.GetLongLists(), nullptr);
  const std::string expected = Entries(RoundtripCensus::Of(whole));
  EXPECT_NE(expected.find("Mark@Kind 1\n"), std::string::npos) << expected;
  EXPECT_NE(expected.find("Vertex@W 40\n"), std::string::npos) << expected;
  EXPECT_EQ(Entries(RoundtripCensus::Of(keptOut)), expected);
}

}  // namespace
