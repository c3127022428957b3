/*
 * Checks how the generator writes thread features, unclassified features and the lists of linked
 * elements. Each test fills an MfgData container, hands its pointer to MfgDocument, which
 * generates and parses the XML in its constructor, and then compares the result with expected
 * values. The container must therefore be complete before the MfgDocument is built. Most
 * comparisons use whole attribute or child lists, so an extra, missing or reordered entry fails
 * too. The fault tests also install a predicate that makes one chosen node fail, and check what
 * remains of the output.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/mfg/MfgTestSupport.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using namespace mfgtest;
using Op = NUVXmlFaultHook::Operation;

// Makes an identifier that can be recognised in the output by its number: Tag(7) is written as a
// PersistentID element with UInt="7".
VORNPersistentID Tag(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }

// Sets every thread value the tests expect in the output. The numbers all differ, for example
// depth 18 against support depth 20, so two values written in each other's place would be noticed.
VORNKvoMfgThreadData FullThread() {
  VORNKvoMfgThreadData thread;
  thread.SetThreadDiameter(12);
  thread.SetThreadDepth(18);
  thread.SetThreadPitch(1.75);
  thread.SetThreadOrientationType(kMfgThreadOrientationLeftHanded);
  thread.SetThreadBottomType(kMfgThreadBottomSupportUpToPlane);
  thread.SetSupportDepth(20);
  thread.SetSupportDiameter(10.25);
  thread.SetThreadDesignation(L"M12x1.75 LH");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemAmerican);
  return thread;
}

// Internal and external thread features are written alike, each in its own section.
TEST(MfgThreadFeatureTest, BothSectionsWriteTheFullThread) {
  // One row per section: which Add method to call, and the element and attribute names expected
  // for it. The count name serves twice, since the same attribute stands on MfgData and on the
  // section's container.
  struct Case {
    bool internal;
    const char* container;
    const char* item;
    const char* count;
  };
  const Case cases[] = {
      {true, "InternalThreadFeatures", "InternalThreadFeature", "InternalThreadFeatureCount"},
      {false, "ExternalThreadFeatures", "ExternalThreadFeature", "ExternalThreadFeatureCount"},
  };
  for (const Case& c : cases) {
    MfgData data;
    VORNKvoMfgFeatureThreadData feature;
    feature.SetFeatureName(L"Thread.1");
    feature.SetID(L"T1");
    feature.SetThreadData(FullThread());
    if (c.internal) {
      data->AddInternalThreadFeature(feature);
    } else {
      data->AddExternalThreadFeature(feature);
    }
    MfgDocument doc(data.get());
    ASSERT_TRUE(doc.parsed);
    EXPECT_EQ(doc.result, VORN_SUCCESS) << c.item;
    EXPECT_STREQ(doc.Main().attribute(c.count).value(), "1");
    EXPECT_STREQ(doc.At(c.container).attribute(c.count).value(), "1");
    const pugi::xml_node f = doc.At(std::string(c.container) + "/" + c.item);
    // HasPattern is written as "false" although no pattern was set, so a reader of the XML finds
    // the attribute either way.
    EXPECT_EQ(
        AttributesOf(f),
        (Attributes{{"FeatureName", "Thread.1"}, {"FeatureID", "T1"}, {"HasPattern", "false"}}))
        << c.item;
    EXPECT_EQ(ChildrenOf(f), (Names{"Thread", "LinkedElements"}));
    const pugi::xml_node t = f.child("Thread");
    // The values sit in child elements, one per value; Thread itself carries none of them.
    EXPECT_TRUE(AttributesOf(t).empty());
    EXPECT_EQ(ChildrenOf(t), (Names{"ThreadDiameter", "ThreadDepth", "ThreadPitch",
                                    "ThreadOrientation", "ThreadBottomType", "ThreadSupportDepth",
                                    "ThreadSupportDiameter", "ThreadDesignation"}));
    EXPECT_EQ(AttributesOf(t.child("ThreadDiameter")), (Attributes{{"Diameter", "12"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadDepth")), (Attributes{{"Depth", "18"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadPitch")), (Attributes{{"Pitch", "1.75"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadOrientation")),
              (Attributes{{"Orientation", "LeftHanded"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadBottomType")),
              (Attributes{{"Type", "SupportUpToPlane"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadSupportDepth")), (Attributes{{"Depth", "20"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadSupportDiameter")), (Attributes{{"Diameter", "10.25"}}));
    EXPECT_EQ(AttributesOf(t.child("ThreadDesignation")),
              (Attributes{{"Designation", "M12x1.75 LH"}, {"System", "American"}}));
    // The four counts are present even at zero, whereas the lists themselves appear only when they
    // have entries.
    EXPECT_EQ(AttributesOf(f.child("LinkedElements")),
              (Attributes{{"ThreadFeatureLateralLimitingLinkedElementsCount", "0"},
                          {"ThreadFeatureTopLimitingLinkedElementsCount", "0"},
                          {"ThreadFeatureBottomLimitingLinkedElementsCount", "0"},
                          {"FeatureLinkedElementsCount", "0"}}));
  }
}

TEST(MfgThreadFeatureTest, BottomTypeNamesAndALoneBottomType) {
  // Covers the named values 0 to 3 and one number beyond each end, 4 and -3, which must fall back
  // to "Unknown" rather than fail or drop the element.
  const std::pair<int, const char*> cases[] = {
      {0, "Unknown"},          {1, "Dimension"}, {2, "SupportDepth"},
      {3, "SupportUpToPlane"}, {4, "Unknown"},   {-3, "Unknown"},
  };
  for (const auto& [value, name] : cases) {
    MfgData data;
    VORNKvoMfgThreadData thread;
    thread.SetThreadBottomType(static_cast<VORNKvoMfgThreadBottomType>(value));
    VORNKvoMfgFeatureThreadData feature;
    feature.SetID(L"t");
    feature.SetThreadData(thread);
    data->AddInternalThreadFeature(feature);
    MfgDocument doc(data.get());
    const pugi::xml_node t = doc.At("InternalThreadFeatures/InternalThreadFeature/Thread");
    // A value that was set is written even if its name is "Unknown", as for 0, and the values that
    // were not set leave no elements behind.
    EXPECT_EQ(ChildrenOf(t), (Names{"ThreadBottomType"})) << value;
    EXPECT_EQ(AttributesOf(t.child("ThreadBottomType")), (Attributes{{"Type", name}})) << value;
  }
}

// SetThreadData is not called here. The Thread element must still be there, so its presence says
// nothing about whether thread values exist; that shows only in its children.
TEST(MfgThreadFeatureTest, ThreadWithoutValuesIsAnEmptyThreadElement) {
  MfgData data;
  VORNKvoMfgFeatureThreadData feature;
  feature.SetID(L"t");
  data->AddExternalThreadFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node t = doc.At("ExternalThreadFeatures/ExternalThreadFeature/Thread");
  ASSERT_TRUE(t);
  EXPECT_TRUE(ChildrenOf(t).empty());
  EXPECT_TRUE(AttributesOf(t).empty());
}

// Sets a pattern on purpose to show that it leaves no trace: neither a HasPattern attribute nor a
// pattern element appears, in contrast to the thread features above.
TEST(MfgUnclassifiedFeatureTest, HasIdentificationAndLinksOnly) {
  MfgData data;
  VORNKvoMfgFeatureUnclassifiedData feature;
  feature.SetFeatureName(L"Pocket");
  feature.SetID(L"U1");
  feature.SetPattern(kMfgPatternRectangular);  // not written for this kind
  feature.AddLinkedElement(Tag(7));
  data->AddUnclassifiedFeature(feature);
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  const pugi::xml_node f = doc.At("UnclassifiedFeatures/UnclassifiedFeature");
  EXPECT_EQ(AttributesOf(f), (Attributes{{"FeatureName", "Pocket"}, {"FeatureID", "U1"}}));
  EXPECT_EQ(ChildrenOf(f), (Names{"LinkedElements"}));
  const pugi::xml_node links = f.child("LinkedElements");
  // An unclassified feature has just the general list, so this is the only count, without the
  // lateral, top and bottom counts of a thread feature.
  EXPECT_EQ(AttributesOf(links), (Attributes{{"FeatureLinkedElementsCount", "1"}}));
  EXPECT_EQ(ChildrenOf(links), (Names{"FeatureLinkedElements"}));
  EXPECT_STREQ(doc.Main().attribute("UnclassifiedFeatureCount").value(), "1");
}

// Without a name and an ID the result is VORN_NO_DATA, but the feature element and its
// LinkedElements are still written. An ID alone is enough for success, as the links tests show.
TEST(MfgUnclassifiedFeatureTest, WithoutIdentificationReportsNoData) {
  MfgData data;
  data->AddUnclassifiedFeature(VORNKvoMfgFeatureUnclassifiedData());
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_NO_DATA);
  const pugi::xml_node f = doc.At("UnclassifiedFeatures/UnclassifiedFeature");
  EXPECT_TRUE(AttributesOf(f).empty());
  EXPECT_EQ(ChildrenOf(f), (Names{"LinkedElements"}));
}

// The count of a list stands both on LinkedElements and on the list's own element. With two
// lateral, no top, one bottom and one general link, LinkedElements shows 2, 0, 1 and 1, and the
// empty top list has a count but no element.
TEST(MfgLinksTest, EveryListOfAThreadFeatureIsCountedTwice) {
  MfgData data;
  VORNKvoMfgFeatureThreadData feature;
  feature.SetID(L"t");
  feature.AddLateralLimitingLinkedElement(Tag(1));
  feature.AddLateralLimitingLinkedElement(Tag(2));
  feature.AddBottomLimitingLinkedElement(Tag(3));
  feature.AddLinkedElement(Tag(4));
  data->AddInternalThreadFeature(feature);
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  const pugi::xml_node links =
      doc.At("InternalThreadFeatures/InternalThreadFeature/LinkedElements");
  EXPECT_EQ(AttributesOf(links),
            (Attributes{{"ThreadFeatureLateralLimitingLinkedElementsCount", "2"},
                        {"ThreadFeatureTopLimitingLinkedElementsCount", "0"},
                        {"ThreadFeatureBottomLimitingLinkedElementsCount", "1"},
                        {"FeatureLinkedElementsCount", "1"}}));
  EXPECT_EQ(ChildrenOf(links),
            (Names{"ThreadFeatureLateralLimitingLinkedElements",
                   "ThreadFeatureBottomLimitingLinkedElements", "FeatureLinkedElements"}));
  const pugi::xml_node lateral = links.child("ThreadFeatureLateralLimitingLinkedElements");
  EXPECT_EQ(AttributesOf(lateral),
            (Attributes{{"ThreadFeatureLateralLimitingLinkedElementsCount", "2"}}));
  // Each link gets an ID element of its own, in the order of the Add calls, so tag 1 comes first
  // and tag 2 is its next sibling.
  EXPECT_EQ(ChildrenOf(lateral), (Names{"ID", "ID"}));
  const pugi::xml_node first = lateral.child("ID");
  EXPECT_EQ(ChildrenOf(first), (Names{"PersistentID"}));
  EXPECT_EQ(AttributesOf(first.child("PersistentID")),
            (Attributes{{"Description", "NUV PersistentTag"}, {"UInt", "1"}}));
  EXPECT_STREQ(first.next_sibling("ID").child("PersistentID").attribute("UInt").value(), "2");
  EXPECT_STREQ(links.child("ThreadFeatureBottomLimitingLinkedElements")
                   .attribute("ThreadFeatureBottomLimitingLinkedElementsCount")
                   .value(),
               "1");
}

// Hole features name their lists differently from thread features: top limiting, then defining,
// then general. The sizes 1, 3 and 1 set the defining list apart from its neighbours.
TEST(MfgLinksTest, HoleFeatureListsComeInTheirOrder) {
  MfgData data;
  VORNKvoMfgFeatureCounterSinkHoleData feature;
  feature.SetID(L"k");
  feature.AddTopLimitingLinkedElement(Tag(10));
  feature.AddDefiningLinkedElement(Tag(11));
  feature.AddDefiningLinkedElement(Tag(12));
  feature.AddDefiningLinkedElement(Tag(13));
  feature.AddLinkedElement(Tag(14));
  data->AddCounterSinkHoleFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node links =
      doc.At("CounterSinkHoleFeatures/CounterSinkHoleFeature/LinkedElements");
  EXPECT_EQ(AttributesOf(links), (Attributes{{"HoleFeatureTopLimitingLinkedElementsCount", "1"},
                                             {"HoleFeatureDefiningLinkedElementsCount", "3"},
                                             {"FeatureLinkedElementsCount", "1"}}));
  EXPECT_EQ(ChildrenOf(links),
            (Names{"HoleFeatureTopLimitingLinkedElements", "HoleFeatureDefiningLinkedElements",
                   "FeatureLinkedElements"}));
  const pugi::xml_node defining = links.child("HoleFeatureDefiningLinkedElements");
  EXPECT_EQ(AttributesOf(defining), (Attributes{{"HoleFeatureDefiningLinkedElementsCount", "3"}}));
  // Joining the tags into one string checks number and order together: three links added as 11, 12
  // and 13 must give exactly "11 12 13 ", including the space after the last one.
  std::string tags;
  for (const pugi::xml_node id : defining.children("ID")) {
    tags += id.child("PersistentID").attribute("UInt").value();
    tags += ' ';
  }
  EXPECT_EQ(tags, "11 12 13 ");
}

TEST(MfgLinksTest, MappingDataAddsTheOriginalIdentifier) {
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping(new VORNKvoMappingDataImpl);
  // The original identifier comes first and the one used in the mfg data second; the generator
  // looks up the second to find the first.
  mapping->AddIdMapping(VORNPersistentID(new VORNPersistentIDSource("Src", L"Face.3")), Tag(21));
  MfgData data;
  VORNKvoMfgFeatureUnclassifiedData feature;
  feature.SetID(L"u");
  feature.AddLinkedElement(Tag(21));
  feature.AddLinkedElement(Tag(22));  // the mapping knows no original of this one
  data->AddUnclassifiedFeature(feature);

  MfgDocument with(data.get(), mapping.GetImpl());
  // The unmapped tag 22 does not spoil the result, so a gap in the mapping counts as normal input.
  EXPECT_EQ(with.result, VORN_SUCCESS);
  const pugi::xml_node mapped =
      with.At("UnclassifiedFeatures/UnclassifiedFeature/LinkedElements/FeatureLinkedElements/ID");
  EXPECT_EQ(ChildrenOf(mapped), (Names{"PersistentID", "OriginalID"}));
  EXPECT_EQ(AttributesOf(mapped.child("OriginalID")),
            (Attributes{{"Description", "Src"}, {"String", "Face.3"}}));
  // An original the mapping does not know is written as an empty original node.
  EXPECT_EQ(ChildrenOf(mapped.next_sibling("ID")), (Names{"PersistentID", "OriginalID"}));
  EXPECT_EQ(AttributesOf(mapped.next_sibling("ID").child("OriginalID")),
            (Attributes{{"Description", ""}, {"Undefined", ""}}));

  // The same data without a mapping has no OriginalID at all. That differs from a mapping without
  // a match, which leaves an OriginalID marked Undefined.
  MfgDocument without(data.get());
  const pugi::xml_node plain = without.At(
      "UnclassifiedFeatures/UnclassifiedFeature/LinkedElements/FeatureLinkedElements/ID");
  EXPECT_EQ(ChildrenOf(plain), (Names{"PersistentID"}));
}

// The top limiting list has one link, but its element cannot be added, so its count on
// LinkedElements falls to 0 and thus matches what was really written. The defining list after it
// is still written with its count of 1, while the overall result reports the failure.
TEST(MfgLinksFaultTest, FailedListShowsZeroOnLinkedElementsAndSparesTheOtherLists) {
  MfgData data;
  VORNKvoMfgFeatureSimpleHoleData feature;
  feature.SetID(L"s");
  feature.AddTopLimitingLinkedElement(Tag(1));
  feature.AddDefiningLinkedElement(Tag(2));
  data->AddSimpleHoleFeature(feature);
  // The predicate returns true for the operation that is to fail. The scope must exist before the
  // MfgDocument, because generation happens in that constructor.
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "HoleFeatureTopLimitingLinkedElements") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  const pugi::xml_node links = doc.At("SimpleHoleFeatures/SimpleHoleFeature/LinkedElements");
  EXPECT_EQ(AttributesOf(links), (Attributes{{"HoleFeatureTopLimitingLinkedElementsCount", "0"},
                                             {"HoleFeatureDefiningLinkedElementsCount", "1"},
                                             {"FeatureLinkedElementsCount", "0"}}));
  EXPECT_EQ(ChildrenOf(links), (Names{"HoleFeatureDefiningLinkedElements"}));
}

// Here the failure lies one level deeper than in the test before: the list and its ID elements
// exist and only the content of the first ID is lost. The count therefore stays at 2, agreeing
// with the number of ID elements.
TEST(MfgLinksFaultTest, FailedIdentifierNodeStillCountsItsEntry) {
  MfgData data;
  VORNKvoMfgFeatureUnclassifiedData feature;
  feature.SetID(L"u");
  feature.AddLinkedElement(Tag(1));
  feature.AddLinkedElement(Tag(2));
  data->AddUnclassifiedFeature(feature);
  int calls = 0;
  NUVXmlFaultScope fault([&calls](Op op, const char* name) {
    // The counter comes last so that short-circuiting advances it only for PersistentID nodes; the
    // first of them fails and the second goes through. Tested earlier, it would be used up by some
    // unrelated node.
    return op == Op::kAddNode && std::strcmp(name, "PersistentID") == 0 && calls++ == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  const pugi::xml_node list =
      doc.At("UnclassifiedFeatures/UnclassifiedFeature/LinkedElements/FeatureLinkedElements");
  EXPECT_EQ(ChildrenOf(list), (Names{"ID", "ID"}));
  // child returns the first ID, the one whose PersistentID failed; it stays in the list as an
  // empty element.
  EXPECT_TRUE(ChildrenOf(list.child("ID")).empty());
  EXPECT_STREQ(list.attribute("FeatureLinkedElementsCount").value(), "2");
}

// The thread data is complete, so the missing Thread element can come only from the injected
// fault. The links are written after it and must keep their count of 1, which shows that the
// generator carries on with the feature after a failed part.
TEST(MfgThreadFeatureFaultTest, FailedThreadElementLeavesTheLinks) {
  MfgData data;
  VORNKvoMfgFeatureThreadData feature;
  feature.SetID(L"t");
  feature.SetThreadData(FullThread());
  feature.AddTopLimitingLinkedElement(Tag(5));
  data->AddExternalThreadFeature(feature);
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "Thread") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  const pugi::xml_node f = doc.At("ExternalThreadFeatures/ExternalThreadFeature");
  EXPECT_EQ(ChildrenOf(f), (Names{"LinkedElements"}));
  EXPECT_STREQ(
      f.child("LinkedElements").attribute("ThreadFeatureTopLimitingLinkedElementsCount").value(),
      "1");
}

}  // namespace
