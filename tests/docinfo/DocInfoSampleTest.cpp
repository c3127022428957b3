#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "tools/DocumentKind.h"

namespace {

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
  EXPECT_EQ(kvoxml_test::Attributes(partDocuments), "ReferenceName=Housing DocumentCount=1");
  const pugi::xml_node housing = partDocuments.child("PartDocumentInfo");
  EXPECT_EQ(kvoxml_test::ChildNames(housing),
            "ModificationDate FileName Author Organization SourceSystem Version Units Comment "
            "Tolerance DocumentType FormatType ActiveConfiguration Configurations");
  EXPECT_STREQ(housing.child_value("Tolerance"), "0.001");
  EXPECT_STREQ(housing.child_value("Organization"), "Pumpenwerk S\u00fcd");
  EXPECT_STREQ(housing.child("Configurations").attribute("ConfigurationCount").value(), "2");

  pugi::xml_document assembly;
  kvoxml_test::Parse(kvoxml_test::ReadFile(dir / "assembly-docinfo.xml"), assembly);
  const pugi::xml_node documents =
      assembly.child("DocumentInformation").child("AsmDocInfo").child("Documents");
  EXPECT_EQ(kvoxml_test::Attributes(documents),
            "ProductName=Pump ProductConfigurationName=Default DocumentCount=3");
  EXPECT_EQ(kvoxml_test::ChildNames(documents),
            "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo");
  const pugi::xml_node drive = documents.child("SubAssemblyDocumentInfo");
  EXPECT_EQ(kvoxml_test::Attributes(drive), "ReferenceName=Drive");
  EXPECT_EQ(kvoxml_test::ChildNames(drive),
            "FileName Author Tolerance DocumentType Configurations");
  EXPECT_EQ(kvoxml_test::Attributes(drive.child("Configurations")), "ConfigurationCount=0");
  EXPECT_EQ(kvoxml_test::Attributes(drive.next_sibling()), "ReferenceName=Frame");
  EXPECT_FALSE(drive.next_sibling().first_child());
}

}  // namespace
