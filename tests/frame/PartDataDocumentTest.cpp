#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

namespace {

std::string MappingPair(int tag, const std::string& original) {
  return "<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"" + std::to_string(tag) +
         "\"/><OriginalID Description=\"S\" String=\"" + original + "\"/></Mapping>";
}

// An annotation linked in the earlier form, which registers a mapping pair.
std::string EarlierFormNote(int tag, const std::string& source) {
  return "<Note><Annotation Name=\"A\" IsHidden=\"false\" ID=\"n" + std::to_string(tag) +
         "\"><LinkedElements Count=\"1\"><ID><NUVTagID>" + std::to_string(tag) +
         "</NUVTagID><SourceID>" + source + "</SourceID></ID></LinkedElements></Annotation></Note>";
}

// What the part-data reader made of the document at path, written back, and
// whether the document still kept a list out of its nodes after the read. With
// whole, no list is kept out.
struct PartDataRead {
  bool loaded = false;
  bool keptOut = false;
  std::string written;
};
PartDataRead ReadPartData(const std::string& path, unsigned threads, bool whole) {
  VORNKvoNuvXmlDocReader reader;
  reader.SetReadThreads(threads);
  if (whole) reader.GetDocument()->SetLongLists(nullptr, 0, 0);
  PartDataRead read;
  read.loaded = reader.Initialize(path).IsSuccess();
  if (!read.loaded) return read;
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(reader.Restore(data).IsSuccess());
  read.keptOut = reader.GetDocument()->GetLongLists() != nullptr;
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(data);
  read.written = writer.GetDocument()->SaveToString();
  return read;
}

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
  const auto pair = MappingPair;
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

// A long list of pairs is read from its text, in parts on threads, and gives what
// the whole document gives: a list with a pair that does not read in full goes to
// the whole document, which reads it. Each fault is put at the list's start, in its
// middle and at its end, beside annotations that register pairs of their own and
// take longer to read than the pairs before the fault.
TEST(PartDataDocumentTest, ALongMappingListReadFromItsTextGivesWhatTheWholeDocumentGives) {
  struct Fault {
    const char* name;
    std::string text;
    // Whether the list is still read from its text (-1: either may hold, by where
    // the parts are cut).
    int keptOut;
    bool loads;
  };
  const Fault faults[] = {
      {"as written", "", 1, true},
      {"a pair without its PersistentID",
       "<Mapping><OriginalID Description=\"S\" String=\"lost\"/></Mapping>", 0, true},
      {"an original that does not read",
       "<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"5\"/>"
       "<OriginalID Description=\"S\"/></Mapping>",
       0, true},
      {"a pair without anything", "<Mapping/>", 0, true},
      {"an identifier of the instance form",
       "<Mapping><PersistentID Instance=\"Level.1\"><PersistentID Description=\"NUV "
       "PersistentTag\" UInt=\"77\"/></PersistentID><OriginalID Description=\"S\" "
       "String=\"inst\"/></Mapping>",
       1, true},
      {"a target met again, and one the annotations registered",
       MappingPair(3, "again") + MappingPair(42, "mapped"), 1, true},
      {"text, a processing instruction and another element between pairs",
       "stray<?Mapping odd?><Other/>", 1, true},
      {"a comment holding a pair", "<!-- " + MappingPair(9, "in a comment") + " -->", -1, true},
      {"a list inside a pair",
       "<Mapping><MappingToOriginal Count=\"0\"></MappingToOriginal></Mapping>", 0, true},
      {"a document type declaration", "<!DOCTYPE Data>", 0, false},
      {"an end tag of nothing", "</Mapping>", 0, false},
  };
  constexpr int kPairs = 3000;
  std::string pairs[kPairs];
  for (int i = 0; i < kPairs; ++i) pairs[i] = MappingPair(i, "m" + std::to_string(i));
  std::string notes = EarlierFormNote(42, "Edge.3") + EarlierFormNote(7, "Face.1");
  for (int i = 0; i < 1500; ++i) notes += EarlierFormNote(5000 + i, "Face." + std::to_string(i));
  kvoxml_test::TempDir dir;
  const std::string path = dir / "pairs.xmlData";
  for (const Fault& fault : faults) {
    for (const int at : {0, kPairs / 2, kPairs}) {
      std::string text =
          "<Data><PMIData AnnotationSetCount=\"1\"><AnnotationSet><AnnotationView "
          "Name=\"V\" IsHidden=\"false\" ID=\"v\">" +
          notes +
          "</AnnotationView></AnnotationSet></PMIData><MappingData>"
          "<MappingToOriginal Count=\"3000\">";
      for (int i = 0; i <= kPairs; ++i) {
        if (i == at) text += fault.text;
        if (i < kPairs) text += pairs[i];
      }
      text += "</MappingToOriginal></MappingData></Data>";
      kvoxml_test::WriteFile(path, text);
      for (const unsigned threads : {1u, 2u}) {
        const std::string where = std::string(fault.name) + " at " + std::to_string(at) +
                                  ", threads " + std::to_string(threads);
        const PartDataRead whole = ReadPartData(path, threads, true);
        const PartDataRead read = ReadPartData(path, threads, false);
        ASSERT_EQ(whole.loaded, fault.loads) << where;
        ASSERT_EQ(read.loaded, fault.loads) << where;
        EXPECT_FALSE(whole.keptOut) << where;
        if (fault.keptOut >= 0) {
          EXPECT_EQ(read.keptOut, fault.keptOut == 1) << where;
        }
        EXPECT_TRUE(read.written == whole.written) << where;
      }
    }
  }
}

// A view's annotations read in runs on threads give what one thread gives: the
// containers written back byte for byte, the result of the read (the first
// failure in the order of the kinds, wherever a run met it), the pairs registered
// in their order, and each identifier naming its first annotation, also for the
// tolerances and captures read after the runs.
TEST(PartDataDocumentTest, AnnotationsReadInRunsOnThreadsGiveWhatOneThreadGives) {
  const auto copy = [](int i) {
    const std::string n = std::to_string(i);
    // The first copy's datum target and the last copy's roughness are incomplete.
    const std::string lower = i == 0 ? "" : " LowerText=\"low\"";
    const std::string fields = i == 399 ? "" : " FieldsCount=\"1\"";
    const std::string annotation =
        "<Annotation Name=\"A" + n +
        "\" IsHidden=\"false\" ID=\"%\" IsPositionDefined=\"false\" LeaderCount=\"0\">"
        "<LinkedElements Count=\"1\"><ID><NUVTagID>" +
        std::to_string(1000 + i) + "</NUVTagID><SourceID>E." + n +
        "</SourceID></ID><ID><NUVTagID>42</NUVTagID><SourceID>S." + n +
        "</SourceID></ID></LinkedElements></Annotation>";
    const auto named = [&](const std::string& id) {
      std::string text = annotation;
      text.replace(text.find('%'), 1, id);
      return text;
    };
    return "<Note IsFlagNote=\"false\" IsNOA=\"true\" TextCount=\"1\"><Text Label=\"T" + n +
           "\" FontName=\"Mono\" FontType=\"Stroke\" FixedPitch=\"true\" Height=\"0.1\" "
           "Bold=\"false\" Italic=\"false\" Underline=\"false\" StrikeThrough=\"true\" "
           "Overline=\"true\" Ratio=\"3\" Slant=\"-0\" ColorRed=\"0.3\" ColorGreen=\"0\" "
           "ColorBlue=\"0\" ColorAlpha=\"0.5\"/>" +
           named("n-1") +
           "</Note><Roughness ObtentionType=\"NotDefined\" "
           "Applicability=\"NotDefined\"" +
           fields + "><Field>F" + n + "</Field>" + named("r-" + n) +
           "</Roughness><Datum Label=\"B\" TargetCount=\"0\">" + named("d-b") +
           "</Datum><DatumTarget Label=\"B" + n +
           "\" Type=\"Line\" HasDiameter=\"false\" UpperText=\"up\"" + lower +
           "><Position1 X=\"1\" Y=\"1\" Z=\"1\"/><Position2 X=\"2\" Y=\"2\" Z=\"2\"/>" +
           named("t-" + n) +
           "</DatumTarget><GDT TolType=\"Flatness\" AllAround=\"true\">"
           "<GDTRow ValType=\"Spherical\" TolValue=\"0.01\"><GDTRefFrame Label=\"B\" "
           "DatumRefCount=\"1\"><DatumReference Label=\"\" DatumCount=\"1\"><Datum "
           "Modifier=\"MaximumMaterial\" ID=\"d-b\">B</Datum></DatumReference></GDTRefFrame>"
           "</GDTRow>" +
           named("g-" + n) + "</GDT>";
  };
  std::string text =
      "<Data><PMIData AnnotationSetCount=\"1\"><AnnotationSet><AnnotationView "
      "Name=\"V\" IsHidden=\"false\" ID=\"v\" AnnotationCount=\"2000\">";
  for (int i = 0; i < 400; ++i) text += copy(i);
  text +=
      "</AnnotationView><Capture Name=\"C\" IsHidden=\"false\" ID=\"c\"><LinkedElements "
      "Count=\"2\"><ID>n-1</ID><ID>r-200</ID></LinkedElements></Capture></AnnotationSet>"
      "</PMIData></Data>";
  kvoxml_test::TempDir dir;
  const std::string path = dir / "annotations.xmlData";
  kvoxml_test::WriteFile(path, text);
  NUVXmlDocReader document;
  ASSERT_TRUE(document.Initialize(path).IsSuccess());
  std::string written[2];
  VORNResult results[2];
  for (const int threads : {1, 4}) {
    VORNKvoPartImportResult data;
    data.SetPMIDataImpl(new VORNKvoPMIDataImpl);
    data.SetMappingDataImpl(new VORNKvoMappingDataImpl);
    NUVXmlRestoratorPMI restorator(*data.GetPMIDataImpl(), data.GetMappingDataImpl());
    restorator.SetReadThreads(threads);
    const int k = threads == 1 ? 0 : 1;
    results[k] = document.Restore(restorator);
    VORNKvoNuvXmlDocWriter writer;
    ASSERT_TRUE(writer.Generate(data).IsSuccess());
    written[k] = writer.GetDocument()->SaveToString();
    // The capture names the first note of "n-1" and the roughness of its own.
    auto sets = data.GetPMIDataImpl()->GetSetIterator();
    ASSERT_TRUE(sets.Next());
    auto views = sets.Current().GetViewIterator();
    ASSERT_TRUE(views.Next());
    auto captures = sets.Current().GetCaptureIterator();
    ASSERT_TRUE(captures.Next());
    EXPECT_EQ(captures.Current().GetAnnotationAt(0), views.Current().GetAnnotationAt(0));
    ASSERT_NE(captures.Current().GetAnnotationAt(1), nullptr);
  }
  EXPECT_EQ(results[0], VORN_NO_DATA);
  EXPECT_EQ(results[1], results[0]);
  EXPECT_TRUE(written[1] == written[0]);
  // Tag 42's original is the last copy's.
  EXPECT_NE(written[0].find("String=\"S.399\""), std::string::npos);
}

}  // namespace
