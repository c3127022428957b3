/*
 * Runs the sample of the "assembly-misc" document kind from end to end. The kind writes its file
 * into a temporary directory; the test parses that file directly for exact content, then opens it
 * with the document reader to check that the kind is recognised and summarised correctly.
 */
#include <cstring>
#include <string>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/misc/MiscAsmTestSupport.h"
#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"

namespace {

using Sequence = std::vector<std::string>;

// Searches the registered kinds by name and gives nullptr if none matches, so the caller has to
// check before use. The pointer is the registered object itself, which allows the comparison by
// address with FindDocumentKind.
const DocumentKind* MiscAsmKind() {
  for (const DocumentKind* kind : DocumentKinds()) {
    if (std::strcmp(kind->Name(), "assembly-misc") == 0) return kind;
  }
  return nullptr;
}

// The command's sample: the sample assembly with its property sets, under the
// root "MiscAsmDocument".
TEST(MiscAsmSample, CommandWritesAndSummarisesTheSampleAssembly) {
  const DocumentKind* kind = MiscAsmKind();
  ASSERT_NE(kind, nullptr);
  EXPECT_FALSE(kind->HasReader());
  kvoxml_test::TempDir dir;
  std::vector<std::string> written;
  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(kind->WriteSample(dir.path().string(), written, warnings, error)) << error;
  EXPECT_TRUE(warnings.items.empty());
  ASSERT_EQ(written, (std::vector<std::string>{dir / "assembly-misc.xml"}));

  pugi::xml_document doc;
  kvoxml_test::Parse(kvoxml_test::ReadFile(written[0]), doc);
  const pugi::xml_node main = doc.child("MiscAsmDocument").child("MiscDataAsm");
  // Rebuilds the "element:name" form from the parsed file, since the sample is written by the tool
  // and not through the test helpers.
  Sequence sequence;
  for (pugi::xml_node child : main.children()) {
    sequence.push_back(std::string(child.name()) + ":" + child.attribute("Name").value());
  }
  // Each instance of the sub-assembly Bolt is followed by Bolt's own data and its
  // washer.
  const Sequence bolt = {"ReferenceData:Bolt", "InstanceData:Washer.1"};
  Sequence expected = {"RootReferenceData:Bracket assembly", "InstanceData:Bracket.1",
                       "ReferenceData:Bracket"};
  // The Bolt block is repeated for each of its three instances, as the generator writes a
  // sub-assembly once per use.
  for (const char* instance :
       {"InstanceData:Bolt.1", "InstanceData:Bolt.2", "InstanceData:Bolt.3"}) {
    expected.push_back(instance);
    expected.insert(expected.end(), bolt.begin(), bolt.end());
  }
  expected.push_back("InstanceData:Fixture.1");
  expected.push_back("ReferenceData:Fixture");
  EXPECT_EQ(sequence, expected);

  const pugi::xml_node root = main.child("RootReferenceData");
  EXPECT_EQ(kvoxml_test::Attributes(root), "Name=Bracket assembly ConfigName=Default");
  // Two sets, the last of which, "Notes", has no properties and is still written with a count of
  // 0.
  EXPECT_EQ(kvoxml_test::Attributes(root.child("UserProperties")), "Count=2");
  EXPECT_EQ(kvoxml_test::Attributes(root.child("UserProperties").last_child()),
            "Name=Notes Count=0");
  const pugi::xml_node bracket = main.find_child_by_attribute("InstanceData", "Name", "Bracket.1");
  EXPECT_EQ(kvoxml_test::Attributes(bracket),
            "Name=Bracket.1 PersistentName=Bracket:1 Red=30 Green=100 Blue=200 Alpha=255 "
            "IsShow=true ConfigName=Machined");
  EXPECT_EQ(kvoxml_test::ChildNames(bracket), "U V W T UserProperties BimProperties");
  // Bolt.2 is turned by a quarter about Z, so "U" is (0, 1, 0) and "V" is (-1, 0, 0).
  const pugi::xml_node turned = main.find_child_by_attribute("InstanceData", "Name", "Bolt.2");
  EXPECT_EQ(kvoxml_test::Attributes(turned), "Name=Bolt.2");
  EXPECT_EQ(kvoxml_test::Attributes(turned.child("U")), "X=0 Y=1 Z=0");
  EXPECT_EQ(kvoxml_test::Attributes(turned.child("V")), "X=-1 Y=0 Z=0");
  EXPECT_EQ(kvoxml_test::Attributes(turned.child("T")), "X=15 Y=25 Z=10");
  EXPECT_EQ(
      kvoxml_test::Attributes(main.find_child_by_attribute("InstanceData", "Name", "Fixture.1")),
      "Name=Fixture.1 IsShow=false IsSuppressed=true");

  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(written[0]).IsSuccess());
  EXPECT_EQ(FindDocumentKind(reader), kind);
  nlohmann::ordered_json summary;
  kind->Summarize(reader, summary);
  // The summary counts written elements, not distinct objects: Bracket, three times Bolt, and
  // Fixture make 5 references. Bracket.1, three bolts, three washers and Fixture.1 make 8
  // instances.
  EXPECT_EQ(summary.dump(),
            R"({"rootReferences":1,"references":5,"instances":8,"userPropertySets":7,)"
            R"("bimPropertySets":8})");
}

}  // namespace
