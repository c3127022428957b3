#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "frame/VORNKvoNuvXmlDocReader.h"
#include "frame/VORNKvoNuvXmlDocWriter.h"
#include "platform/policy/VORNKvoPolicyExchange.h"
#include "platform/xml/NUVXmlDocReader.h"
#include "platform/xml/NUVXmlDocWriter.h"
#include "policy/NUVXmlGeneratorPolicyExchange.h"
#include "policy/NUVXmlRestoratorPolicyExchange.h"

namespace {

std::string Repeat(const std::string& piece, int n) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

// What a reader made of a document.
struct Outcome {
  bool loaded = false;    // the XML layer accepted the document
  VORNResult restored;    // the reader's own result
  int items = 0;          // list entries read (mappings, options)
  int reserved = 0;       // room the reader set aside for them
  std::string firstText;  // the text of the first entry, as read
};

// How a document of one reader is laid out: a list of entries under a counted
// list element, with entries that carry a text, a number or a deep nesting.
struct Reader {
  const char* name;
  std::function<std::string(const std::string& listAttributes, const std::string& entries)>
      document;
  const char* countAttribute;
  std::string entry;                                           // one well-formed entry
  std::string otherEntry;                                      // another, distinct one
  std::function<std::string(const std::string&)> textEntry;    // an entry holding a text
  std::function<std::string(const std::string&)> numberEntry;  // an entry holding numbers
  std::function<std::string(int)> deepEntry;                   // an entry nesting n levels
  // A whole document whose indices or numbered references point outside their lists.
  std::string outsideIndices;
  std::function<Outcome(const std::string&)> run;
};

// The part-data reader, through its mapping list.
Outcome RunPartData(const std::string& text) {
  Outcome outcome;
  VORNKvoNuvXmlDocReader reader;
  outcome.loaded = reader.GetDocument()->InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  outcome.restored = reader.Restore(data);
  const VORNKvoMappingDataImpl* mapping = data.GetMappingDataImpl();
  outcome.items = mapping->GetCount();
  outcome.reserved = mapping->GetReservedCount();
  VORNPersistentID original;
  VORNString value;
  if (mapping->FindOriginalId(VORNPersistentID(), original) && original.GetPIDString(value)) {
    outcome.firstText = value.ToUtf8();
  }
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(data);
  writer.GetDocument()->SaveToString();
  return outcome;
}

// The policy exchange reader, through its option list.
Outcome RunPolicy(const std::string& text) {
  Outcome outcome;
  NUVXmlDocReader reader;
  outcome.loaded = reader.InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNKvoPolicyExchange policy;
  NUVXmlRestoratorPolicyExchange restorator(policy);
  outcome.restored = outcome.loaded ? reader.Restore(restorator) : VORNResult(VORN_NO_DATA);
  VORNKvoOptionExchangeIter options = policy.GetOptionExchangeIterator();
  while (options.Next()) {
    VORNString value;
    if (outcome.items++ == 0 && options.Current().GetGroupType(value).IsSuccess()) {
      outcome.firstText = value.ToUtf8();
    }
  }
  outcome.reserved = outcome.items;
  NUVXmlDocWriter writer;
  writer.Initialize("PolicyExchange", true);
  NUVXmlGeneratorPolicyExchange generator(policy);
  writer.Generate(generator);
  writer.SaveToString();
  return outcome;
}

std::vector<Reader> Readers() {
  return {
      {"part data",
       [](const std::string& attributes, const std::string& entries) {
         return "<Data><MappingData><MappingToOriginal" + attributes + ">" + entries +
                "</MappingToOriginal></MappingData></Data>";
       },
       "Count",
       R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt="1"/><OriginalID Description="d" String="s"/></Mapping>)",
       R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt="2"/><OriginalID Description="d" String="t"/></Mapping>)",
       [](const std::string& text) {
         return R"(<Mapping><OriginalID Description="x" String=")" + text + R"("/></Mapping>)";
       },
       [](const std::string& number) {
         return R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt=")" + number +
                R"("/><OriginalID Description="x" ULongLong=")" + number + R"("/></Mapping>)";
       },
       [](int levels) {
         return "<Mapping>" + Repeat(R"(<PersistentID Instance="i">)", levels) +
                Repeat("</PersistentID>", levels) + "</Mapping>";
       },
       R"(<Data><MiscData><Layers Count="2"><Layer LayerId="-1" Name="a"/><Layer LayerId="2147483647" Name="b"/></Layers></MiscData>)"
       R"(<PMIData AnnotationSetCount="-1"><AnnotationSet AnnotationViewCount="2147483647" CaptureCount="-5"><Capture Name="c"><LinkedElements Count="2147483647"><ID>missing</ID><ID/></LinkedElements></Capture></AnnotationSet></PMIData></Data>)",
       RunPartData},
      {"policy exchange",
       [](const std::string& attributes, const std::string& entries) {
         return R"(<PolicyExchange><Policy PolicyName="p"><Options)" + attributes + ">" + entries +
                "</Options></Policy></PolicyExchange>";
       },
       "OptionCount",
       R"(<Option GroupType="Import" ParameterCount="1"><OptionParameter Ordinality="0" Type="Int" Value="1"/></Option>)",
       R"(<Option GroupType="Export"/>)",
       [](const std::string& text) { return R"(<Option GroupType=")" + text + R"("/>)"; },
       [](const std::string& number) {
         return R"(<Option ParameterCount=")" + number + R"("><OptionParameter Ordinality=")" +
                number + R"("/></Option>)";
       },
       [](int levels) {
         return "<Option><OptionParameter>" + Repeat("<ClassParameter>", levels) +
                Repeat("</ClassParameter>", levels) + "</OptionParameter></Option>";
       },
       R"(<PolicyExchange><Policy><Options OptionCount="1"><Option ParameterCount="2147483647"><OptionParameter Ordinality="-1"/><OptionParameter Ordinality="2147483647" ParameterCount="-1" FunctionCount="2147483647"/></Option></Options></Policy></PolicyExchange>)",
       RunPolicy},
  };
}

constexpr int kUnchecked = -1;

struct Hostile {
  const char* name;
  std::function<std::string(const Reader&)> document;
  bool loads;        // whether the XML layer accepts the document at all
  int items;         // entries the reader must hand back, or kUnchecked
  const char* text;  // the first entry's text as read, or nullptr for unchecked
};

const char kLaughs[] =
    R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>)";
const char kExternal[] =
    R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY f SYSTEM "file:///etc/passwd">]>)";

std::vector<Hostile> HostileDocuments() {
  return {
      {"billion laughs",
       [](const Reader& r) { return kLaughs + r.document("", r.textEntry("&d;&d;&d;")); }, true, 1,
       "&d;&d;&d;"},
      {"external entity",
       [](const Reader& r) { return kExternal + r.document("", r.textEntry("&f;")); }, true, 1,
       "&f;"},
      {"nested a million deep",
       [](const Reader&) { return Repeat("<Data>", 1000000) + Repeat("</Data>", 1000000); }, true,
       0, nullptr},
      {"entries nested deep", [](const Reader& r) { return r.document("", r.deepEntry(200000)); },
       true, kUnchecked, nullptr},
      {"count -1",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"-1\"", r.entry);
       },
       true, 1, nullptr},
      {"count 0",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"0\"", r.entry + r.otherEntry);
       },
       true, 2, nullptr},
      {"count 2147483647",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"2147483647\"", r.entry);
       },
       true, 1, nullptr},
      {"indices outside their lists", [](const Reader& r) { return r.outsideIndices; }, true,
       kUnchecked, nullptr},
      {"trailing garbage",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"3abc\"",
                           r.numberEntry("12abc"));
       },
       true, kUnchecked, nullptr},
      {"nan, inf and overflow",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"nan\"",
                           r.numberEntry("nan") + r.numberEntry("inf") + r.numberEntry("1e400") +
                               r.numberEntry("99999999999999999999"));
       },
       true, kUnchecked, nullptr},
      {"invalid UTF-8",
       [](const Reader& r) { return r.document("", r.textEntry("\xff\xfe\xc3\x28\xed\xa0\x80")); },
       true, 1, nullptr},
      {"NUL byte",
       [](const Reader& r) {
         const std::string text = r.document("", r.entry);
         return text.substr(0, text.size() / 2) + std::string(1, '\0') +
                text.substr(text.size() / 2);
       },
       false, 0, nullptr},
      {"truncated",
       [](const Reader& r) {
         const std::string text = r.document("", r.entry);
         return text.substr(0, text.size() - 10);
       },
       false, 0, nullptr},
      {"empty", [](const Reader&) { return std::string(); }, false, 0, nullptr},
      {"100 MB attribute",
       [](const Reader& r) { return r.document("", r.textEntry(std::string(100u << 20, 'a'))); },
       true, 1, nullptr},
  };
}

TEST(HostileInputTest, EveryReaderAnswersWithACodeOrAPartialResult) {
  for (const Reader& reader : Readers()) {
    for (const Hostile& hostile : HostileDocuments()) {
      SCOPED_TRACE(std::string(reader.name) + ": " + hostile.name);
      const Outcome outcome = reader.run(hostile.document(reader));
      EXPECT_EQ(outcome.loaded, hostile.loads);
      if (hostile.items != kUnchecked) {
        EXPECT_EQ(outcome.items, hostile.items);
      }
      if (hostile.text) {
        EXPECT_EQ(outcome.firstText, hostile.text);
      }
      // Nothing that was read may have been sized by a hostile count.
      EXPECT_LE(outcome.reserved, 65536);
    }
  }
}

// Parameters nested past the reader's depth limit refuse the whole policy: the
// caller's policy keeps only what it held.
TEST(HostileInputTest, PolicyNestedTooDeepIsRefusedWhole) {
  const Reader policy = Readers()[1];
  const Outcome outcome = policy.run(policy.document("", policy.entry + policy.deepEntry(300)));
  EXPECT_EQ(outcome.restored, VORN_NO_DATA);
  EXPECT_EQ(outcome.items, 0);
}

}  // namespace
