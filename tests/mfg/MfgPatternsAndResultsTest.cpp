/*
 * Checks the XML written for manufacturing features that carry a pattern, and for technological
 * results. Each test fills data objects, adds them to an MfgData, builds an MfgDocument from it,
 * then compares the result code, attributes and child names with the expected ones. The
 * comparisons mostly take a node's whole attribute set or child list, so an extra entry fails a
 * test just as a missing one does. The fault tests make one kind of node creation fail; their
 * fault scope has to exist before the document is built, because the result is already there when
 * construction ends. Some of those failures must show in the result and others must not, and the
 * tests pin down which.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/mfg/MfgTestSupport.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using namespace mfgtest;
using Op = NUVXmlFaultHook::Operation;

// The number can be read back from the output: Tag(32) ends up as UInt "32" on a PersistentID
// element in the link test.
VORNPersistentID Tag(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }

// Serves both the rectangular and the circular index types, which share these two setters. The
// same pair comes out under different names: (2, 1) is FirstDirectionIndex 2 and
// SecondDirectionIndex 1 for a rectangular pattern, while (3, 0) is AxialIndex 3 and RadialIndex 0
// for a circular one. The original flag comes out as IsBaseInstance.
template <typename Instance>
Instance Indexed(int first, int second, bool original = false) {
  Instance instance;
  instance.SetInstanceIndex(first, second);
  instance.SetOriginalInstance(original);
  return instance;
}

// Writes one simple hole feature carrying the given pattern settings.
template <typename Setup>
std::unique_ptr<MfgDocument> WriteFeature(MfgData& data, Setup setup) {
  VORNKvoMfgFeatureSimpleHoleData feature;
  // Set before the callback runs, so a feature has FeatureID "p" unless the callback replaces it.
  feature.SetID(L"p");
  setup(feature);
  data->AddSimpleHoleFeature(feature);
  // The document is built here, so a fault scope must already be in place when this helper is
  // called. The data belongs to the caller, who keeps it next to the returned document.
  return std::make_unique<MfgDocument>(data.get());
}

// The pattern type alone drives three things: the HasPattern flag, the PatternType name and the
// pattern element. No pattern data is set in any row, yet types 2, 3 and 4 still get their
// element.
TEST(MfgPatternTest, PatternTypeDecidesFlagNameAndElement) {
  struct Case {
    // False means SetPattern is not called at all. This separates a type that was never given from
    // a type explicitly set to 0: the first yields HasPattern "false", the second "true" with
    // PatternType "Unknown".
    bool reported;
    int type;
    Attributes attributes;
    Names children;
  };
  // Type 1 reads as no pattern even though it was reported. Types 0 and 7 count as a pattern of
  // unknown kind, so they get a name but no pattern element.
  const Case cases[] = {
      {false, 0, {{"FeatureID", "p"}, {"HasPattern", "false"}}, {"SimpleHole", "LinkedElements"}},
      {true, 1, {{"FeatureID", "p"}, {"HasPattern", "false"}}, {"SimpleHole", "LinkedElements"}},
      {true,
       2,
       {{"FeatureID", "p"}, {"HasPattern", "true"}, {"PatternType", "Rectangular"}},
       {"SimpleHole", "RectangularPattern", "LinkedElements"}},
      {true,
       3,
       {{"FeatureID", "p"}, {"HasPattern", "true"}, {"PatternType", "Circular"}},
       {"SimpleHole", "CircularPattern", "LinkedElements"}},
      {true,
       4,
       {{"FeatureID", "p"}, {"HasPattern", "true"}, {"PatternType", "UserDefined"}},
       {"SimpleHole", "UserDefinedPattern", "LinkedElements"}},
      {true,
       7,
       {{"FeatureID", "p"}, {"HasPattern", "true"}, {"PatternType", "Unknown"}},
       {"SimpleHole", "LinkedElements"}},
      {true,
       0,
       {{"FeatureID", "p"}, {"HasPattern", "true"}, {"PatternType", "Unknown"}},
       {"SimpleHole", "LinkedElements"}},
  };
  for (const Case& c : cases) {
    MfgData data;
    std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
      // The cast passes the raw number through, which lets the table include a value such as 7
      // that has no pattern element of its own.
      if (c.reported) f.SetPattern(static_cast<VORNKvoMfgPatternType>(c.type));
    }));
    // An unknown type is not an error: the document still succeeds.
    EXPECT_EQ(doc->result, VORN_SUCCESS) << c.type;
    const pugi::xml_node f = doc->At("SimpleHoleFeatures/SimpleHoleFeature");
    // The failure message prints flag and type side by side, so "10" is a reported type 0 and "00"
    // an unreported one.
    EXPECT_EQ(AttributesOf(f), c.attributes) << c.reported << c.type;
    EXPECT_EQ(ChildrenOf(f), c.children) << c.reported << c.type;
  }
}

// Fills nearly every part of a rectangular pattern and follows each one to its element, from
// layout through counts and spacing to the single instances.
TEST(MfgPatternTest, RectangularPatternIsWrittenCompletely) {
  using Instance = VORNKvoMfgPatternRectangularInstanceIndexData;
  VORNKvoMfgPatternRectangularData pattern;
  pattern.SetPatternName(L"Grid");
  pattern.SetAnchorPoint(1, 2, 3);
  const double first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  pattern.SetAlignmentParameters(first, second);
  pattern.SetInstanceCount(3, 2);
  pattern.SetInstanceSpacing(15, 12.5);
  // The base instance is set separately from the instance list. Only this object gets a top
  // limiting element; the (0, 0) entry added to the list below is a different object without one.
  Instance base = Indexed<Instance>(0, 0, true);
  base.AddTopLimitingLinkedElement(Tag(9));
  pattern.SetOriginalInstanceIndex(base);
  pattern.AddInstance(Indexed<Instance>(0, 0, true));
  pattern.AddInstance(Indexed<Instance>(1, 0));
  pattern.AddInstance(Indexed<Instance>(2, 1));
  pattern.AddVisibleSimplifiedInstance(Indexed<Instance>(2, 1));
  MfgData data;
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternRectangular);
    f.SetRectangularPatternData(pattern);
  }));
  // Stops here if the output can't be parsed, since the node lookups below would then only report
  // follow-up failures.
  ASSERT_TRUE(doc->parsed);
  EXPECT_EQ(doc->result, VORN_SUCCESS);

  const pugi::xml_node p = doc->At("SimpleHoleFeatures/SimpleHoleFeature/RectangularPattern");
  EXPECT_EQ(AttributesOf(p), (Attributes{{"PatternName", "Grid"}}));
  EXPECT_EQ(ChildrenOf(p), (Names{"RectangularLayout", "RectangularPatternInstances"}));
  const pugi::xml_node layout = p.child("RectangularLayout");
  // The circular layout has a FixedRotationOrientation attribute; the rectangular one has none.
  EXPECT_TRUE(AttributesOf(layout).empty());
  EXPECT_EQ(ChildrenOf(layout), (Names{"AnchorPoint", "FirstDirection", "SecondDirection"}));
  EXPECT_EQ(AttributesOf(layout.child("AnchorPoint")),
            (Attributes{{"X", "1"}, {"Y", "2"}, {"Z", "3"}}));
  EXPECT_EQ(AttributesOf(layout.child("SecondDirection")),
            (Attributes{{"X", "0"}, {"Y", "1"}, {"Z", "0"}}));

  const pugi::xml_node inst = p.child("RectangularPatternInstances");
  // SetSimplified is not called here, so "false" is what an untouched pattern gives.
  EXPECT_EQ(AttributesOf(inst), (Attributes{{"IsSimplified", "false"}}));
  // No deactivated instance was added, so there is no DeactivatedInstances element; empty lists
  // are left out rather than written with a count of 0.
  EXPECT_EQ(ChildrenOf(inst), (Names{"InstanceArray", "InstanceSpacing", "BaseInstance",
                                     "PatternInstances", "VisibleSimplifiedInstances"}));
  EXPECT_EQ(AttributesOf(inst.child("InstanceArray")),
            (Attributes{{"FirstDirectionCount", "3"}, {"SecondDirectionCount", "2"}}));
  EXPECT_EQ(AttributesOf(inst.child("InstanceSpacing")),
            (Attributes{{"FirstDirectionSpacing", "15"}, {"SecondDirectionSpacing", "12.5"}}));

  // "IsBaseInstance" stands once on the base instance.
  const pugi::xml_node b = inst.child("BaseInstance");
  // Both link counts are written even when they are zero, whereas the element holding the links
  // appears only when there are some. Hence one count is "1" with an element, and the other is "0"
  // without.
  EXPECT_EQ(AttributesOf(b), (Attributes{{"IsBaseInstance", "true"},
                                         {"PatternInstanceTopLimitingLinkedElementsCount", "1"},
                                         {"PatternInstanceDefiningLinkedElementsCount", "0"}}));
  EXPECT_EQ(ChildrenOf(b), (Names{"InstanceIndex", "PatternInstanceTopLimitingLinkedElements"}));
  EXPECT_EQ(AttributesOf(b.child("InstanceIndex")),
            (Attributes{{"FirstDirectionIndex", "0"}, {"SecondDirectionIndex", "0"}}));
  // The count is repeated on the element that holds the links.
  EXPECT_EQ(AttributesOf(b.child("PatternInstanceTopLimitingLinkedElements")),
            (Attributes{{"PatternInstanceTopLimitingLinkedElementsCount", "1"}}));

  const pugi::xml_node list = inst.child("PatternInstances");
  // Counts the instances added to the list, not the size of the array: 3 by 2 would give 6 places,
  // but only three instances were added.
  EXPECT_EQ(AttributesOf(list), (Attributes{{"InstanceCount", "3"}}));
  EXPECT_EQ(ChildrenOf(list), (Names{"PatternInstance", "PatternInstance", "PatternInstance"}));
  // The last entry is the one added as (2, 1), which shows that the instances keep the order in
  // which they were added.
  const pugi::xml_node third = list.last_child();
  EXPECT_EQ(AttributesOf(third), (Attributes{{"IsBaseInstance", "false"},
                                             {"PatternInstanceTopLimitingLinkedElementsCount", "0"},
                                             {"PatternInstanceDefiningLinkedElementsCount", "0"}}));
  EXPECT_EQ(ChildrenOf(third), (Names{"InstanceIndex"}));
  EXPECT_EQ(AttributesOf(third.child("InstanceIndex")),
            (Attributes{{"FirstDirectionIndex", "2"}, {"SecondDirectionIndex", "1"}}));
  EXPECT_STREQ(list.first_child().attribute("IsBaseInstance").value(), "true");
  EXPECT_STREQ(inst.child("VisibleSimplifiedInstances").attribute("InstanceCount").value(), "1");
}

// Covers what differs from the rectangular case: axial and radial names, a rotation center and
// axis in the layout, and a unit beside the angular spacing.
TEST(MfgPatternTest, CircularPatternNamesItsAxesAndAngularUnits) {
  using Instance = VORNKvoMfgPatternCircularInstanceIndexData;
  VORNKvoMfgPatternCircularData pattern;
  pattern.SetAnchorPoint(40, 0, 0);
  const double center[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
  pattern.SetAlignmentParameters(center, axis);
  pattern.SetFixedRotationOrientation(true);
  pattern.SetInstanceCount(4, 1);
  pattern.SetInstanceSpacing(90, 0);
  pattern.SetSimplified(true);
  pattern.SetOriginalInstanceIndex(Indexed<Instance>(0, 0, true));
  // Only a deactivated instance is added, so the output must have DeactivatedInstances and no
  // PatternInstances.
  pattern.AddDeactivatedInstance(Indexed<Instance>(3, 0));
  MfgData data;
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternCircular);
    f.SetCircularPatternData(pattern);
  }));
  EXPECT_EQ(doc->result, VORN_SUCCESS);
  const pugi::xml_node p = doc->At("SimpleHoleFeatures/SimpleHoleFeature/CircularPattern");
  // No pattern name was set, so the attribute is left out instead of being written empty.
  EXPECT_TRUE(AttributesOf(p).empty());
  EXPECT_EQ(ChildrenOf(p), (Names{"CircularLayout", "CircularPatternInstances"}));
  const pugi::xml_node layout = p.child("CircularLayout");
  EXPECT_EQ(AttributesOf(layout), (Attributes{{"FixedRotationOrientation", "true"}}));
  EXPECT_EQ(ChildrenOf(layout), (Names{"AnchorPoint", "CenterOfRotation", "AxisOfRotation"}));
  EXPECT_EQ(AttributesOf(layout.child("AxisOfRotation")),
            (Attributes{{"X", "0"}, {"Y", "0"}, {"Z", "1"}}));
  const pugi::xml_node inst = p.child("CircularPatternInstances");
  EXPECT_EQ(AttributesOf(inst), (Attributes{{"IsSimplified", "true"}}));
  EXPECT_EQ(ChildrenOf(inst),
            (Names{"InstanceArray", "InstanceSpacing", "BaseInstance", "DeactivatedInstances"}));
  EXPECT_EQ(AttributesOf(inst.child("InstanceArray")),
            (Attributes{{"AxialCount", "4"}, {"RadialCount", "1"}}));
  // AngularUnits has no setter call behind it; the writer adds it itself. The 90 goes through
  // unconverted.
  EXPECT_EQ(AttributesOf(inst.child("InstanceSpacing")), (Attributes{{"AxialAngularSpacing", "90"},
                                                                     {"RadialSpacing", "0"},
                                                                     {"AngularUnits", "Degrees"}}));
  EXPECT_EQ(AttributesOf(inst.child("BaseInstance").child("InstanceIndex")),
            (Attributes{{"AxialIndex", "0"}, {"RadialIndex", "0"}}));
  const pugi::xml_node off = inst.child("DeactivatedInstances");
  EXPECT_EQ(AttributesOf(off), (Attributes{{"InstanceCount", "1"}}));
  EXPECT_EQ(AttributesOf(off.child("PatternInstance").child("InstanceIndex")),
            (Attributes{{"AxialIndex", "3"}, {"RadialIndex", "0"}}));
}

// The instance count decides for both elements. Spacing without a count writes neither, while a
// count without spacing writes both and fills the spacing with kLargest.
TEST(MfgPatternTest, CountAndSpacingGoTogether) {
  struct Case {
    bool count, spacing;
    Names children;
    Attributes spacingAttributes;
  };
  const Case cases[] = {
      {false, true, {}, {}},
      {false, false, {}, {}},
      {true,
       false,
       {"InstanceArray", "InstanceSpacing"},
       {{"FirstDirectionSpacing", kLargest}, {"SecondDirectionSpacing", kLargest}}},
      {true,
       true,
       {"InstanceArray", "InstanceSpacing"},
       {{"FirstDirectionSpacing", "5"}, {"SecondDirectionSpacing", "6"}}},
  };
  for (const Case& c : cases) {
    // A new pattern for each row, so that a count or spacing set for one row can't carry over into
    // the next.
    VORNKvoMfgPatternRectangularData pattern;
    if (c.count) pattern.SetInstanceCount(2, 2);
    if (c.spacing) pattern.SetInstanceSpacing(5, 6);
    MfgData data;
    std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
      f.SetPattern(kMfgPatternRectangular);
      f.SetRectangularPatternData(pattern);
    }));
    const pugi::xml_node inst = doc->At(
        "SimpleHoleFeatures/SimpleHoleFeature/RectangularPattern/RectangularPatternInstances");
    // "IsSimplified" is written whether or not anything else is.
    EXPECT_EQ(AttributesOf(inst), (Attributes{{"IsSimplified", "false"}}));
    EXPECT_EQ(ChildrenOf(inst), c.children) << c.count << c.spacing;
    // In the rows without a count there is no InstanceSpacing element; pugixml then returns a null
    // node, which has no attributes and so matches the empty expectation.
    EXPECT_EQ(AttributesOf(inst.child("InstanceSpacing")), c.spacingAttributes);
    // Neither an anchor nor directions are set, so count and spacing must not bring any children
    // into the layout.
    EXPECT_TRUE(ChildrenOf(doc->At("SimpleHoleFeatures/SimpleHoleFeature/RectangularPattern/"
                                   "RectangularLayout"))
                    .empty());
  }
}

// Instances here have a position instead of an index pair, and the instancing element has no
// IsSimplified attribute, count or spacing.
TEST(MfgPatternTest, UserDefinedPatternPlacesInstancesByPosition) {
  VORNKvoMfgPatternUserDefinedData pattern;
  pattern.SetPatternName(L"Free");
  pattern.SetAnchorPoint(-1, 0, 0);
  VORNKvoMfgPatternInstancePositionData base;
  base.SetPosition(-1, 0, 0);
  base.SetOriginalInstance(true);
  pattern.SetOriginalInstancePosition(base);
  // The same object serves as base instance and as first list entry, so it is written in both
  // places and is part of the InstanceCount of 3.
  pattern.AddInstance(base);
  VORNKvoMfgPatternInstancePositionData other;
  other.SetPosition(4, 5.5, 0);
  other.AddDefiningLinkedElement(Tag(3));
  pattern.AddInstance(other);
  pattern.AddInstance(VORNKvoMfgPatternInstancePositionData());  // no position
  MfgData data;
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternUserDefined);
    f.SetUserDefinedPatternData(pattern);
  }));
  EXPECT_EQ(doc->result, VORN_SUCCESS);
  const pugi::xml_node p = doc->At("SimpleHoleFeatures/SimpleHoleFeature/UserDefinedPattern");
  EXPECT_EQ(AttributesOf(p), (Attributes{{"PatternName", "Free"}}));
  EXPECT_EQ(ChildrenOf(p), (Names{"UserDefinedLayout", "UserDefinedPatternInstances"}));
  EXPECT_EQ(ChildrenOf(p.child("UserDefinedLayout")), (Names{"AnchorPoint"}));
  const pugi::xml_node inst = p.child("UserDefinedPatternInstances");
  EXPECT_TRUE(AttributesOf(inst).empty());
  EXPECT_EQ(ChildrenOf(inst), (Names{"BaseInstance", "PatternInstances"}));
  const pugi::xml_node b = inst.child("BaseInstance");
  EXPECT_EQ(AttributesOf(b), (Attributes{{"IsBaseInstance", "true"},
                                         {"PatternInstanceTopLimitingLinkedElementsCount", "0"},
                                         {"PatternInstanceDefiningLinkedElementsCount", "0"}}));
  EXPECT_EQ(AttributesOf(b.child("InstancePosition")),
            (Attributes{{"X", "-1"}, {"Y", "0"}, {"Z", "0"}}));
  const pugi::xml_node list = inst.child("PatternInstances");
  EXPECT_EQ(AttributesOf(list), (Attributes{{"InstanceCount", "3"}}));
  const pugi::xml_node second = list.first_child().next_sibling();
  EXPECT_EQ(ChildrenOf(second),
            (Names{"InstancePosition", "PatternInstanceDefiningLinkedElements"}));
  EXPECT_EQ(AttributesOf(second.child("InstancePosition")),
            (Attributes{{"X", "4"}, {"Y", "5.5"}, {"Z", "0"}}));
  EXPECT_STREQ(second.attribute("PatternInstanceDefiningLinkedElementsCount").value(), "1");
  // The instance without a position is still written and counted; it just has no children.
  EXPECT_TRUE(ChildrenOf(list.last_child()).empty());
}

// A thread feature puts the pattern element after Thread and before LinkedElements. No ID is set,
// so FeatureID is absent.
TEST(MfgPatternTest, ThreadFeaturesCarryThePatternBetweenThreadAndLinks) {
  VORNKvoMfgPatternCircularData pattern;
  MfgData data;
  VORNKvoMfgFeatureThreadData feature;
  feature.SetFeatureName(L"T");
  feature.SetPattern(kMfgPatternCircular);
  feature.SetCircularPatternData(pattern);
  data->AddInternalThreadFeature(feature);
  MfgDocument doc(data.get());
  const pugi::xml_node f = doc.At("InternalThreadFeatures/InternalThreadFeature");
  EXPECT_EQ(
      AttributesOf(f),
      (Attributes{{"FeatureName", "T"}, {"HasPattern", "true"}, {"PatternType", "Circular"}}));
  EXPECT_EQ(ChildrenOf(f), (Names{"Thread", "CircularPattern", "LinkedElements"}));
  // The pattern data was never filled in, yet the layout element is still there with its flag at
  // "false".
  EXPECT_EQ(AttributesOf(f.child("CircularPattern").child("CircularLayout")),
            (Attributes{{"FixedRotationOrientation", "false"}}));
}

// One instance that can't be created must turn the result into a failure without costing the later
// instances their index or attributes.
TEST(MfgPatternFaultTest, AFailedInstanceDoesNotStripTheLaterOnes) {
  using Instance = VORNKvoMfgPatternRectangularInstanceIndexData;
  VORNKvoMfgPatternRectangularData pattern;
  for (int i = 0; i < 3; ++i) pattern.AddInstance(Indexed<Instance>(i, 0));
  MfgData data;
  int calls = 0;
  NUVXmlFaultScope fault([&calls](Op op, const char* name) {
    // Returning true makes the operation fail. The counter stands last, so short-circuiting raises
    // it only for nodes named exactly "PatternInstance"; the PatternInstances container doesn't
    // match. Only the first instance sees 0 and fails.
    return op == Op::kAddNode && std::strcmp(name, "PatternInstance") == 0 && calls++ == 0;
  });
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternRectangular);
    f.SetRectangularPatternData(pattern);
  }));
  EXPECT_TRUE(doc->result.IsFailure());
  const pugi::xml_node list = doc->At(
      "SimpleHoleFeatures/SimpleHoleFeature/RectangularPattern/RectangularPatternInstances/"
      "PatternInstances");
  EXPECT_EQ(ChildrenOf(list), (Names{"PatternInstance", "PatternInstance"}));
  // The count comes from the data, not from what was written: it stays "3" although only two
  // elements exist.
  EXPECT_STREQ(list.attribute("InstanceCount").value(), "3");
  for (const pugi::xml_node instance : list.children("PatternInstance")) {
    EXPECT_EQ(ChildrenOf(instance), (Names{"InstanceIndex"}));
    EXPECT_STREQ(instance.attribute("IsBaseInstance").value(), "false");
  }
  // Index 0 was the one lost, leaving 1 and 2, so the last element must carry 2.
  EXPECT_STREQ(list.last_child().child("InstanceIndex").attribute("FirstDirectionIndex").value(),
               "2");
}

// Unlike a lost list instance, a lost base instance does not change the overall result.
TEST(MfgPatternFaultTest, BaseInstanceOutcomeIsKeptApart) {
  using Instance = VORNKvoMfgPatternCircularInstanceIndexData;
  VORNKvoMfgPatternCircularData pattern;
  // The base instance is the only content given, so nothing is left under the instancing element
  // once it fails.
  pattern.SetOriginalInstanceIndex(Indexed<Instance>(0, 0, true));
  MfgData data;
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "BaseInstance") == 0;
  });
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternCircular);
    f.SetCircularPatternData(pattern);
  }));
  EXPECT_EQ(doc->result, VORN_SUCCESS);
  EXPECT_TRUE(ChildrenOf(doc->At("SimpleHoleFeatures/SimpleHoleFeature/CircularPattern/"
                                 "CircularPatternInstances"))
                  .empty());
}

// Losing a whole list element is reported as a failure, but the other list and the rest of the
// feature are still written.
TEST(MfgPatternFaultTest, FailedListElementFailsTheInstancing) {
  using Instance = VORNKvoMfgPatternRectangularInstanceIndexData;
  VORNKvoMfgPatternRectangularData pattern;
  // Added before the ordinary instance, though the writing continues to PatternInstances after the
  // failure either way.
  pattern.AddDeactivatedInstance(Indexed<Instance>(1, 1));
  pattern.AddInstance(Indexed<Instance>(0, 0));
  MfgData data;
  NUVXmlFaultScope fault([](Op op, const char* name) {
    return op == Op::kAddNode && std::strcmp(name, "DeactivatedInstances") == 0;
  });
  std::unique_ptr<MfgDocument> doc(WriteFeature(data, [&](VORNKvoMfgFeatureSimpleHoleData& f) {
    f.SetPattern(kMfgPatternRectangular);
    f.SetRectangularPatternData(pattern);
  }));
  EXPECT_TRUE(doc->result.IsFailure());
  const pugi::xml_node inst = doc->At(
      "SimpleHoleFeatures/SimpleHoleFeature/RectangularPattern/RectangularPatternInstances");
  EXPECT_EQ(ChildrenOf(inst), (Names{"PatternInstances"}));
  // The feature is written out to its links all the same.
  EXPECT_TRUE(doc->At("SimpleHoleFeatures/SimpleHoleFeature/LinkedElements"));
  EXPECT_STREQ(doc->At("SimpleHoleFeatures/SimpleHoleFeature").attribute("PatternType").value(),
               "Rectangular");
}

// A technological result of every kind standing for the given data.
VORNKvoMfgTechnologicalResultData Result(int type) {
  VORNKvoMfgTechnologicalResultData result;
  result.SetTechnologicalResultName(L"R");
  result.SetTechnologicalResultType(static_cast<VORNKvoMfgTechnologicalResultType>(type));
  // Bore and thread data are set whatever the type is, so the type alone decides which child
  // appears, not which data happens to be filled in.
  VORNKvoMfgCounterBoreHoleData bore;
  bore.SetHoleCounterBoreDepth(3);
  result.SetCounterBoreHoleData(bore);
  VORNKvoMfgThreadData thread;
  thread.SetThreadPitch(0.75);
  // Set through the external setter, but the same pitch of 0.75 is also expected under
  // InternalThread when the type is 8.
  result.SetExternalThreadData(thread);
  return result;
}

TEST(MfgTechnologicalResultTest, KindDecidesTheChild) {
  // Types 0, 1 and 10 write no child and still succeed. Types 2, 3, 5 and 6 get their element
  // although Result sets no data specific to them.
  const std::pair<int, Names> cases[] = {
      {0, {}},
      {1, {}},
      {2, {"SimpleHole"}},
      {3, {"TaperHole"}},
      {4, {"CounterBoreHole"}},
      {5, {"CounterDrillHole"}},
      {6, {"CounterSinkHole"}},
      {7, {"ExternalThread"}},
      {8, {"InternalThread"}},
      {9, {"Unclassified"}},
      {10, {}},
  };
  for (const auto& [type, children] : cases) {
    MfgData data;
    data->AddTechnologicalResult(Result(type));
    MfgDocument doc(data.get());
    EXPECT_EQ(doc.result, VORN_SUCCESS) << type;
    const pugi::xml_node r = doc.At("TechnologicalResults/TechnologicalResult");
    EXPECT_EQ(ChildrenOf(r), children) << type;
    EXPECT_EQ(AttributesOf(r), (Attributes{{"TechnologicalResultName", "R"},
                                           {"TechnoResultLinkedElementsCount", "0"}}))
        << type;
  }
}

// Puts four results in one document, three of different kinds and one empty, and checks the
// content of each as well as the overall outcome.
TEST(MfgTechnologicalResultTest, ChildrenAreWrittenAsUnderAFeature) {
  MfgData data;
  data->AddTechnologicalResult(Result(4));
  data->AddTechnologicalResult(Result(8));
  data->AddTechnologicalResult(Result(9));
  data->AddTechnologicalResult(VORNKvoMfgTechnologicalResultData());  // nothing reported
  MfgDocument doc(data.get());
  // The count is written twice, on the main element and on the container, and includes the empty
  // result.
  EXPECT_STREQ(doc.Main().attribute("TechnologicalResultCount").value(), "4");
  const pugi::xml_node container = doc.At("TechnologicalResults");
  EXPECT_STREQ(container.attribute("TechnologicalResultCount").value(), "4");
  const pugi::xml_node bore = container.child("TechnologicalResult");
  EXPECT_EQ(AttributesOf(bore.child("CounterBoreHole")), (Attributes{{"IsThreaded", "false"}}));
  // Depth is the only bore value set, so BoreDepth is the only child; IsThreaded is written
  // without having been set.
  EXPECT_EQ(ChildrenOf(bore.child("CounterBoreHole")), (Names{"BoreDepth"}));
  const pugi::xml_node internal = bore.next_sibling();
  EXPECT_EQ(ChildrenOf(internal.child("InternalThread")), (Names{"Thread"}));
  EXPECT_EQ(AttributesOf(internal.child("InternalThread").child("Thread").child("ThreadPitch")),
            (Attributes{{"Pitch", "0.75"}}));
  const pugi::xml_node unclassified = internal.next_sibling().child("Unclassified");
  // Needed before the two checks below: a missing element would be a null node, which also has no
  // attributes and no children, so they would pass without it.
  ASSERT_TRUE(unclassified);
  EXPECT_TRUE(AttributesOf(unclassified).empty());
  EXPECT_TRUE(ChildrenOf(unclassified).empty());
  const pugi::xml_node empty = container.last_child();
  EXPECT_EQ(AttributesOf(empty), (Attributes{{"TechnoResultLinkedElementsCount", "0"}}));
  EXPECT_TRUE(ChildrenOf(empty).empty());
  // The empty result turns the overall code into VORN_NO_DATA even though its element was written;
  // results of types 4, 8 and 9 alone give VORN_SUCCESS.
  EXPECT_EQ(doc.result, VORN_NO_DATA);
}

// Each identifying text has its own attribute, and the number of links appears both on the result
// and on the element that holds them.
TEST(MfgTechnologicalResultTest, IdentificationAndLinks) {
  MfgData data;
  VORNKvoMfgTechnologicalResultData result;
  result.SetOriginalFeatureName(L"Hole.1");
  result.SetID(L"TR-1");
  result.SetTechnologicalResultName(L"Drilled");
  result.AddLinkedElement(Tag(31));
  result.AddLinkedElement(Tag(32));
  data->AddTechnologicalResult(result);
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  const pugi::xml_node r = doc.At("TechnologicalResults/TechnologicalResult");
  EXPECT_EQ(AttributesOf(r), (Attributes{{"TechnologicalResultName", "Drilled"},
                                         {"TechnologicalResultID", "TR-1"},
                                         {"OriginalFeatureName", "Hole.1"},
                                         {"TechnoResultLinkedElementsCount", "2"}}));
  EXPECT_EQ(ChildrenOf(r), (Names{"TechnologicalResultLinkedElements"}));
  const pugi::xml_node links = r.child("TechnologicalResultLinkedElements");
  EXPECT_EQ(AttributesOf(links), (Attributes{{"TechnoResultLinkedElementsCount", "2"}}));
  EXPECT_EQ(ChildrenOf(links), (Names{"ID", "ID"}));
  // The second tag added is the last child, so the links keep their order.
  EXPECT_STREQ(links.last_child().child("PersistentID").attribute("UInt").value(), "32");
}

// A thread that can't be created leaves its ExternalThread parent in place but empty, and the
// document still reports success.
TEST(MfgTechnologicalResultFaultTest, ThreadElementOutcomeIsKeptApart) {
  MfgData data;
  data->AddTechnologicalResult(Result(7));
  NUVXmlFaultScope fault([](Op op, const char* name) {
    // The exact comparison matters: it fails the inner Thread node but lets ExternalThread be
    // created.
    return op == Op::kAddNode && std::strcmp(name, "Thread") == 0;
  });
  MfgDocument doc(data.get());
  EXPECT_EQ(doc.result, VORN_SUCCESS);
  const pugi::xml_node r = doc.At("TechnologicalResults/TechnologicalResult");
  EXPECT_EQ(ChildrenOf(r), (Names{"ExternalThread"}));
  EXPECT_TRUE(ChildrenOf(r.child("ExternalThread")).empty());
}

}  // namespace
