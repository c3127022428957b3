#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "frame/VORNKvoNuvXmlDocReader.h"
#include "frame/VORNKvoNuvXmlDocWriter.h"

namespace {

struct Hostile {
  const char* name;
  std::string text;
  bool loads;  // whether the XML layer accepts the document at all
};

std::string Repeat(const std::string& piece, int n) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

std::string MappingDocument(const std::string& listAttributes, const std::string& pairs) {
  return "<Data><MappingData><MappingToOriginal" + listAttributes + ">" + pairs +
         "</MappingToOriginal></MappingData></Data>";
}

const std::string kPair =
    R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt="1"/><OriginalID Description="d" String="s"/></Mapping>)";

std::vector<Hostile> HostileDocuments() {
  return {
      {"billion laughs",
       R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>)" +
           MappingDocument(
               "", R"(<Mapping><PersistentID Description="x" String="&d;&d;&d;"/></Mapping>)"),
       true},
      {"external entity",
       R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY f SYSTEM "file:///etc/passwd">]>)" +
           MappingDocument("", R"(<Mapping><OriginalID Description="x" String="&f;"/></Mapping>)"),
       true},
      {"nested a million deep", Repeat("<Data>", 1000000) + Repeat("</Data>", 1000000), true},
      {"identifiers nested deep",
       MappingDocument("", "<Mapping>" + Repeat(R"(<PersistentID Instance="i">)", 200000) +
                               Repeat("</PersistentID>", 200000) + "</Mapping>"),
       true},
      {"count -1", MappingDocument(R"( Count="-1")", kPair), true},
      {"count 0", MappingDocument(R"( Count="0")", kPair + kPair), true},
      {"count 2147483647", MappingDocument(R"( Count="2147483647")", kPair), true},
      {"trailing garbage",
       MappingDocument(
           R"( Count="3abc")",
           R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt="12abc"/></Mapping>)"),
       true},
      {"nan, inf and overflow",
       MappingDocument(
           R"( Count="nan")",
           R"(<Mapping><PersistentID Description="x" ULongLong="1e400"/><OriginalID Description="NUV PersistentTag" UInt="99999999999"/></Mapping>)"),
       true},
      {"invalid UTF-8",
       MappingDocument("",
                       "<Mapping><PersistentID Description=\"\xff\xfe\" "
                       "String=\"\xc3\x28\xed\xa0\x80\"/></Mapping>"),
       true},
      {"NUL byte", std::string("<Data>\0</Data>", 14), false},
      {"truncated", MappingDocument("", kPair).substr(0, 60), false},
      {"empty", "", false},
      {"100 MB attribute",
       "<Data><MappingData><MappingToOriginal><Mapping><PersistentID Description=\"x\" String=\"" +
           std::string(100u << 20, 'a') + "\"/></Mapping></MappingToOriginal></MappingData></Data>",
       true},
  };
}

// Each reader: load the bytes, restore, write back; returns the load result.
using ReaderRun = std::function<VORNResult(const std::string&)>;

VORNResult PartData(const std::string& text) {
  VORNKvoNuvXmlDocReader reader;
  const VORNResult loaded = reader.GetDocument()->InitializeFromMemory(text.data(), text.size());
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(reader.Restore(data).IsSuccess());
  if (loaded.IsFailure()) {
    EXPECT_FALSE(data.GetMappingDataImpl()->HasData());
  }
  // Nothing that was restored may have been sized by a hostile count.
  EXPECT_LE(data.GetMappingDataImpl()->GetReservedCount(), 65536);
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(data);
  writer.GetDocument()->SaveToString();
  return loaded;
}

TEST(HostileInputTest, EveryReaderAnswersWithACodeOrAPartialResult) {
  const std::pair<const char*, ReaderRun> readers[] = {{"part data", PartData}};
  for (const auto& document : HostileDocuments()) {
    for (const auto& [reader, run] : readers) {
      const VORNResult loaded = run(document.text);
      EXPECT_EQ(loaded.IsSuccess(), document.loads) << reader << ": " << document.name;
    }
  }
}

TEST(HostileInputTest, EntitiesStayUnexpanded) {
  const auto documents = HostileDocuments();
  VORNKvoNuvXmlDocReader reader;
  const std::string& text = documents[1].text;
  ASSERT_TRUE(reader.GetDocument()->InitializeFromMemory(text.data(), text.size()).IsSuccess());
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  reader.Restore(data);
  VORNPersistentID original;
  ASSERT_TRUE(data.GetMappingDataImpl()->FindOriginalId(VORNPersistentID(), original));
  VORNString value;
  ASSERT_TRUE(original.GetPIDString(value));
  EXPECT_EQ(value, VORNString(L"&f;"));
}

}  // namespace
