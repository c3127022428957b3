/*
 * Builds hole features in memory, has them written as XML by NUVXmlGeneratorMfg and checks the
 * parsed document. The usual path is to fill a hole, set it in a feature, add the feature to
 * MfgData and construct an MfgDocument, which then holds the result and the parsed tree.
 * Attributes and child names are compared as whole ordered lists, so a wrong order or an extra
 * entry fails as well as a wrong value. Tests with a fault scope create it before the MfgDocument,
 * because the writing is over once that object exists.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "tests/mfg/MfgTestSupport.h"

#include <kvoxml/mfg/VORNKvoMfgStrings.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using namespace mfgtest;
using Op = NUVXmlFaultHook::Operation;

TEST(MfgVocabularyTest, EveryMemberHasItsDocumentText) {
  // The included table supplies the initialisers of this array, each a pair of a member and its
  // expected text.
  const std::pair<const char*, const char*> members[] = {
#include "tests/mfg/MfgStringsTable.inc"
  };
  // The loop below checks only what the table lists, so the fixed number is what reveals an entry
  // that has dropped out of it.
  EXPECT_EQ(std::size(members), 178u);
  for (const auto& [member, text] : members) EXPECT_STREQ(member, text);
}

TEST(MfgDocumentTest, MainElementIsMfgData) {
  // The name of the main element needs no data, so both pointers may be null.
  NUVXmlGeneratorMfg generator(nullptr, nullptr);
  EXPECT_EQ(generator.GetMainNodeName(), "MfgData");
}

TEST(MfgDocumentTest, WithoutDataNothingIsWrittenAndGenerateSucceeds) {
  // Null data is not an error. The main element is still made but stays bare, in contrast to an
  // empty data object, which writes all its sections with counts of 0.
  MfgDocument doc(nullptr);
  ASSERT_TRUE(doc.parsed);
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  ASSERT_TRUE(doc.Main());
  EXPECT_TRUE(AttributesOf(doc.Main()).empty());
  EXPECT_TRUE(ChildrenOf(doc.Main()).empty());
}

TEST(MfgDocumentTest, EmptyDataWritesNineCountedSectionsInOrder) {
  MfgData data;
  MfgDocument doc(data.get());
  ASSERT_TRUE(doc.parsed);
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  const Names containers = {
      "SimpleHoleFeatures",       "TaperHoleFeatures",       "CounterBoreHoleFeatures",
      "CounterDrillHoleFeatures", "CounterSinkHoleFeatures", "InternalThreadFeatures",
      "ExternalThreadFeatures",   "UnclassifiedFeatures",    "TechnologicalResults"};
  // The two lists run in parallel: the count at an index belongs to the container at the same
  // index, and the loop below relies on that.
  const Names counts = {
      "SimpleHoleFeatureCount",       "TaperHoleFeatureCount",       "CounterBoreHoleFeatureCount",
      "CounterDrillHoleFeatureCount", "CounterSinkHoleFeatureCount", "InternalThreadFeatureCount",
      "ExternalThreadFeatureCount",   "UnclassifiedFeatureCount",    "TechnologicalResultCount"};
  EXPECT_EQ(ChildrenOf(doc.Main()), containers);
  // The main element repeats all nine counts in section order, before anything is known to be in
  // the sections.
  Attributes onMain;
  for (const auto& c : counts) onMain.emplace_back(c, "0");
  EXPECT_EQ(AttributesOf(doc.Main()), onMain);
  for (std::size_t i = 0; i < containers.size(); ++i) {
    const pugi::xml_node container = doc.At(containers[i]);
    // A container carries its own count and no other attribute.
    EXPECT_EQ(AttributesOf(container), (Attributes{{counts[i], "0"}})) << containers[i];
    EXPECT_TRUE(ChildrenOf(container).empty()) << containers[i];
  }
}

TEST(MfgDocumentTest, SectionCountsStandOnTheContainerAndOnMfgData) {
  MfgData data;
  VORNKvoMfgFeatureSimpleHoleData simple;
  simple.SetID(L"s");
  // The same object is added three times under one identifier. The section does not merge equal
  // features, so three elements and a count of 3 are expected.
  data->AddSimpleHoleFeature(simple);
  data->AddSimpleHoleFeature(simple);
  data->AddSimpleHoleFeature(simple);
  VORNKvoMfgFeatureCounterSinkHoleData sink;
  sink.SetID(L"k");
  data->AddCounterSinkHoleFeature(sink);
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  EXPECT_STREQ(doc.Main().attribute("SimpleHoleFeatureCount").value(), "3");
  EXPECT_STREQ(doc.Main().attribute("CounterSinkHoleFeatureCount").value(), "1");
  // A section without features still shows its count.
  EXPECT_STREQ(doc.Main().attribute("TaperHoleFeatureCount").value(), "0");
  EXPECT_EQ(ChildrenOf(doc.At("SimpleHoleFeatures")),
            (Names{"SimpleHoleFeature", "SimpleHoleFeature", "SimpleHoleFeature"}));
  EXPECT_STREQ(doc.At("SimpleHoleFeatures").attribute("SimpleHoleFeatureCount").value(), "3");
  EXPECT_STREQ(doc.At("CounterSinkHoleFeatures").attribute("CounterSinkHoleFeatureCount").value(),
               "1");
}

// A simple hole with every basic value, an exit countersink and a thread.
VORNKvoMfgFeatureSimpleHoleData FullSimpleHole() {
  VORNKvoMfgSimpleHoleData hole;
  // The name holds a letter outside ASCII, so the test also covers the conversion from wide text
  // to UTF-8.
  hole.SetHoleName(L"H\u00f6le 1");
  hole.SetHolePrimaryDiameter(8.5);
  // The tolerances are signed distances from the diameter, so the lower one is negative and must
  // keep its sign in the document.
  hole.SetHolePrimaryDiameterMaxTolerance(0.1);
  hole.SetHolePrimaryDiameterMinTolerance(-0.05);
  hole.SetHolePrimaryDepth(20);
  hole.SetHolePrimaryDirection(0, 0, -1);
  hole.SetHoleCenterPosition(10, 20.25, 0);
  hole.SetHoleTipAngleDegrees(118);
  hole.SetHoleBottomExtentType(kMfgHoleBottomExtentBlind);
  // Here all six values of the exit countersink are set, because a value left unset would still
  // show up in the document as the largest double.
  VORNKvoMfgHoleExitCounterSinkInfo exit;
  exit.SetDiameter(12);
  exit.SetDiameterMaxTolerance(0.2);
  exit.SetDiameterMinTolerance(0);
  exit.SetTaperAngleDegrees(90);
  exit.SetTaperAngleDegreesMaxTolerance(1);
  exit.SetTaperAngleDegreesMinTolerance(-1);
  hole.SetHoleExitCounterSinkInformation(exit);
  VORNKvoMfgHoleThreadData thread;
  thread.SetThreadStandard(L"ISO 965");
  thread.SetThreadDiameter(10);
  thread.SetThreadDiameterMaxTolerance(0.02);
  thread.SetThreadDiameterMinTolerance(-0.03);
  thread.SetThreadDepth(15);
  thread.SetThreadPitch(1.5);
  thread.SetThreadOrientationType(kMfgThreadOrientationRightHanded);
  thread.SetThreadDesignation(L"M10x1.5");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  // SetThreaded is not called anywhere in this function. Setting thread data is enough to make the
  // hole count as threaded, which the test below sees as IsThreaded="true".
  hole.SetMfgHoleThreadData(thread);
  // The parts are put together from the inside out, and each is complete before it is handed on,
  // so the result does not depend on whether a setter copies its argument.
  VORNKvoMfgFeatureSimpleHoleData feature;
  feature.SetFeatureName(L"Hole.1");
  feature.SetID(L"F-17");
  feature.SetSimpleHoleData(hole);
  return feature;
}

TEST(MfgHoleFeatureTest, SimpleHoleIsWrittenCompletely) {
  MfgData data;
  data->AddSimpleHoleFeature(FullSimpleHole());
  MfgDocument doc(data.get());
  ASSERT_TRUE(doc.parsed);
  EXPECT_EQ(doc.result, VORN_SUCCESS);

  const pugi::xml_node feature = doc.At("SimpleHoleFeatures/SimpleHoleFeature");
  // No pattern was set, and HasPattern is written as false all the same.
  EXPECT_EQ(
      AttributesOf(feature),
      (Attributes{{"FeatureName", "Hole.1"}, {"FeatureID", "F-17"}, {"HasPattern", "false"}}));
  EXPECT_EQ(ChildrenOf(feature), (Names{"SimpleHole", "LinkedElements"}));

  const pugi::xml_node hole = feature.child("SimpleHole");
  // The letter U+00F6 becomes the two bytes C3 B6. The escape \xb6 ends by itself in front of the
  // l, which is not a hexadecimal digit; a following letter from a to f would be swallowed by it.
  EXPECT_EQ(AttributesOf(hole),
            (Attributes{{"HoleName", "H\xc3\xb6le 1"}, {"IsThreaded", "true"}}));
  // The order is fixed: primary values, centre, tip angle and bottom type first, then the exit
  // countersink, and the thread last.
  EXPECT_EQ(ChildrenOf(hole),
            (Names{"PrimaryDiameter", "PrimaryDepth", "PrimaryDirection", "HoleCenter", "TipAngle",
                   "BottomExtentType", "ExitCounterSinkDiameter", "ExitCounterSinkTaperAngle",
                   "HoleThread"}));
  EXPECT_EQ(AttributesOf(hole.child("PrimaryDiameter")),
            (Attributes{{"Diameter", "8.5"}, {"MaxTolerance", "0.1"}, {"MinTolerance", "-0.05"}}));
  // The whole list is compared, so this also states that the depth has no tolerance attributes.
  EXPECT_EQ(AttributesOf(hole.child("PrimaryDepth")), (Attributes{{"Depth", "20"}}));
  EXPECT_EQ(AttributesOf(hole.child("PrimaryDirection")),
            (Attributes{{"X", "0"}, {"Y", "0"}, {"Z", "-1"}}));
  EXPECT_EQ(AttributesOf(hole.child("HoleCenter")),
            (Attributes{{"X", "10"}, {"Y", "20.25"}, {"Z", "0"}}));
  // An angle names its unit on the element itself; a length does not.
  EXPECT_EQ(AttributesOf(hole.child("TipAngle")),
            (Attributes{{"Angle", "118"}, {"AngularUnits", "Degrees"}}));
  EXPECT_EQ(AttributesOf(hole.child("BottomExtentType")), (Attributes{{"Type", "Blind"}}));
  EXPECT_EQ(AttributesOf(hole.child("ExitCounterSinkDiameter")),
            (Attributes{{"Diameter", "12"}, {"MaxTolerance", "0.2"}, {"MinTolerance", "0"}}));
  EXPECT_EQ(AttributesOf(hole.child("ExitCounterSinkTaperAngle")),
            (Attributes{{"Angle", "90"},
                        {"AngularUnits", "Degrees"},
                        {"MaxTolerance", "1"},
                        {"MinTolerance", "-1"}}));

  const pugi::xml_node thread = hole.child("HoleThread");
  EXPECT_EQ(AttributesOf(thread), (Attributes{{"ThreadStandard", "ISO 965"}}));
  EXPECT_EQ(ChildrenOf(thread), (Names{"ThreadDiameter", "ThreadDepth", "ThreadPitch",
                                       "ThreadOrientation", "ThreadDesignation"}));
  // The thread diameter takes the same three attributes in the same order as the primary diameter
  // of the hole.
  EXPECT_EQ(AttributesOf(thread.child("ThreadDiameter")),
            (Attributes{{"Diameter", "10"}, {"MaxTolerance", "0.02"}, {"MinTolerance", "-0.03"}}));
  EXPECT_EQ(AttributesOf(thread.child("ThreadDepth")), (Attributes{{"Depth", "15"}}));
  EXPECT_EQ(AttributesOf(thread.child("ThreadPitch")), (Attributes{{"Pitch", "1.5"}}));
  EXPECT_EQ(AttributesOf(thread.child("ThreadOrientation")),
            (Attributes{{"Orientation", "RightHanded"}}));
  EXPECT_EQ(AttributesOf(thread.child("ThreadDesignation")),
            (Attributes{{"Designation", "M10x1.5"}, {"System", "Metric"}}));

  // The element for linked elements is written even when there are none, with its three counts at
  // 0 and no children.
  EXPECT_EQ(AttributesOf(feature.child("LinkedElements")),
            (Attributes{{"HoleFeatureTopLimitingLinkedElementsCount", "0"},
                        {"HoleFeatureDefiningLinkedElementsCount", "0"},
                        {"FeatureLinkedElementsCount", "0"}}));
  EXPECT_TRUE(ChildrenOf(feature.child("LinkedElements")).empty());
}

TEST(MfgHoleFeatureTest, UnreportedValuesAreLeftOut) {
  MfgData data;
  VORNKvoMfgFeatureSimpleHoleData feature;
  // The identifier is set because a feature with neither name nor identifier would change the
  // result of the document.
  feature.SetID(L"bare");
  data->AddSimpleHoleFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node hole = doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole");
  ASSERT_TRUE(hole);
  // IsThreaded is the one value that an unfilled hole still reports.
  EXPECT_EQ(AttributesOf(hole), (Attributes{{"IsThreaded", "false"}}));
  EXPECT_TRUE(ChildrenOf(hole).empty());
}

TEST(MfgHoleFeatureTest, ExitCounterSinkWithoutToleranceShowsTheLargestDouble) {
  MfgData data;
  VORNKvoMfgSimpleHoleData hole;
  VORNKvoMfgHoleExitCounterSinkInfo exit;
  // Only the diameter is set. Once exit countersink information is attached to a hole, all of its
  // values are written, and the unset ones appear as kLargest. The primary diameter behaves
  // differently: its missing tolerances are left out.
  exit.SetDiameter(6.5);
  hole.SetHoleExitCounterSinkInformation(exit);
  VORNKvoMfgFeatureSimpleHoleData feature;
  feature.SetID(L"x");
  feature.SetSimpleHoleData(hole);
  data->AddSimpleHoleFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node h = doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole");
  EXPECT_EQ(
      AttributesOf(h.child("ExitCounterSinkDiameter")),
      (Attributes{{"Diameter", "6.5"}, {"MaxTolerance", kLargest}, {"MinTolerance", kLargest}}));
  // The angle itself was not set either, and its element still appears, complete with the unit.
  EXPECT_EQ(AttributesOf(h.child("ExitCounterSinkTaperAngle")),
            (Attributes{{"Angle", kLargest},
                        {"AngularUnits", "Degrees"},
                        {"MaxTolerance", kLargest},
                        {"MinTolerance", kLargest}}));
}

TEST(MfgHoleFeatureTest, ToleranceAttributesFollowTheirGetters) {
  // The flags say which of the two tolerance setters is called, and expected is the full attribute
  // list that must result. The upper tolerance stands before the lower one when both are there.
  struct Case {
    bool max, min;
    Attributes expected;
  };
  const Case cases[] = {
      {false, false, {{"Diameter", "5"}}},
      {true, false, {{"Diameter", "5"}, {"MaxTolerance", "0.5"}}},
      {false, true, {{"Diameter", "5"}, {"MinTolerance", "-0.25"}}},
      {true, true, {{"Diameter", "5"}, {"MaxTolerance", "0.5"}, {"MinTolerance", "-0.25"}}},
  };
  for (const Case& c : cases) {
    // Fresh data in each round keeps the path below on the feature of this case; otherwise it
    // would find the first one added.
    MfgData data;
    VORNKvoMfgSimpleHoleData hole;
    hole.SetHolePrimaryDiameter(5);
    if (c.max) hole.SetHolePrimaryDiameterMaxTolerance(0.5);
    if (c.min) hole.SetHolePrimaryDiameterMinTolerance(-0.25);
    VORNKvoMfgFeatureSimpleHoleData feature;
    feature.SetID(L"t");
    feature.SetSimpleHoleData(hole);
    data->AddSimpleHoleFeature(feature);
    MfgDocument doc(data.get());
    EXPECT_EQ(
        AttributesOf(doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole/PrimaryDiameter")),
        c.expected)
        << c.max << c.min;
  }
}

TEST(MfgHoleFeatureTest, TolerancesWithoutTheirValueAreNotAsked) {
  MfgData data;
  VORNKvoMfgSimpleHoleData hole;
  // The two tolerances are set while the diameter itself is not. They depend on it, so the whole
  // element must be missing and not just its Diameter attribute.
  hole.SetHolePrimaryDiameterMaxTolerance(0.5);
  hole.SetHolePrimaryDiameterMinTolerance(0.5);
  VORNKvoMfgFeatureSimpleHoleData feature;
  feature.SetID(L"t");
  feature.SetSimpleHoleData(hole);
  data->AddSimpleHoleFeature(feature);
  MfgDocument doc(data.get());
  EXPECT_FALSE(doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole/PrimaryDiameter"));
}

// Each of the four other kinds with all its own values, under its own section.
TEST(MfgHoleFeatureTest, EachKindWritesItsOwnValuesAfterTheBasicData) {
  MfgData data;
  // This one object is used for the counterbore and the countersink hole. The taper and
  // counterdrill holes do not get it, and their child lists below accordingly have no exit
  // elements.
  VORNKvoMfgHoleExitCounterSinkInfo exit;
  exit.SetDiameter(9);
  exit.SetDiameterMaxTolerance(0.1);
  exit.SetDiameterMinTolerance(-0.1);
  exit.SetTaperAngleDegrees(82);
  exit.SetTaperAngleDegreesMaxTolerance(0.5);
  exit.SetTaperAngleDegreesMinTolerance(-0.5);
  {
    VORNKvoMfgTaperHoleData hole;
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToNext);
    hole.SetHoleTaperAngleDegrees(3.5);
    VORNKvoMfgFeatureTaperHoleData feature;
    feature.SetID(L"taper");
    feature.SetTaperHoleData(hole);
    data->AddTaperHoleFeature(feature);
  }
  {
    // Only the upper tolerance is set here, only the lower one on the counterdrill hole, and both
    // on the countersink hole, so the attribute lists differ between the kinds.
    VORNKvoMfgCounterBoreHoleData hole;
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToLast);
    hole.SetHoleCounterBoreDiameter(14);
    hole.SetHoleCounterBoreDiameterMaxTolerance(0.3);
    hole.SetHoleCounterBoreDepth(6);
    hole.SetHoleExitCounterSinkInformation(exit);
    VORNKvoMfgFeatureCounterBoreHoleData feature;
    feature.SetID(L"bore");
    feature.SetCounterBoreHoleData(hole);
    data->AddCounterBoreHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterDrillHoleData hole;
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToPlane);
    hole.SetHoleCounterDrillDiameter(11);
    hole.SetHoleCounterDrillDiameterMinTolerance(-0.2);
    hole.SetHoleCounterDrillDepth(4);
    hole.SetHoleCounterDrillSinkDiameter(13);
    hole.SetHoleCounterDrillTaperAngleDegrees(60);
    // The identifiers differ by kind, but the checks below find a feature by its section path and
    // not by its identifier.
    VORNKvoMfgFeatureCounterDrillHoleData feature;
    feature.SetID(L"drill");
    feature.SetCounterDrillHoleData(hole);
    data->AddCounterDrillHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterSinkHoleData hole;
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToSurface);
    hole.SetHoleCounterSinkDiameter(16);
    hole.SetHoleCounterSinkDiameterMaxTolerance(0.4);
    hole.SetHoleCounterSinkDiameterMinTolerance(-0.4);
    hole.SetHoleCounterSinkTaperAngleDegrees(90);
    hole.SetHoleExitCounterSinkInformation(exit);
    VORNKvoMfgFeatureCounterSinkHoleData feature;
    feature.SetID(L"sink");
    feature.SetCounterSinkHoleData(hole);
    data->AddCounterSinkHoleFeature(feature);
  }
  MfgDocument doc(data.get());
  ASSERT_TRUE(doc.parsed);
  EXPECT_EQ(doc.result, VORN_SUCCESS);

  // The path leads to the hole element inside its feature, and children is the complete ordered
  // list of what must stand in it.
  struct Expected {
    const char* path;
    Names children;
  };
  // The bottom type, which belongs to the basic data, comes first, the values of the kind follow,
  // and the exit countersink closes the list. The blocks below refer to these entries by index, 0
  // to 3, so their order must not change alone.
  const Expected kinds[] = {
      {"TaperHoleFeatures/TaperHoleFeature/TaperHole", {"BottomExtentType", "TaperAngle"}},
      {"CounterBoreHoleFeatures/CounterBoreHoleFeature/CounterBoreHole",
       {"BottomExtentType", "BoreDiameter", "BoreDepth", "ExitCounterSinkDiameter",
        "ExitCounterSinkTaperAngle"}},
      {"CounterDrillHoleFeatures/CounterDrillHoleFeature/CounterDrillHole",
       {"BottomExtentType", "DrillDiameter", "DrillDepth", "DrillSinkDiameter", "DrillTaperAngle"}},
      {"CounterSinkHoleFeatures/CounterSinkHoleFeature/CounterSinkHole",
       {"BottomExtentType", "SinkDiameter", "SinkTaperAngle", "ExitCounterSinkDiameter",
        "ExitCounterSinkTaperAngle"}},
  };
  for (const Expected& k : kinds) {
    const pugi::xml_node hole = doc.At(k.path);
    ASSERT_TRUE(hole) << k.path;
    EXPECT_EQ(ChildrenOf(hole), k.children) << k.path;
    // None of the four holes was given a thread, so IsThreaded is false and no HoleThread appears
    // in the lists above.
    EXPECT_EQ(AttributesOf(hole), (Attributes{{"IsThreaded", "false"}})) << k.path;
  }

  const pugi::xml_node taper = doc.At(kinds[0].path);
  // Each kind uses a different bottom type, so together with the blind simple hole all five named
  // values are written somewhere in these tests.
  EXPECT_STREQ(taper.child("BottomExtentType").attribute("Type").value(), "UpToNext");
  EXPECT_EQ(AttributesOf(taper.child("TaperAngle")),
            (Attributes{{"Angle", "3.5"}, {"AngularUnits", "Degrees"}}));

  const pugi::xml_node bore = doc.At(kinds[1].path);
  EXPECT_STREQ(bore.child("BottomExtentType").attribute("Type").value(), "UpToLast");
  EXPECT_EQ(AttributesOf(bore.child("BoreDiameter")),
            (Attributes{{"Diameter", "14"}, {"MaxTolerance", "0.3"}}));
  EXPECT_EQ(AttributesOf(bore.child("BoreDepth")), (Attributes{{"Depth", "6"}}));
  EXPECT_EQ(AttributesOf(bore.child("ExitCounterSinkDiameter")),
            (Attributes{{"Diameter", "9"}, {"MaxTolerance", "0.1"}, {"MinTolerance", "-0.1"}}));
  EXPECT_EQ(AttributesOf(bore.child("ExitCounterSinkTaperAngle")),
            (Attributes{{"Angle", "82"},
                        {"AngularUnits", "Degrees"},
                        {"MaxTolerance", "0.5"},
                        {"MinTolerance", "-0.5"}}));

  const pugi::xml_node drill = doc.At(kinds[2].path);
  EXPECT_STREQ(drill.child("BottomExtentType").attribute("Type").value(), "UpToPlane");
  EXPECT_EQ(AttributesOf(drill.child("DrillDiameter")),
            (Attributes{{"Diameter", "11"}, {"MinTolerance", "-0.2"}}));
  EXPECT_EQ(AttributesOf(drill.child("DrillDepth")), (Attributes{{"Depth", "4"}}));
  // The sink diameter stands next to a drill diameter that has a lower tolerance, and it must not
  // pick that tolerance up.
  EXPECT_EQ(AttributesOf(drill.child("DrillSinkDiameter")), (Attributes{{"Diameter", "13"}}));
  EXPECT_EQ(AttributesOf(drill.child("DrillTaperAngle")),
            (Attributes{{"Angle", "60"}, {"AngularUnits", "Degrees"}}));

  const pugi::xml_node sink = doc.At(kinds[3].path);
  EXPECT_STREQ(sink.child("BottomExtentType").attribute("Type").value(), "UpToSurface");
  EXPECT_EQ(AttributesOf(sink.child("SinkDiameter")),
            (Attributes{{"Diameter", "16"}, {"MaxTolerance", "0.4"}, {"MinTolerance", "-0.4"}}));
  EXPECT_EQ(AttributesOf(sink.child("SinkTaperAngle")),
            (Attributes{{"Angle", "90"}, {"AngularUnits", "Degrees"}}));
}

TEST(MfgHoleFeatureTest, CounterDrillSinkDiameterNeverCarriesTolerances) {
  MfgData data;
  VORNKvoMfgCounterDrillHoleData hole;
  // The tolerances set next belong to the drill diameter, which has no value here. They must
  // neither create a DrillDiameter element nor move over to the sink diameter.
  hole.SetHoleCounterDrillSinkDiameter(13);
  hole.SetHoleCounterDrillDiameterMaxTolerance(0.5);
  hole.SetHoleCounterDrillDiameterMinTolerance(-0.5);
  VORNKvoMfgFeatureCounterDrillHoleData feature;
  feature.SetID(L"d");
  feature.SetCounterDrillHoleData(hole);
  data->AddCounterDrillHoleFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node h =
      doc.At("CounterDrillHoleFeatures/CounterDrillHoleFeature/CounterDrillHole");
  // With the drill diameter unset, the sink diameter is the only child left.
  EXPECT_EQ(ChildrenOf(h), (Names{"DrillSinkDiameter"}));
  EXPECT_EQ(AttributesOf(h.child("DrillSinkDiameter")), (Attributes{{"Diameter", "13"}}));
}

TEST(MfgHoleFeatureTest, ThreadedHoleWithoutThreadValuesHasAnEmptyHoleThread) {
  MfgData data;
  VORNKvoMfgTaperHoleData hole;
  // The flag is set by hand and no thread data is given. The hole then gets a HoleThread element
  // that is completely empty, so a reader can still see that it is threaded.
  hole.SetThreaded(true);
  VORNKvoMfgFeatureTaperHoleData feature;
  feature.SetID(L"t");
  feature.SetTaperHoleData(hole);
  data->AddTaperHoleFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node h = doc.At("TaperHoleFeatures/TaperHoleFeature/TaperHole");
  EXPECT_EQ(AttributesOf(h), (Attributes{{"IsThreaded", "true"}}));
  EXPECT_EQ(ChildrenOf(h), (Names{"HoleThread"}));
  EXPECT_TRUE(AttributesOf(h.child("HoleThread")).empty());
  EXPECT_TRUE(ChildrenOf(h.child("HoleThread")).empty());
}

TEST(MfgHoleFeatureTest, ThreadDesignationTakesTextOrSystemAlone) {
  struct Case {
    bool text, system;
    Attributes expected;  // empty: no element
  };
  // Either part alone is enough for the element, and the other is then filled in: a missing system
  // reads "Unknown" and a missing text is an empty Designation. Only when both are missing is
  // there no element.
  const Case cases[] = {
      {true, false, {{"Designation", "G 1/4"}, {"System", "Unknown"}}},
      {false, true, {{"Designation", ""}, {"System", "British"}}},
      {true, true, {{"Designation", "G 1/4"}, {"System", "British"}}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    MfgData data;
    VORNKvoMfgHoleThreadData thread;
    if (c.text) thread.SetThreadDesignation(L"G 1/4");
    if (c.system) thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemBritish);
    VORNKvoMfgSimpleHoleData hole;
    // Thread data is set in all four cases, even when it is empty, so HoleThread exists and only
    // the designation inside it varies.
    hole.SetMfgHoleThreadData(thread);
    VORNKvoMfgFeatureSimpleHoleData feature;
    feature.SetID(L"g");
    feature.SetSimpleHoleData(hole);
    data->AddSimpleHoleFeature(feature);
    MfgDocument doc(data.get());
    const pugi::xml_node designation =
        doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole/HoleThread/ThreadDesignation");
    EXPECT_EQ(AttributesOf(designation), c.expected) << c.text << c.system;
    // An absent element also gives an empty attribute list, so the comparison above could not tell
    // it from an element without attributes. This check on the node itself does.
    EXPECT_EQ(bool(designation), !c.expected.empty());
  }
}

TEST(MfgHoleFeatureTest, EnumerationNamesFallBackToUnknown) {
  // A single number is cast to three different enumerations, and the three texts are what each of
  // them must make of it.
  struct Case {
    int value;
    const char* extent;
    const char* orientation;
    const char* system;
  };
  // The named ranges differ in length: 1 to 5 for the bottom type, 1 to 2 for the orientation and
  // 1 to 3 for the designation system. So 3 gives "UpToPlane" and "British" but already "Unknown"
  // for the orientation. The values 0, 6, -1 and 99 lie outside all three.
  const Case cases[] = {
      {0, "Unknown", "Unknown", "Unknown"},      {1, "Blind", "RightHanded", "Metric"},
      {2, "UpToLast", "LeftHanded", "American"}, {3, "UpToPlane", "Unknown", "British"},
      {4, "UpToSurface", "Unknown", "Unknown"},  {5, "UpToNext", "Unknown", "Unknown"},
      {6, "Unknown", "Unknown", "Unknown"},      {-1, "Unknown", "Unknown", "Unknown"},
      {99, "Unknown", "Unknown", "Unknown"},
  };
  for (const Case& c : cases) {
    MfgData data;
    VORNKvoMfgHoleThreadData thread;
    thread.SetThreadOrientationType(static_cast<VORNKvoMfgThreadOrientationType>(c.value));
    thread.SetThreadDesignationSystem(static_cast<VORNKvoMfgThreadDesignationSystem>(c.value));
    VORNKvoMfgSimpleHoleData hole;
    hole.SetHoleBottomExtentType(static_cast<VORNKvoMfgHoleBottomExtentType>(c.value));
    hole.SetMfgHoleThreadData(thread);
    VORNKvoMfgFeatureSimpleHoleData feature;
    feature.SetID(L"e");
    feature.SetSimpleHoleData(hole);
    data->AddSimpleHoleFeature(feature);
    MfgDocument doc(data.get());
    const pugi::xml_node h = doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole");
    // A missing element or attribute reads as an empty text in pugixml, so finding "Unknown"
    // proves that it was written. A value that was set but has no name is thus not treated as
    // unset.
    EXPECT_STREQ(h.child("BottomExtentType").attribute("Type").value(), c.extent) << c.value;
    EXPECT_STREQ(h.child("HoleThread").child("ThreadOrientation").attribute("Orientation").value(),
                 c.orientation)
        << c.value;
    EXPECT_STREQ(h.child("HoleThread").child("ThreadDesignation").attribute("System").value(),
                 c.system)
        << c.value;
  }
}

TEST(MfgHoleFeatureTest, IdentificationDecidesTheFeatureResult) {
  // The flags decide which of name and identifier the feature gets. Expected lists its attributes,
  // and result is what the whole document must report.
  struct Case {
    bool name, id;
    Attributes expected;
    VORNResult result;
  };
  // One of the two is enough for success. With neither, the outcome is VORN_NO_DATA, although
  // HasPattern is still written.
  const Case cases[] = {
      {true,
       true,
       {{"FeatureName", "N"}, {"FeatureID", "I"}, {"HasPattern", "false"}},
       VORN_SUCCESS},
      {false, true, {{"FeatureID", "I"}, {"HasPattern", "false"}}, VORN_SUCCESS},
      {true, false, {{"FeatureName", "N"}, {"HasPattern", "false"}}, VORN_SUCCESS},
      {false, false, {{"HasPattern", "false"}}, VORN_NO_DATA},
  };
  for (const Case& c : cases) {
    MfgData data;
    VORNKvoMfgFeatureCounterBoreHoleData feature;
    if (c.name) feature.SetFeatureName(L"N");
    if (c.id) feature.SetID(L"I");
    data->AddCounterBoreHoleFeature(feature);
    MfgDocument doc(data.get());
    // The outcome of this single feature has to reach the result of the document, through the
    // section that holds it.
    EXPECT_EQ(doc.result, c.result) << c.name << c.id;
    const pugi::xml_node f = doc.At("CounterBoreHoleFeatures/CounterBoreHoleFeature");
    EXPECT_EQ(AttributesOf(f), c.expected) << c.name << c.id;
    // An unidentified feature is still written completely.
    EXPECT_EQ(ChildrenOf(f), (Names{"CounterBoreHole", "LinkedElements"}));
    // Even the feature without name and identifier is counted.
    EXPECT_STREQ(doc.Main().attribute("CounterBoreHoleFeatureCount").value(), "1");
  }
}

TEST(MfgHoleFeatureFaultTest, FailedContainerShowsZeroOnMfgDataAndSparesTheOthers) {
  MfgData data;
  VORNKvoMfgFeatureTaperHoleData taper;
  taper.SetID(L"t");
  data->AddTaperHoleFeature(taper);
  data->AddTaperHoleFeature(taper);
  VORNKvoMfgFeatureCounterBoreHoleData bore;
  bore.SetID(L"b");
  data->AddCounterBoreHoleFeature(bore);
  // The operation is tested along with the name, so only the creation of this element fails, and
  // attributes are untouched.
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "TaperHoleFeatures") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  EXPECT_FALSE(doc.At("TaperHoleFeatures"));
  // Two taper holes were added, yet the count is 0: it follows what the section could write and
  // not what the data holds. The counterbore section comes later in the order and must be
  // complete, which shows that writing went on after the failure.
  EXPECT_STREQ(doc.Main().attribute("TaperHoleFeatureCount").value(), "0");
  EXPECT_STREQ(doc.Main().attribute("CounterBoreHoleFeatureCount").value(), "1");
  EXPECT_TRUE(doc.At("CounterBoreHoleFeatures/CounterBoreHoleFeature/CounterBoreHole"));
}

TEST(MfgHoleFeatureFaultTest, FailedFeatureIsStillCountedAndItsSiblingsWritten) {
  MfgData data;
  VORNKvoMfgFeatureSimpleHoleData first;
  first.SetID(L"fails");
  data->AddSimpleHoleFeature(first);
  VORNKvoMfgFeatureSimpleHoleData second;
  second.SetID(L"ok");
  data->AddSimpleHoleFeature(second);
  // Only the first feature element is refused.
  int calls = 0;
  // The counter stands last in the condition and is reached only when operation and name match, so
  // other calls do not use it up. The first match sees 0 and is refused, the second sees 1 and
  // passes.
  NUVXmlFaultScope fault([&calls](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "SimpleHoleFeature") == 0 && calls++ == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  const pugi::xml_node container = doc.At("SimpleHoleFeatures");
  EXPECT_EQ(ChildrenOf(container), (Names{"SimpleHoleFeature"}));
  EXPECT_STREQ(container.child("SimpleHoleFeature").attribute("FeatureID").value(), "ok");
  // Here the count stays at 2 with only one element present. A lost feature is still counted,
  // unlike a lost container, which brings the count on the main element down to 0.
  EXPECT_STREQ(container.attribute("SimpleHoleFeatureCount").value(), "2");
  EXPECT_STREQ(doc.Main().attribute("SimpleHoleFeatureCount").value(), "2");
}

TEST(MfgHoleFeatureFaultTest, FailedNameIsReportedEvenWhenTheIdentifierIsWritten) {
  MfgData data;
  VORNKvoMfgFeatureSimpleHoleData feature;
  feature.SetFeatureName(L"N");
  feature.SetID(L"I");
  data->AddSimpleHoleFeature(feature);
  // The identifier alone would make the feature a success, as the test of the identification cases
  // shows. The refused name must be reported nevertheless, so a write failure is not hidden by the
  // other attribute.
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNodeAttribute && std::strcmp(name, "FeatureName") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  // The attributes after the refused one are still written.
  EXPECT_EQ(AttributesOf(doc.At("SimpleHoleFeatures/SimpleHoleFeature")),
            (Attributes{{"FeatureID", "I"}, {"HasPattern", "false"}}));
}

TEST(MfgHoleFeatureFaultTest, FailedHoleThreadStopsOnlyItsOwnBranch) {
  MfgData data;
  data->AddSimpleHoleFeature(FullSimpleHole());
  // The thread is the last child of the hole, so the elements before it are in place already when
  // this call fails.
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "HoleThread") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_TRUE(doc.result.IsFailure());
  const pugi::xml_node hole = doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole");
  EXPECT_FALSE(hole.child("HoleThread"));
  // The hole still says that it is threaded, although the element with the thread values is
  // missing.
  EXPECT_STREQ(hole.attribute("IsThreaded").value(), "true");
  EXPECT_TRUE(hole.child("ExitCounterSinkTaperAngle"));
  // The linked elements are written after the hole, so their presence shows that the feature was
  // carried on past the failure.
  EXPECT_TRUE(doc.At("SimpleHoleFeatures/SimpleHoleFeature/LinkedElements"));
}

TEST(MfgValueWriterTest, PlaneAndTwoDimensionalCoordinate) {
  // The value writers are called directly on the root of a writer's document, without a Generate
  // run, so the generator works with null pointers here.
  NUVXmlDocWriter writer;
  writer.Initialize("MfgDocument", false);
  NUVXmlGeneratorMfg generator(nullptr, nullptr);
  const MOLIDOMElement_var root = writer.GetRootElement();
  const double uv[2] = {0.5, -2};
  const double origin[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  EXPECT_EQ(generator.AddCoord2D(root, "Point", uv), VORN_SUCCESS);
  EXPECT_EQ(generator.AddPlane(root, "ViewPlane", origin, u, v), VORN_SUCCESS);
  // The last argument chooses the unit: false gives "Radians", while the hole angles in the other
  // tests are in degrees.
  EXPECT_EQ(generator.AddAngle(root, "Turn", 1.25, false), VORN_SUCCESS);
  // Null coordinates are refused with an error code, and the child list below shows that no empty
  // element is left behind for them.
  EXPECT_EQ(generator.AddCoord3D(root, "Nowhere", nullptr), VORN_NULL_ARGUMENT);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(writer.SaveToString().c_str()));
  const pugi::xml_node r = doc.child("MfgDocument");
  EXPECT_EQ(ChildrenOf(r), (Names{"Point", "ViewPlane", "Turn"}));
  // A point in two dimensions names its attributes U and V, while the parts of a plane use X, Y
  // and Z.
  EXPECT_EQ(AttributesOf(r.child("Point")), (Attributes{{"U", "0.5"}, {"V", "-2"}}));
  // A plane becomes one element with three children, in the order of the arguments: origin, then
  // the two directions.
  EXPECT_EQ(ChildrenOf(r.child("ViewPlane")), (Names{"Origin", "UVector", "VVector"}));
  EXPECT_EQ(AttributesOf(r.child("ViewPlane").child("Origin")),
            (Attributes{{"X", "1"}, {"Y", "2"}, {"Z", "3"}}));
  EXPECT_EQ(AttributesOf(r.child("ViewPlane").child("VVector")),
            (Attributes{{"X", "0"}, {"Y", "1"}, {"Z", "0"}}));
  EXPECT_EQ(AttributesOf(r.child("Turn")),
            (Attributes{{"Angle", "1.25"}, {"AngularUnits", "Radians"}}));
}

TEST(MfgDocumentTest, NumbersUseAPointUnderACommaLocale) {
  // A null locale only asks for the current name. The answer is copied into a string because the
  // next setlocale call may overwrite the buffer it points to.
  const std::string host = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale changes nothing, so the skip leaves the process as it was.
  if (!std::setlocale(LC_NUMERIC, "de_DE.utf8")) GTEST_SKIP() << "no comma locale installed";
  MfgData data;
  data->AddSimpleHoleFeature(FullSimpleHole());
  MfgDocument doc(data.get());
  // Writing must not leave the process in another locale, so the comma locale has to be still in
  // force after the document is made.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.utf8");
  // The locale belongs to the whole process, so it is put back before the last check and later
  // tests do not inherit the comma.
  std::setlocale(LC_NUMERIC, host.c_str());
  // Under the comma locale a plain printf would give "8,5" for this diameter; the document has to
  // contain "8.5".
  EXPECT_STREQ(doc.At("SimpleHoleFeatures/SimpleHoleFeature/SimpleHole/PrimaryDiameter")
                   .attribute("Diameter")
                   .value(),
               "8.5");
}

}  // namespace
