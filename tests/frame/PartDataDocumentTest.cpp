#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

namespace {

VORNKvoMappingDataImpl* OnePair() {
  auto* mapping = new VORNKvoMappingDataImpl;
  mapping->AddIdMapping(VORNPersistentID(new VORNPersistentIDSource("S", L"o")),
                        VORNPersistentID(new VORNPersistentIDNuv(1)));
  return mapping;
}

TEST(PartDataDocumentTest, NothingToWriteLeavesTheDocumentUntouched) {
  VORNKvoPartImportResult none;
  VORNKvoNuvXmlDocWriter writer;
  EXPECT_TRUE(writer.Generate(none).IsSuccess());
  VORNKvoPartImportResult empty = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(writer.Generate(empty).IsSuccess());
  EXPECT_TRUE(writer.GetDocument()->GetRootElement().IsNull());
}

TEST(PartDataDocumentTest, WritesOnlyTheKindsThatHaveData) {
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  data.SetMappingDataImpl(OnePair());
  VORNKvoNuvXmlDocWriter writer;
  EXPECT_TRUE(writer.Generate(data).IsSuccess());
  pugi::xml_document document;
  kvoxml_test::Parse(writer.GetDocument()->SaveToString(), document);
  EXPECT_EQ(kvoxml_test::ChildNames(document.child("Data")), "MappingData");
}

TEST(PartDataDocumentTest, SaveAddsTheExtensionOnlyWhenMissing) {
  struct Case {
    const wchar_t* name;
    const char* file;
  } cases[] = {{L"a", "a.xmlData"},
               {L"b.XMLDATA", "b.XMLDATA"},
               {L"c.xmlData", "c.xmlData"},
               {L"d.xml", "d.xml.xmlData"},
               {L"e.xmlData.bak", "e.xmlData.bak.xmlData"}};
  kvoxml_test::TempDir dir;
  VORNKvoPartImportResult data;
  data.SetMappingDataImpl(OnePair());
  VORNKvoNuvXmlDocWriter writer;
  ASSERT_TRUE(writer.Generate(data).IsSuccess());
  for (const auto& c : cases) {
    EXPECT_TRUE(writer.Save(VORNString::FromUtf8(dir.path().string()), c.name).IsSuccess());
    EXPECT_TRUE(std::filesystem::exists(dir / c.file)) << c.file;
  }
  // A full path is taken as it is.
  EXPECT_TRUE(writer.Save(VORNFilePath(VORNString::FromUtf8(dir / "plain"))).IsSuccess());
  EXPECT_TRUE(std::filesystem::exists(dir / "plain"));
  EXPECT_EQ(writer.Save(VORNString::FromUtf8(dir / "missing"), L"x"), VORN_IO_ERROR);
}

TEST(PartDataDocumentTest, ReaderRestoresWhatIsThereIntoTheContainersThatExist) {
  kvoxml_test::TempDir dir;
  kvoxml_test::WriteFile(dir / "only.xmlData", R"(<Data><MappingData><MappingToOriginal Count="1">
      <Mapping><PersistentID Description="NUV PersistentTag" UInt="4"/>
      <OriginalID Description="S" String="o"/></Mapping></MappingToOriginal></MappingData></Data>)");
  VORNKvoNuvXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(VORNString::FromUtf8(dir / "only.xmlData")).IsSuccess());
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(reader.Restore(data).IsSuccess());
  EXPECT_EQ(data.GetMappingDataImpl()->GetCount(), 1);
  // Containers that are absent are skipped.
  VORNKvoPartImportResult none;
  EXPECT_TRUE(reader.Restore(none).IsSuccess());

  kvoxml_test::WriteFile(dir / "bad.xmlData", "<Data><MappingData>");
  EXPECT_EQ(reader.Initialize(VORNString::FromUtf8(dir / "bad.xmlData")), VORN_NOT_XML);
  VORNKvoPartImportResult after = VORNKvoPartImportResult::MakeWithEmptyContainers();
  // The failed load is the result, never a success with nothing read.
  EXPECT_EQ(reader.Restore(after), VORN_NOT_XML);
  EXPECT_EQ(after.GetMappingDataImpl()->GetCount(), 0);
}

TEST(PartDataDocumentTest, HostLocaleIsInForceAgainAfterGenerateAndRestore) {
  kvoxml_test::CommaLocale locale;
  if (!locale.Available()) GTEST_SKIP() << "no locale with a decimal comma installed";
  kvoxml_test::TempDir dir;
  VORNKvoPartImportResult data;
  data.SetMappingDataImpl(OnePair());
  VORNKvoNuvXmlDocWriter writer;
  EXPECT_TRUE(writer.Generate(data).IsSuccess());
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), locale.Name());
  ASSERT_TRUE(writer.Save(VORNFilePath(VORNString::FromUtf8(dir / "l.xmlData"))).IsSuccess());
  VORNKvoNuvXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(VORNString::FromUtf8(dir / "l.xmlData")).IsSuccess());
  VORNKvoPartImportResult back = VORNKvoPartImportResult::MakeWithEmptyContainers();
  reader.Restore(back);
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), locale.Name());
}

// Read with the annotations beside the mapping or on one thread, a document gives
// the same containers, written back byte for byte: the pairs that annotations of
// the earlier form register come first, and a mapping pair of the same target
// replaces its original there, as when the kinds are read in turn.
TEST(PartDataDocumentTest, KindsReadBesideEachOtherGiveWhatTheyGiveInTurn) {
  const auto pair = [](int tag, const std::string& original) {
    return "<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"" +
           std::to_string(tag) + "\"/><OriginalID Description=\"S\" String=\"" + original +
           "\"/></Mapping>";
  };
  const std::string mapping = "<MappingData><MappingToOriginal Count=\"3\">" + pair(9, "m9") +
                              pair(42, "replaced") + pair(10, "m10") +
                              "</MappingToOriginal></MappingData>";
  const std::string earlier =
      "<PMIData AnnotationSetCount=\"1\"><AnnotationSet><AnnotationView Name=\"V\" "
      "IsHidden=\"false\" ID=\"v\"><Note><Annotation Name=\"A\" IsHidden=\"false\" "
      "ID=\"n\"><LinkedElements Count=\"2\"><ID><NUVTagID>42</NUVTagID><SourceID>Edge.3"
      "</SourceID></ID><ID><NUVTagID>7</NUVTagID><SourceID>Face.1</SourceID></ID>"
      "</LinkedElements></Annotation></Note></AnnotationView></AnnotationSet></PMIData>";
  const std::string misc = "<MiscData/>";
  kvoxml_test::TempDir dir;
  for (const std::string& content :
       {earlier + misc + mapping, earlier + mapping, mapping + earlier, mapping}) {
    const std::string path = dir / "in.xmlData";
    kvoxml_test::WriteFile(path, "<Data>" + content + "</Data>");
    std::string written[2];
    for (const unsigned threads : {1u, 2u}) {
      VORNKvoNuvXmlDocReader reader;
      reader.SetReadThreads(threads);
      ASSERT_TRUE(reader.Initialize(VORNString::FromUtf8(path)).IsSuccess());
      VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
      EXPECT_TRUE(reader.Restore(data).IsSuccess());
      VORNKvoNuvXmlDocWriter writer;
      ASSERT_TRUE(writer.Generate(data).IsSuccess());
      written[threads - 1] = writer.GetDocument()->SaveToString();
    }
    EXPECT_EQ(written[1], written[0]) << content;
    if (content.find("NUVTagID") != std::string::npos) {
      // Registered first: 42 (with the mapping's original) and 7, then 9 and 10.
      const std::size_t at42 = written[0].find("UInt=\"42\""), at7 = written[0].find("UInt=\"7\"");
      const std::size_t at9 = written[0].find("UInt=\"9\"");
      EXPECT_LT(at42, at7);
      EXPECT_LT(at7, at9);
      EXPECT_NE(written[0].find("String=\"replaced\""), std::string::npos);
      EXPECT_EQ(written[0].find("Edge.3\"/></Mapping>"), std::string::npos);
    }
  }
}

}  // namespace
