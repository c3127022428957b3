/*
 * Exercises the mapping from target identifiers to their originals in three places: written as XML
 * by NUVXmlGeneratorMapping, read back by NUVXmlRestoratorMapping, and held in the
 * VORNKvoMappingDataImpl container between them. Small factories build the identifiers,
 * MakeMapping fills a container with six pairs, and two helpers carry a container to text and a
 * text into a container. Fault scopes refuse chosen write calls to show how far a failure spreads.
 * Other tests feed the reader damaged or oversized documents, or drive the container alone with
 * many targets and with copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using kvoxml_test::Attributes;
using kvoxml_test::ChildNames;

VORNPersistentID Nuv(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }
VORNPersistentID Ruxo(unsigned long long tag) {
  return VORNPersistentID(new VORNPersistentIDRuxo(tag));
}
// The description is fixed to "Src", so two identifiers made here differ by their text and kind
// alone.
VORNPersistentID Source(const wchar_t* text, int kind = kPIDString) {
  return VORNPersistentID(new VORNPersistentIDSource("Src", text, kind));
}
// The name belongs to the outer level and the nested identifier lies inside it, so the outermost
// call gives the outermost element in the document.
VORNPersistentID Instance(const wchar_t* name, const VORNPersistentID& nested) {
  return VORNPersistentID(new VORNKvoPersistentIDInstanceName(name, nested));
}

// One pair of every identifier kind, in this order.
VORNKvoMappingDataImpl* MakeMapping() {
  // AddIdMapping takes the original first and the target second, while FindOriginalId searches by
  // the target. The document turns the order round again and writes the target in front.
  auto* mapping = new VORNKvoMappingDataImpl;
  // 3000000000 is above the largest signed 32-bit number, 2147483647, so this tag shows how the
  // sign bit is treated.
  mapping->AddIdMapping(Source(L"o1"), Nuv(3000000000u));
  // 5000000000 is above 4294967295 and does not fit into 32 bits at all, so a tag cut short on the
  // way would be noticed.
  mapping->AddIdMapping(Source(L"o2"), Ruxo(5000000000ull));
  mapping->AddIdMapping(Source(L"o3"), Source(L"t3", kPIDString));
  mapping->AddIdMapping(Source(L"o4"), Source(L"t4", kPIDStringSecondKind));
  mapping->AddIdMapping(Source(L"o5"), Instance(L"outer", Instance(L"inner", Nuv(7))));
  mapping->AddIdMapping(Source(L"o6"), VORNPersistentID());
  return mapping;
}

// The text is returned even when generation fails, and the result goes out through the optional
// pointer. The fault tests need both, as they look at what a failed run has still written.
std::string WriteMappingDocument(VORNKvoMappingDataImpl* mapping, VORNResult* result = nullptr) {
  NUVXmlDocWriter writer;
  writer.Initialize("Data", true);
  NUVXmlGeneratorMapping generator(mapping);
  const VORNResult r = writer.Generate(generator);
  if (result) *result = r;
  return writer.SaveToString();
}

// Only a text that cannot be loaded counts as a test failure here. The outcome of Restore goes
// back to the caller, because several tests expect it to be something other than success.
VORNResult ReadMapping(const std::string& text, VORNKvoMappingDataImpl& mapping) {
  NUVXmlDocReader reader;
  EXPECT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  NUVXmlRestoratorMapping restorator(mapping);
  return reader.Restore(restorator);
}

TEST(MappingTest, PartDataDocumentHoldsEveryIdentifierKindExactly) {
  kvoxml_test::TempDir dir;
  VORNKvoPartImportResult data;
  data.SetMappingDataImpl(MakeMapping());
  VORNKvoNuvXmlDocWriter writer;
  ASSERT_TRUE(writer.Generate(data).IsSuccess());
  // Save is given a folder and a bare name; the document is then found under that name with the
  // ending .xmlData.
  ASSERT_TRUE(writer.Save(VORNString::FromUtf8(dir.path().string()), L"part").IsSuccess());

  pugi::xml_document document;
  kvoxml_test::Parse(kvoxml_test::ReadFile(dir / "part.xmlData"), document);
  const pugi::xml_node root = document.document_element();
  EXPECT_STREQ(root.name(), "Data");
  EXPECT_EQ(ChildNames(root), "MappingData");
  const pugi::xml_node list = root.child("MappingData").child("MappingToOriginal");
  EXPECT_EQ(Attributes(list), "Count=6");
  EXPECT_EQ(ChildNames(list), "Mapping Mapping Mapping Mapping Mapping Mapping");

  // The 32-bit tag is written as a signed number: 3000000000 - 4294967296 = -1294967296. The
  // 64-bit tag keeps its plain decimal form. Both text kinds, o3 and o4, end up in the same String
  // attribute, so the document does not record which of the two it was.
  const char* expected[][2] = {
      {"Description=NUV PersistentTag UInt=-1294967296", "Description=Src String=o1"},
      {"Description=RUXO PersistentTag ULongLong=5000000000", "Description=Src String=o2"},
      {"Description=Src String=t3", "Description=Src String=o3"},
      {"Description=Src String=t4", "Description=Src String=o4"},
      {"Instance=outer", "Description=Src String=o5"},
  };
  // The loop moves on once per expected row, so after five rows this node stands on the sixth
  // pair, the one checked behind the loop.
  pugi::xml_node pair = list.child("Mapping");
  for (const auto& e : expected) {
    EXPECT_EQ(ChildNames(pair), "PersistentID OriginalID");
    EXPECT_EQ(Attributes(pair.child("PersistentID")), e[0]);
    EXPECT_EQ(Attributes(pair.child("OriginalID")), e[1]);
    pair = pair.next_sibling("Mapping");
  }
  // The pair whose target has kind 0 holds only the original.
  EXPECT_EQ(ChildNames(pair), "OriginalID");

  // An instance nested twice: three elements of the same name.
  const pugi::xml_node outer =
      list.child("Mapping").next_sibling().next_sibling().next_sibling().next_sibling().child(
          "PersistentID");
  // A level carries only its instance name; the description and the value stand on the innermost
  // element.
  const pugi::xml_node inner = outer.child("PersistentID");
  EXPECT_EQ(Attributes(inner), "Instance=inner");
  EXPECT_EQ(ChildNames(inner), "PersistentID");
  EXPECT_EQ(Attributes(inner.child("PersistentID")), "Description=NUV PersistentTag UInt=7");

  VORNKvoNuvXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(VORNString::FromUtf8(dir / "part.xmlData")).IsSuccess());
  VORNKvoPartImportResult back = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(reader.Restore(back).IsSuccess());
  const VORNKvoMappingDataImpl& restored = *back.GetMappingDataImpl();
  ASSERT_EQ(restored.GetCount(), 6);

  // The targets are listed in the order in which MakeMapping added them, as the iterator has to
  // return them in document order after the round trip.
  const VORNPersistentID targets[] = {Nuv(3000000000u), Ruxo(5000000000ull), Source(L"t3"),
                                      // Both text kinds come back as the first kind.
                                      Source(L"t4", kPIDString),
                                      Instance(L"outer", Instance(L"inner", Nuv(7))),
                                      VORNPersistentID()};
  const wchar_t* originals[] = {L"o1", L"o2", L"o3", L"o4", L"o5", L"o6"};
  VORNKvoPIDIter it = restored.GetMappingTargetIterator();
  // The iterator starts in front of the first target, so Next has to succeed before Current is
  // used. Each target is also looked up, which checks the restored index as well as the order. The
  // last one is an empty identifier, and it is a valid key that finds o6.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(it.Next());
    EXPECT_EQ(it.Current(), targets[i]) << i;
    VORNPersistentID original;
    ASSERT_TRUE(restored.FindOriginalId(targets[i], original)) << i;
    EXPECT_EQ(original, Source(originals[i])) << i;
  }
  EXPECT_FALSE(it.Next());
}

TEST(MappingTest, EmptyContainerWritesCountZeroAndNoContainerWritesNothing) {
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(WriteMappingDocument(new VORNKvoMappingDataImpl, &result), document);
  EXPECT_TRUE(result.IsSuccess());
  const pugi::xml_node list =
      document.child("Data").child("MappingData").child("MappingToOriginal");
  EXPECT_EQ(Attributes(list), "Count=0");
  EXPECT_EQ(ChildNames(list), "");

  // Generate is called directly and not through a document writer, so main refers to no element.
  // The answer is the generator's own for a null container, VORN_NO_DATA, while an empty container
  // above is a success with a count of 0.
  NUVXmlGeneratorMapping none(nullptr);
  MOLIDOMElement_var main;
  EXPECT_EQ(none.Generate(main), VORN_NO_DATA);
}

TEST(MappingTest, AFailedPairStopsItsOwnBranchOnly) {
  int mappings = 0;
  int descriptions = 0;
  // A hook that returns true makes the call fail. The counters rise only on matching calls, so
  // exactly the second Mapping element and the first Description attribute are refused. That first
  // Description belongs to the target of the first pair, since the target is written before the
  // original.
  NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation op, const char* name) {
    if (op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "Mapping") {
      return ++mappings == 2;
    }
    if (op == NUVXmlFaultHook::Operation::kAddNodeAttribute && std::string(name) == "Description") {
      return ++descriptions == 1;
    }
    return false;
  });
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(WriteMappingDocument(MakeMapping(), &result), document);
  EXPECT_TRUE(result.IsFailure());
  const pugi::xml_node list =
      document.child("Data").child("MappingData").child("MappingToOriginal");
  // The failed pair still counts; the pairs after it are written.
  EXPECT_EQ(Attributes(list), "Count=6");
  // Six pairs less the refused one leave five elements, although the count above still says 6.
  EXPECT_EQ(ChildNames(list), "Mapping Mapping Mapping Mapping Mapping");
  const pugi::xml_node first = list.child("Mapping");
  // Losing the description does not stop the value: UInt is still written on the same element, and
  // so is the original beside it.
  EXPECT_EQ(Attributes(first.child("PersistentID")), "UInt=-1294967296");
  EXPECT_EQ(Attributes(first.child("OriginalID")), "Description=Src String=o1");
  // The element after the first pair is now the third pair, with t3, because the second left
  // nothing behind.
  EXPECT_EQ(Attributes(first.next_sibling().child("PersistentID")), "Description=Src String=t3");
}

TEST(MappingTest, FailedListElementFoldsIntoTheResult) {
  // The operation is ignored, so a call of whatever kind fails if it carries this name.
  NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation, const char* name) {
    return std::string(name) == "MappingToOriginal";
  });
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(WriteMappingDocument(MakeMapping(), &result), document);
  EXPECT_TRUE(result.IsFailure());
  // The enclosing MappingData element was made before the failure and stays in the document,
  // without children.
  EXPECT_EQ(ChildNames(document.child("Data").child("MappingData")), "");
}

// One OriginalID element, with what the read of the whole document must report and the kind the
// original must have afterwards. Kind 0 stands for an original that could not be read.
struct PartFormCase {
  const char* element;
  bool ok;
  int kind;
};

TEST(MappingTest, PartFormReaderTestsTheValueAttributesInOrder) {
  // An attribute that is present but unreadable ends the search: ULongLong="12abc" fails although
  // a good String follows it. UInt is accepted under the description "NUV PersistentTag" and
  // refused under "Other". ULongLong takes the largest 64-bit number but no negative one. Part,
  // Class and Identifier need no description, but all three have to be there.
  const PartFormCase cases[] = {
      {R"(<OriginalID Description="NUV PersistentTag" UInt="-1"/>)", true, kPIDUInt},
      {R"(<OriginalID Description="Other" UInt="5"/>)", false, 0},
      {R"(<OriginalID Description="x" ULongLong="18446744073709551615"/>)", true, kPIDULongLong},
      {R"(<OriginalID Description="x" ULongLong="-5"/>)", false, 0},
      {R"(<OriginalID Description="x" ULongLong="12abc" String="s"/>)", false, 0},
      {R"(<OriginalID Description="x" String="s"/>)", true, kPIDString},
      {R"(<OriginalID Part="1" Class="2" Identifier="3"/>)", true, kPIDParasolid},
      {R"(<OriginalID Part="1" Class="2"/>)", false, 0},
      {R"(<OriginalID Description="x" Undefined=""/>)", false, 0},
      // Originals are read in the part form only.
      {R"(<OriginalID Instance="i"><OriginalID Description="x" String="s"/></OriginalID>)", false,
       0},
  };
  for (const auto& c : cases) {
    // The target is the same readable text in each case, so a failure can come only from the
    // original.
    const std::string text = std::string("<Data><MappingData><MappingToOriginal><Mapping>") +
                             R"(<PersistentID Description="x" String="t"/>)" + c.element +
                             "</Mapping></MappingToOriginal></MappingData></Data>";
    const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
    VORNKvoMappingDataImpl& mapping = *mappingHolder;
    const VORNResult result = ReadMapping(text, mapping);
    EXPECT_EQ(result.IsSuccess(), c.ok) << c.element;
    VORNPersistentID original;
    // The lookup must succeed even where the read failed: a bad original does not drop its pair,
    // it leaves the pair with an empty original.
    ASSERT_TRUE(
        mapping.FindOriginalId(VORNPersistentID(new VORNPersistentIDSource("x", L"t")), original))
        << c.element;
    EXPECT_EQ(original.GetPIDType(), c.kind) << c.element;
  }
  // The 32-bit tag written negative reads back as the same unsigned tag.
  const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
  VORNKvoMappingDataImpl& mapping = *mappingHolder;
  ReadMapping(R"(<Data><MappingData><MappingToOriginal><Mapping>
      <PersistentID Description="NUV PersistentTag" UInt="-1294967296"/>
      <OriginalID Description="x" String="o"/></Mapping></MappingToOriginal></MappingData></Data>)",
              mapping);
  VORNPersistentID original;
  EXPECT_TRUE(mapping.FindOriginalId(Nuv(3000000000u), original));
}

// The index over the targets must find every one of many, however their hashes
// fall: tags in a row, tags a power of two apart (the same low bits), texts; with
// and without a presize, with targets added again with a new original.
TEST(MappingTest, ManyTargetsKeepTheirFirstPlaceAndTheirLatestOriginal) {
  // The target function builds the identifier for a running number. The lambdas capture nothing,
  // so they convert to the plain function pointer. With numbers up to 5000 the largest 32-bit tag
  // is 5000 * 65536 = 327680000, so no tag wraps round and the targets stay distinct.
  struct Case {
    const char* name;
    VORNPersistentID (*target)(int);
    int presize;
  } cases[] = {
      {"tags in a row", [](int i) { return Nuv(static_cast<unsigned int>(i)); }, 0},
      {"tags 1024 apart", [](int i) { return Nuv(static_cast<unsigned int>(i) * 1024u); }, 0},
      {"tags 65536 apart", [](int i) { return Nuv(static_cast<unsigned int>(i) << 16); }, 100},
      {"long tags 2^32 apart", [](int i) { return Ruxo(static_cast<unsigned long long>(i) << 32); },
       5000},
      {"texts", [](int i) { return Source(std::to_wstring(i).c_str()); }, 3},
  };
  const int count = 5000;
  for (const auto& c : cases) {
    const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
    VORNKvoMappingDataImpl& mapping = *mappingHolder;
    // Presizes of 0, 3 and 100 are too small for 5000 targets and force the container to grow
    // while it is being filled; 5000 fits exactly.
    mapping.InitializeMappingData(c.presize);
    for (int i = 0; i < count; ++i)
      mapping.AddIdMapping(Nuv(static_cast<unsigned>(i)), c.target(i));
    // Every third target again, from the last: its place stays, its original changes.
    for (int i = count - 1; i >= 0; i -= 3) mapping.AddIdMapping(Source(L"again"), c.target(i));
    // 5000 first additions and 1667 repeated ones were made, yet the count is 5000: a known target
    // gets a new original and no second entry.
    EXPECT_EQ(mapping.GetCount(), count) << c.name;
    VORNKvoPIDIter it = mapping.GetMappingTargetIterator();
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(it.Next()) << c.name << " " << i;
      ASSERT_EQ(it.Current(), c.target(i)) << c.name << " " << i;
      VORNPersistentID original;
      ASSERT_TRUE(mapping.FindOriginalId(c.target(i), original)) << c.name << " " << i;
      // This repeats the choice made by the second loop. Counting down from 4999 in threes hits
      // 4999, 4996 and so on to 1, so target 1 has the new original while 0 and 2 keep their
      // first.
      const VORNPersistentID expected =
          (count - 1 - i) % 3 == 0 ? Source(L"again") : Nuv(static_cast<unsigned>(i));
      ASSERT_EQ(original, expected) << c.name << " " << i;
    }
    EXPECT_FALSE(it.Next()) << c.name;
    VORNPersistentID original;
    // The target for number 5000 was never added, so it has to be missed even with a full index.
    EXPECT_FALSE(mapping.FindOriginalId(c.target(count), original)) << c.name;
    EXPECT_EQ(original.GetPIDType(), kPIDUndefined) << c.name;
  }
}

// A copy finds every original by its own index, and what is added to it later
// stays out of the mapping it was copied from.
TEST(MappingTest, ACopyFindsAndGrowsOnItsOwn) {
  const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
  VORNKvoMappingDataImpl& mapping = *mappingHolder;
  for (unsigned i = 0; i < 100; ++i)
    mapping.AddIdMapping(Source(std::to_wstring(i).c_str()), Nuv(i));
  // The copy is made while the mapping holds 100 pairs; what follows changes the copy alone.
  const auto copyHolder = VORNMakeHeld<VORNKvoMappingDataImpl>(mapping);
  VORNKvoMappingDataImpl& copy = *copyHolder;
  // One addition brings a new target and the other changes the original of a known one, so the
  // count rises by one, to 101, and not by two.
  copy.AddIdMapping(Source(L"new"), Nuv(100));
  copy.AddIdMapping(Source(L"changed"), Nuv(7));
  const auto assignedHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
  *assignedHolder = copy;
  // The same checks run on the copied and on the assigned container, as construction and
  // assignment have to carry the index over separately.
  for (const VORNKvoMappingDataImpl* m : {&copy, &*assignedHolder}) {
    EXPECT_EQ(m->GetCount(), 101);
    VORNPersistentID original;
    ASSERT_TRUE(m->FindOriginalId(Nuv(42), original));
    EXPECT_EQ(original, Source(L"42"));
    ASSERT_TRUE(m->FindOriginalId(Nuv(7), original));
    EXPECT_EQ(original, Source(L"changed"));
    EXPECT_TRUE(m->FindOriginalId(Nuv(100), original));
  }
  EXPECT_EQ(mapping.GetCount(), 100);
  // Both changes are looked for in the source: target 100 must be unknown there, and target 7 must
  // still have its first original.
  VORNPersistentID original;
  EXPECT_FALSE(mapping.FindOriginalId(Nuv(100), original));
  ASSERT_TRUE(mapping.FindOriginalId(Nuv(7), original));
  EXPECT_EQ(original, Source(L"7"));
}

TEST(MappingTest, UnreadableTargetIsRegisteredEmpty) {
  const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
  VORNKvoMappingDataImpl& mapping = *mappingHolder;
  const VORNResult result = ReadMapping(R"(<Data><MappingData><MappingToOriginal Count="1">
      <Mapping><OriginalID Description="x" String="o"/></Mapping>
      </MappingToOriginal></MappingData></Data>)",
                                        mapping);
  // The missing target is reported, but the pair is not thrown away: it is registered under the
  // empty identifier, and its original was read normally.
  EXPECT_EQ(result, VORN_NO_DATA);
  VORNPersistentID original;
  ASSERT_TRUE(mapping.FindOriginalId(VORNPersistentID(), original));
  EXPECT_EQ(original.GetPIDType(), kPIDString);
}

TEST(MappingTest, CountPresizesWithinWhatTheDocumentHolds) {
  const char* pair = R"(<Mapping><PersistentID Description="x" String="t"/></Mapping>)";
  // The count is the attribute text as it is pasted into the start tag, so the first case has no
  // Count at all.
  struct Case {
    const char* count;
    int reserved;
  } cases[] = {{"", 2},
               {R"( Count="-1")", 2},
               {R"( Count="x")", 2},
               {R"( Count="40")", 2},
               {R"( Count="400000000")", 2}};
  for (const auto& c : cases) {
    const std::string text = std::string("<Data><MappingData><MappingToOriginal") + c.count + ">" +
                             pair + pair + "</MappingToOriginal></MappingData></Data>";
    const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
    VORNKvoMappingDataImpl& mapping = *mappingHolder;
    ReadMapping(text, mapping);
    // Each document holds two Mapping elements, and the reserve must be 2 for all five headers,
    // even for a Count of 400000000. The attribute therefore cannot make the reader reserve more
    // than the document can fill. The two pairs have the same target, so the reserve follows the
    // elements and not the distinct targets.
    EXPECT_EQ(mapping.GetReservedCount(), c.reserved) << c.count;
  }
}

TEST(MappingTest, DeeplyNestedInstancesStopAtTheDepthLimit) {
  std::string text = "<Data><MappingData><MappingToOriginal><Mapping>";
  // A walk that followed all these levels by recursion could exhaust the stack, so the depth is
  // set far higher than any sensible document.
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) text += R"(<PersistentID Instance="i">)";
  for (int i = 0; i < depth; ++i) text += "</PersistentID>";
  text +=
      R"(<OriginalID Description="x" String="o"/></Mapping></MappingToOriginal></MappingData></Data>)";
  const auto mappingHolder = VORNMakeHeld<VORNKvoMappingDataImpl>();
  VORNKvoMappingDataImpl& mapping = *mappingHolder;
  // Reaching the limit is reported as missing data, yet reading goes on and the pair is still
  // registered.
  EXPECT_EQ(ReadMapping(text, mapping), VORN_NO_DATA);
  EXPECT_EQ(mapping.GetCount(), 1);
}

}  // namespace
