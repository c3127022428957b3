/*
 * Runs the hostile table against the part-data and policy readers, and writes back what they read
 * so that the result can be checked as well-formed XML. PartDataReader and PolicyReader describe
 * how a document is laid out and name the run function; ExpectEveryCaseAnswered builds the texts,
 * calls run and compares the Outcome. Each run makes its own reader, data and writer, so no case
 * sees what an earlier one left. A further test calls the policy run directly to check how too
 * deep a nesting is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "tests/fuzz/HostileInputSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>

namespace {

using namespace hostiletest;

// The part-data reader, through its mapping list.
Outcome RunPartData(const std::string& text) {
  Outcome outcome;
  VORNKvoNuvXmlDocReader reader;
  outcome.loaded = reader.GetDocument()->InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  // Restore is called even when loading failed, so data must still be fit to be counted and
  // written back below.
  outcome.restored = reader.Restore(data);
  const VORNKvoMappingDataImpl* mapping = data.GetMappingDataImpl();
  outcome.items = mapping->GetCount();
  // This is the room the mapping itself reports, not its number of entries: a list sized from a
  // Count of 2147483647 would break the 65536 bound although it holds one entry.
  outcome.reserved = mapping->GetReservedCount();
  VORNPersistentID original;
  VORNString value;
  // The lookup uses a default ID because the layout's text entry gives an original ID but no
  // persistent ID. The text compared with the table is the string of the original ID found there.
  if (mapping->FindOriginalId(VORNPersistentID(), original) && original.GetPIDString(value)) {
    outcome.firstText = value.ToUtf8();
  }
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(data);
  // Nothing read leaves the writer without a document.
  if (!writer.GetDocument()->GetRootElement().IsNull()) {
    outcome.rewritten = writer.GetDocument()->SaveToString();
  }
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
    // The increment stands left of the && so that each option is counted, even one whose group
    // type cannot be read.
    if (outcome.items++ == 0 && options.Current().GetGroupType(value).IsSuccess()) {
      outcome.firstText = value.ToUtf8();
    }
  }
  outcome.reserved = outcome.items;
  NUVXmlDocWriter writer;
  // Initialize comes before Generate. Both run even after a failed load, so a policy that nothing
  // was read into is written as well.
  writer.Initialize("PolicyExchange", true);
  NUVXmlGeneratorPolicyExchange generator(policy);
  writer.Generate(generator);
  outcome.rewritten = writer.SaveToString();
  return outcome;
}

Reader PartDataReader() {
  return {
      "part data",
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
        // The same text fills a UInt and a ULongLong. The table's 99999999999999999999 is too
        // large for both, as 64 unsigned bits end at 18446744073709551615.
        return R"(<Mapping><PersistentID Description="NUV PersistentTag" UInt=")" + number +
               R"("/><OriginalID Description="x" ULongLong=")" + number + R"("/></Mapping>)";
      },
      [](int levels) {
        return "<Mapping>" + Repeat(R"(<PersistentID Instance="i">)", levels) +
               Repeat("</PersistentID>", levels) + "</Mapping>";
      },
      R"(<Data><MiscData><Layers Count="2"><Layer LayerId="-1" Name="a"/><Layer LayerId="2147483647" Name="b"/></Layers></MiscData>)"
      R"(<PMIData AnnotationSetCount="-1"><AnnotationSet AnnotationViewCount="2147483647" CaptureCount="-5"><Capture Name="c"><LinkedElements Count="2147483647"><ID>missing</ID><ID/></LinkedElements></Capture></AnnotationSet></PMIData></Data>)",
      RunPartData};
}

// The last document declares 2147483647 parameters but holds two, with the Ordinality values -1
// and 2147483647.
Reader PolicyReader() {
  return {
      "policy exchange",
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
      RunPolicy};
}

TEST(HostileInputTest, PartDataReader) { ExpectEveryCaseAnswered(PartDataReader()); }
TEST(HostileInputTest, PolicyExchangeReader) { ExpectEveryCaseAnswered(PolicyReader()); }

// Parameters nested past the reader's depth limit refuse the whole policy: the
// caller's policy keeps only what it held.
TEST(HostileInputTest, PolicyNestedTooDeepIsRefusedWhole) {
  const Reader policy = PolicyReader();
  // The well-formed option stands first, so 0 items shows that what was read before the deep
  // option is dropped too. The table's own deep case leaves the item count unchecked.
  const Outcome outcome = policy.run(policy.document("", policy.entry + policy.deepEntry(300)));
  EXPECT_EQ(outcome.restored, VORN_NO_DATA);
  EXPECT_EQ(outcome.items, 0);
}

}  // namespace
