#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>

// A document that did not load, or that is of another kind, is never read as a
// success; the visualization entry points have their own file (their headers do
// not mix with the misc data's).
namespace {

TEST(FailedLoadTest, ThePartDataReaderReturnsTheLoadFailure) {
  kvoxml_test::TempDir dir;
  const struct {
    const char* name;
    const char* content;  // null: no file
    int initialized, restored;
  } cases[] = {
      {"missing.xmlData", nullptr, VORN_IO_ERROR, VORN_IO_ERROR},
      {"empty.xmlData", "", VORN_NOT_XML, VORN_NOT_XML},
      {"truncated.xmlData", "<Data><PMIData>", VORN_NOT_XML, VORN_NOT_XML},
      {"data.xmlData", "<Data/>", VORN_SUCCESS, VORN_SUCCESS},
      // Any root is read as part data: the reader succeeds with whatever main
      // elements are there (the command tells such a document's kind apart).
      {"other.xml", "<svg><g/></svg>", VORN_SUCCESS, VORN_SUCCESS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content) kvoxml_test::WriteFile(dir / c.name, c.content);
    VORNKvoNuvXmlDocReader reader;
    EXPECT_EQ(reader.Initialize(VORNString::FromUtf8(dir / c.name)), c.initialized);
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    EXPECT_EQ(reader.Restore(data), c.restored);
  }
  VORNKvoNuvXmlDocReader never;
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_EQ(never.Restore(data), VORN_NO_DATA);
}

TEST(FailedLoadTest, ThePolicyReaderRefusesAnotherKindOfDocument) {
  kvoxml_test::TempDir dir;
  const struct {
    const char* content;
    bool read;
  } cases[] = {
      {"<PolicyExchange><Policy/></PolicyExchange>", true},
      {"<svg><Policy/></svg>", false},
      {"<PolicyExchange/>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    kvoxml_test::WriteFile(dir / "policy.xml", c.content);
    VORNKvoPolicyExchange policy;
    EXPECT_EQ(
        VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(VORNString::FromUtf8(dir / "policy.xml"), policy),
        c.read);
  }
}

}  // namespace
