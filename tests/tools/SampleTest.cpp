#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "TestSupport.h"

namespace {

using kvoxml_test::CommandRun;
using kvoxml_test::Kvoxml;
using kvoxml_test::Q;

class SampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    const CommandRun run = Kvoxml("sample " + Q(samples_), dir_);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
  kvoxml_test::TempDir dir_;
  const std::string samples_ = dir_ / "samples";
};

// Every document of the sample is whole: each reader takes it without a failure
// code, and rewriting it reports nothing.
TEST_F(SampleTest, EveryDocumentWithAReaderChecksAndRewritesCleanly) {
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(samples_)) {
    const std::string file = entry.path().string();
    SCOPED_TRACE(file);
    const CommandRun check = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.err, "");
    const CommandRun roundtrip =
        Kvoxml("roundtrip " + Q(file) + " " + Q(dir_ / "rewritten.xml"), dir_);
    if (roundtrip.err.find("the library has no reader") != std::string::npos) continue;
    ++read;
    EXPECT_EQ(roundtrip.status, 0) << roundtrip.err;
    // What the readers leave out by design is a note, never a warning.
    const std::string quiet =
        Kvoxml("--quiet roundtrip " + Q(file) + " " + Q(dir_ / "rewritten.xml"), dir_).err;
    EXPECT_EQ(quiet, "");
    EXPECT_TRUE(roundtrip.err.empty() || roundtrip.err.rfind("kvoxml: note: ", 0) == 0)
        << roundtrip.err;
    EXPECT_LE(std::count(roundtrip.err.begin(), roundtrip.err.end(), '\n'), 1) << roundtrip.err;
  }
  EXPECT_GE(read, 5);
}

// The one source model every identifier of the sample comes from.
constexpr const char* kSourceModel = "bracket.prt";

// The identifiers a document names: source model texts and modeler tags, leaving
// out instance names (they name the assembly's instances, not the part's faces).
void Identifiers(const pugi::xml_node& node, std::set<std::string>& texts,
                 std::set<unsigned>& tags) {
  if (node.attribute("Instance")) return;
  const std::string description = node.attribute("Description").value();
  if (description == kSourceModel && node.attribute("String")) {
    texts.insert(node.attribute("String").value());
  }
  if (description == "NUV PersistentTag" && node.attribute("UInt")) {
    tags.insert(node.attribute("UInt").as_uint());
  }
  for (const auto& child : node.children()) Identifiers(child, texts, tags);
}

// The PMI, misc, manufacturing and entity documents describe the part the visualization shows:
// every face, edge or body they name is one of its faces, edges or its body, by
// source identifier ("Face.n") and by tag (100 + n, edges 200 + n, the body 100).
TEST_F(SampleTest, PartDocumentsNameOnlyFacesEdgesAndTheBodyOfTheVisualization) {
  pugi::xml_document visualization;
  ASSERT_TRUE(visualization.load_file((samples_ + "/part-visualization.xml").c_str()));
  std::set<std::string> shown;
  std::set<unsigned> shownTags;
  // Faces carry their identifiers as "ID" and "MechanicalID", edges and bodies as
  // "MechanicalID".
  for (const char* path :
       {"//Faces/Face/@ID", "//Edges/Edge/@MechanicalID", "//Mesh/@MechanicalID"}) {
    for (const auto& found : visualization.select_nodes(path)) {
      const std::string id = found.attribute().value();
      shown.insert(id);
      const std::size_t dot = id.find('.');
      const unsigned n = static_cast<unsigned>(std::atoi(id.c_str() + dot + 1));
      if (id.rfind("Face.", 0) == 0) shownTags.insert(100 + n);
      if (id.rfind("Edge.", 0) == 0) shownTags.insert(200 + n);
      if (id == "Body.1") shownTags.insert(100);
    }
  }
  ASSERT_TRUE(shown.count("Face.15") && shown.count("Edge.10") && shown.count("Body.1"));

  pugi::xml_document data, entities, mfg;
  ASSERT_TRUE(data.load_file((samples_ + "/part.xmlData").c_str()));
  ASSERT_TRUE(entities.load_file((samples_ + "/entities.xml").c_str()));
  ASSERT_TRUE(mfg.load_file((samples_ + "/mfg.xml").c_str()));
  const struct {
    const char* name;
    pugi::xml_node root;
  } documents[] = {{"PMI", data.child("Data").child("PMIData")},
                   {"misc", data.child("Data").child("MiscData")},
                   {"mfg", mfg.document_element().child("MfgData")},
                   {"entities", entities.document_element()}};
  for (const auto& document : documents) {
    SCOPED_TRACE(document.name);
    ASSERT_TRUE(document.root);
    std::set<std::string> texts;
    std::set<unsigned> tags;
    Identifiers(document.root, texts, tags);
    EXPECT_FALSE(texts.empty() && tags.empty());
    for (const auto& text : texts) EXPECT_TRUE(shown.count(text)) << text;
    for (const unsigned tag : tags) EXPECT_TRUE(shownTags.count(tag)) << tag;
  }
}

// The manufacturing features are the bracket's three holes, at the centres and with
// the diameters the visualization draws, each linked to the bore it makes.
TEST_F(SampleTest, ManufacturingHolesAreTheBracketsHoles) {
  pugi::xml_document mfg;
  ASSERT_TRUE(mfg.load_file((samples_ + "/mfg.xml").c_str()));
  const struct {
    const char* feature;
    const char* center;
    double diameter;
    const char* face;
  } holes[] = {{"SimpleHoleFeature", "15 25 10", 8.5, "Face.8"},
               {"CounterBoreHoleFeature", "40 25 10", 9, "Face.9"},
               {"SimpleHoleFeature", "65 25 25", 6.8, "Face.14"}};
  for (const auto& hole : holes) {
    SCOPED_TRACE(hole.center);
    bool found = false;
    for (const auto& feature : mfg.select_nodes((std::string("//") + hole.feature).c_str())) {
      const pugi::xml_node node = feature.node();
      const pugi::xml_node center = node.select_node(".//HoleCenter").node();
      if (!center) continue;
      const std::string at = center.attribute("X").value() + std::string(" ") +
                             center.attribute("Y").value() + " " + center.attribute("Z").value();
      if (at != hole.center) continue;
      found = true;
      EXPECT_EQ(node.select_node(".//PrimaryDiameter/@Diameter").attribute().as_double(),
                hole.diameter);
      const std::string xpath = std::string(".//OriginalID[@String='") + hole.face + "']";
      EXPECT_TRUE(node.select_node(xpath.c_str())) << hole.face;
    }
    EXPECT_TRUE(found);
  }
}

// Document information names the file of the source model the identifiers come from,
// for the part and for the bracket inside the assembly.
TEST_F(SampleTest, DocumentInformationNamesTheSourceModelOfTheMapping) {
  pugi::xml_document data;
  ASSERT_TRUE(data.load_file((samples_ + "/part.xmlData").c_str()));
  const pugi::xpath_node_set originals = data.select_nodes("//MappingData//OriginalID");
  ASSERT_FALSE(originals.empty());
  for (const auto& original : originals) {
    EXPECT_STREQ(original.node().attribute("Description").value(), kSourceModel);
  }
  for (const char* file : {"/part-docinfo.xml", "/assembly-docinfo.xml"}) {
    SCOPED_TRACE(file);
    pugi::xml_document information;
    ASSERT_TRUE(information.load_file((samples_ + file).c_str()));
    EXPECT_TRUE(information.select_node(
        (std::string("//FileName[text()='") + kSourceModel + "']").c_str()));
  }
}

}  // namespace
