/*
 * Exercises the "document-information" kind from both sides: it has the kind write its sample
 * files into a temporary folder and parses them back, then gives hand-made XML to the reading
 * side. Both tests fetch the kind by name and stop if it is absent, because all later steps use
 * that pointer. Expected values are whole strings of names or attributes, so a missing, extra or
 * reordered item fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "tools/DocumentKind.h"

namespace {

// Gives null when no kind has this name, so callers must assert on the result before using it. The
// std::string makes the comparison one of text, not of addresses.
const DocumentKind* Kind(const char* name) {
  for (const DocumentKind* kind : DocumentKinds()) {
    if (std::string(kind->Name()) == name) return kind;
  }
  return nullptr;
}

// The sample documents the command writes hold the sample assembly exactly: the part
// Housing with every field, the product with its two distinct sub-assemblies.
TEST(DocInfoSample, WritesThePartAndTheAssemblyDocument) {
  const DocumentKind* kind = Kind("document-information");
  ASSERT_NE(kind, nullptr);
  kvoxml_test::TempDir dir;
  std::vector<std::string> written;
  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(kind->WriteSample(dir.path().string(), written, warnings, error)) << error;
  EXPECT_TRUE(warnings.items.empty());
  ASSERT_EQ(written.size(), 2u);

  pugi::xml_document part;
  kvoxml_test::Parse(kvoxml_test::ReadFile(dir / "part-docinfo.xml"), part);
  const pugi::xml_node partDocuments =
      part.child("DocumentInformation").child("PartDocInfo").child("Documents");
  EXPECT_EQ(kvoxml_test::Attributes(partDocuments), "ReferenceName=Bracket DocumentCount=1");
  const pugi::xml_node housing = partDocuments.child("PartDocumentInfo");
  EXPECT_EQ(kvoxml_test::ChildNames(housing),
            "ModificationDate FileName Author Organization SourceSystem Version Units Comment "
            "Tolerance DocumentType FormatType ActiveConfiguration Configurations");
  EXPECT_STREQ(housing.child_value("Tolerance"), "0.001");
  EXPECT_STREQ(housing.child_value("Organization"), "Halterwerk S\u00fcd");
  EXPECT_STREQ(housing.child("Configurations").attribute("ConfigurationCount").value(), "2");

  pugi::xml_document assembly;
  kvoxml_test::Parse(kvoxml_test::ReadFile(dir / "assembly-docinfo.xml"), assembly);
  const pugi::xml_node documents =
      assembly.child("DocumentInformation").child("AsmDocInfo").child("Documents");
  // The count covers the root document as well: 1 root and 3 sub-assemblies give 4.
  EXPECT_EQ(kvoxml_test::Attributes(documents),
            "ProductName=Bracket assembly ProductConfigurationName=Default DocumentCount=4");
  EXPECT_EQ(kvoxml_test::ChildNames(documents),
            "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo "
            "SubAssemblyDocumentInfo");
  const pugi::xml_node bracket = documents.child("SubAssemblyDocumentInfo");
  EXPECT_EQ(kvoxml_test::Attributes(bracket), "ReferenceName=Bracket");
  const pugi::xml_node bolt = bracket.next_sibling();
  EXPECT_EQ(kvoxml_test::Attributes(bolt), "ReferenceName=Bolt");
  EXPECT_EQ(kvoxml_test::ChildNames(bolt), "FileName Author Tolerance DocumentType Configurations");
  // A configuration list that is present but empty still writes its element, with a count of 0.
  EXPECT_EQ(kvoxml_test::Attributes(bolt.child("Configurations")), "ConfigurationCount=0");
  EXPECT_EQ(kvoxml_test::Attributes(bolt.next_sibling()), "ReferenceName=Fixture");
  // The last sub-assembly carries no fields, so its element has the reference name and nothing
  // inside.
  EXPECT_FALSE(bolt.next_sibling().first_child());
}

// Documents another writer made: the main element under any root, or as the root.
TEST(DocInfoSample, SummarizesDocumentsOfOtherWriters) {
  const DocumentKind* kind = Kind("document-information");
  ASSERT_NE(kind, nullptr);
  const struct {
    const char* text;
    // "documentCount" repeats the attribute, while "documents" counts the elements found: the
    // first case states 3 but holds 1 root and 1 sub-assembly, so 2. The second case has no such
    // attribute, and the key is left out instead of being written as 0.
    const char* figures;
  } cases[] = {
      {"<Frame><AsmDocInfo><Documents DocumentCount='3'><RootDocumentInfo/>"
       "<SubAssemblyDocumentInfo/></Documents></AsmDocInfo></Frame>",
       R"({"documentCount":3,"documents":2,"partDocuments":0,"rootDocuments":1,)"
       R"("subAssemblyDocuments":1})"},
      {"<PartDocInfo><Documents><PartDocumentInfo/></Documents></PartDocInfo>",
       R"({"documents":1,"partDocuments":1,"rootDocuments":0,"subAssemblyDocuments":0})"},
  };
  for (const auto& c : cases) {
    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.InitializeFromMemory(c.text, std::string(c.text).size()).IsSuccess());
    EXPECT_EQ(FindDocumentKind(reader), kind) << c.text;
    nlohmann::ordered_json figures;
    kind->Summarize(reader, figures);
    // An ordered_json keeps the order of insertion, so this also fixes the order of the keys.
    EXPECT_EQ(figures.dump(), c.figures);
  }
  NUVXmlDocReader other;
  const std::string text = "<Frame><Documents/></Frame>";
  ASSERT_TRUE(other.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  // A "Documents" element alone is not enough; one of the main elements has to be there.
  EXPECT_FALSE(kind->Matches(other));
}

}  // namespace
