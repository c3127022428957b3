#include "tools/SampleMfg.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

namespace {

VORNPersistentID Tag(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }

VORNKvoMfgHoleExitCounterSinkInfo ExitCounterSink() {
  VORNKvoMfgHoleExitCounterSinkInfo exit;
  exit.SetDiameter(12);
  exit.SetDiameterMaxTolerance(0.2);
  exit.SetDiameterMinTolerance(-0.1);
  exit.SetTaperAngleDegrees(90);
  exit.SetTaperAngleDegreesMaxTolerance(0.5);
  exit.SetTaperAngleDegreesMinTolerance(-0.5);
  return exit;
}

VORNKvoMfgHoleThreadData HoleThread() {
  VORNKvoMfgHoleThreadData thread;
  thread.SetThreadStandard(L"ISO 965-1");
  thread.SetThreadDiameter(10);
  thread.SetThreadDiameterMaxTolerance(0.02);
  thread.SetThreadDiameterMinTolerance(-0.03);
  thread.SetThreadDepth(15);
  thread.SetThreadPitch(1.5);
  thread.SetThreadOrientationType(kMfgThreadOrientationRightHanded);
  thread.SetThreadDesignation(L"M10x1.5");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  return thread;
}

// The values every hole has.
template <typename Hole>
void FillBasic(Hole& hole, const wchar_t* name, double x) {
  hole.SetHoleName(name);
  hole.SetHolePrimaryDiameter(8.5);
  hole.SetHolePrimaryDiameterMaxTolerance(0.1);
  hole.SetHolePrimaryDiameterMinTolerance(-0.05);
  hole.SetHolePrimaryDepth(20);
  hole.SetHolePrimaryDirection(0, 0, -1);
  hole.SetHoleCenterPosition(x, 25, 0);
  hole.SetHoleTipAngleDegrees(118);
  hole.SetHoleBottomExtentType(kMfgHoleBottomExtentBlind);
}

template <typename Feature>
void Identify(Feature& feature, const wchar_t* name, const wchar_t* id, unsigned int link) {
  feature.SetFeatureName(name);
  feature.SetID(id);
  feature.AddLinkedElement(Tag(link));
}

template <typename Instance>
Instance IndexedInstance(int first, int second, bool original, unsigned int link) {
  Instance instance;
  instance.SetInstanceIndex(first, second);
  instance.SetOriginalInstance(original);
  instance.AddTopLimitingLinkedElement(Tag(link));
  instance.AddDefiningLinkedElement(Tag(link + 1));
  return instance;
}

VORNKvoMfgPatternRectangularData RectangularPattern() {
  using Instance = VORNKvoMfgPatternRectangularInstanceIndexData;
  VORNKvoMfgPatternRectangularData pattern;
  pattern.SetPatternName(L"Grid 3x2");
  pattern.SetAnchorPoint(10, 25, 0);
  const double first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  pattern.SetAlignmentParameters(first, second);
  pattern.SetInstanceCount(3, 2);
  pattern.SetInstanceSpacing(15, 12.5);
  pattern.SetOriginalInstanceIndex(IndexedInstance<Instance>(0, 0, true, 500));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      pattern.AddInstance(IndexedInstance<Instance>(i, j, i == 0 && j == 0, 510 + 2 * (2 * i + j)));
    }
  }
  pattern.AddVisibleSimplifiedInstance(IndexedInstance<Instance>(2, 1, false, 530));
  pattern.AddDeactivatedInstance(IndexedInstance<Instance>(1, 1, false, 540));
  return pattern;
}

VORNKvoMfgPatternCircularData CircularPattern() {
  using Instance = VORNKvoMfgPatternCircularInstanceIndexData;
  VORNKvoMfgPatternCircularData pattern;
  pattern.SetPatternName(L"Bolt circle");
  pattern.SetAnchorPoint(40, 0, 0);
  const double center[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
  pattern.SetAlignmentParameters(center, axis);
  pattern.SetFixedRotationOrientation(true);
  pattern.SetInstanceCount(4, 1);
  pattern.SetInstanceSpacing(90, 0);
  pattern.SetOriginalInstanceIndex(IndexedInstance<Instance>(0, 0, true, 600));
  for (int i = 0; i < 4; ++i)
    pattern.AddInstance(IndexedInstance<Instance>(i, 0, i == 0, 610 + 2 * i));
  pattern.SetSimplified(true);
  pattern.AddVisibleSimplifiedInstance(IndexedInstance<Instance>(0, 0, true, 610));
  return pattern;
}

VORNKvoMfgPatternUserDefinedData UserDefinedPattern() {
  VORNKvoMfgPatternUserDefinedData pattern;
  pattern.SetPatternName(L"Free positions");
  pattern.SetAnchorPoint(-20, 5, 0);
  const double positions[][3] = {{-20, 5, 0}, {-5, 35, 0}, {30, -12.5, 0}};
  for (int i = 0; i < 3; ++i) {
    VORNKvoMfgPatternInstancePositionData instance;
    instance.SetPosition(positions[i][0], positions[i][1], positions[i][2]);
    instance.SetOriginalInstance(i == 0);
    instance.AddTopLimitingLinkedElement(Tag(700 + i));
    if (i == 0) pattern.SetOriginalInstancePosition(instance);
    pattern.AddInstance(instance);
  }
  VORNKvoMfgPatternInstancePositionData off;
  off.SetPosition(0, 0, 0);
  pattern.AddDeactivatedInstance(off);
  return pattern;
}

VORNKvoMfgThreadData FeatureThread(VORNKvoMfgThreadBottomType bottom) {
  VORNKvoMfgThreadData thread;
  thread.SetThreadDiameter(12);
  thread.SetThreadDepth(18);
  thread.SetThreadPitch(1.75);
  thread.SetThreadOrientationType(kMfgThreadOrientationLeftHanded);
  thread.SetThreadBottomType(bottom);
  thread.SetSupportDepth(20);
  thread.SetSupportDiameter(10.2);
  thread.SetThreadDesignation(L"M12x1.75 LH");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  return thread;
}

}  // namespace

void SampleMfg::FillMfg(VORNKvoMfgDataImpl& mfg) {
  {
    VORNKvoMfgSimpleHoleData hole;
    FillBasic(hole, L"Through hole \u00d88.5", 10);
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink());
    hole.SetMfgHoleThreadData(HoleThread());
    VORNKvoMfgFeatureSimpleHoleData feature;
    Identify(feature, L"Hole.1", L"MFG-1", 101);
    feature.SetSimpleHoleData(hole);
    feature.AddTopLimitingLinkedElement(Tag(102));
    feature.AddDefiningLinkedElement(Tag(103));
    feature.AddDefiningLinkedElement(Tag(104));
    feature.SetPattern(kMfgPatternRectangular);
    feature.SetRectangularPatternData(RectangularPattern());
    mfg.AddSimpleHoleFeature(feature);

    // A second simple hole without a pattern, identified by its identifier alone.
    VORNKvoMfgSimpleHoleData plain;
    plain.SetHolePrimaryDiameter(4);
    plain.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToLast);
    VORNKvoMfgFeatureSimpleHoleData second;
    second.SetID(L"MFG-2");
    second.SetSimpleHoleData(plain);
    second.SetPattern(kMfgPatternNone);
    mfg.AddSimpleHoleFeature(second);
  }
  {
    VORNKvoMfgTaperHoleData hole;
    FillBasic(hole, L"Taper", 60);
    hole.SetHoleTaperAngleDegrees(1.79);
    VORNKvoMfgFeatureTaperHoleData feature;
    Identify(feature, L"Hole.3", L"MFG-3", 110);
    feature.SetTaperHoleData(hole);
    feature.SetPattern(kMfgPatternCircular);
    feature.SetCircularPatternData(CircularPattern());
    mfg.AddTaperHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterBoreHoleData hole;
    FillBasic(hole, L"Counterbore M8", 80);
    hole.SetHoleCounterBoreDiameter(14);
    hole.SetHoleCounterBoreDiameterMaxTolerance(0.2);
    hole.SetHoleCounterBoreDiameterMinTolerance(0);
    hole.SetHoleCounterBoreDepth(8.6);
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink());
    VORNKvoMfgFeatureCounterBoreHoleData feature;
    Identify(feature, L"Hole.4", L"MFG-4", 120);
    feature.SetCounterBoreHoleData(hole);
    feature.SetPattern(kMfgPatternUserDefined);
    feature.SetUserDefinedPatternData(UserDefinedPattern());
    mfg.AddCounterBoreHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterDrillHoleData hole;
    FillBasic(hole, L"Counterdrill", 100);
    hole.SetHoleCounterDrillDiameter(11);
    hole.SetHoleCounterDrillDiameterMaxTolerance(0.1);
    hole.SetHoleCounterDrillDepth(5);
    hole.SetHoleCounterDrillSinkDiameter(13);
    hole.SetHoleCounterDrillTaperAngleDegrees(90);
    hole.SetMfgHoleThreadData(HoleThread());
    VORNKvoMfgFeatureCounterDrillHoleData feature;
    Identify(feature, L"Hole.5", L"MFG-5", 130);
    feature.SetCounterDrillHoleData(hole);
    mfg.AddCounterDrillHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterSinkHoleData hole;
    FillBasic(hole, L"Countersink", 120);
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToSurface);
    hole.SetHoleCounterSinkDiameter(16);
    hole.SetHoleCounterSinkDiameterMaxTolerance(0.3);
    hole.SetHoleCounterSinkDiameterMinTolerance(-0.3);
    hole.SetHoleCounterSinkTaperAngleDegrees(90);
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink());
    VORNKvoMfgFeatureCounterSinkHoleData feature;
    Identify(feature, L"Hole.6", L"MFG-6", 140);
    feature.SetCounterSinkHoleData(hole);
    mfg.AddCounterSinkHoleFeature(feature);
  }
  {
    VORNKvoMfgFeatureThreadData internal;
    Identify(internal, L"Thread.1", L"MFG-7", 150);
    internal.SetThreadData(FeatureThread(kMfgThreadBottomSupportDepth));
    internal.AddLateralLimitingLinkedElement(Tag(151));
    internal.AddLateralLimitingLinkedElement(Tag(152));
    internal.AddTopLimitingLinkedElement(Tag(153));
    internal.AddBottomLimitingLinkedElement(Tag(154));
    internal.SetPattern(kMfgPatternCircular);
    internal.SetCircularPatternData(CircularPattern());
    mfg.AddInternalThreadFeature(internal);

    VORNKvoMfgFeatureThreadData external;
    Identify(external, L"Thread.2", L"MFG-8", 160);
    external.SetThreadData(FeatureThread(kMfgThreadBottomDimension));
    external.AddLateralLimitingLinkedElement(Tag(161));
    mfg.AddExternalThreadFeature(external);
  }
  {
    VORNKvoMfgFeatureUnclassifiedData feature;
    Identify(feature, L"Pocket.1", L"MFG-9", 170);
    feature.AddLinkedElement(Tag(171));
    mfg.AddUnclassifiedFeature(feature);
  }
  {
    // One technological result per kind.
    const struct {
      VORNKvoMfgTechnologicalResultType type;
      const wchar_t* name;
    } kinds[] = {
        {kMfgTechnologicalResultSimpleHole, L"Drilled hole"},
        {kMfgTechnologicalResultTaperHole, L"Reamed taper"},
        {kMfgTechnologicalResultCounterBoreHole, L"Counterbore"},
        {kMfgTechnologicalResultCounterDrillHole, L"Counterdrill"},
        {kMfgTechnologicalResultCounterSinkHole, L"Countersink"},
        {kMfgTechnologicalResultExternalThread, L"Rolled thread"},
        {kMfgTechnologicalResultInternalThread, L"Tapped thread"},
        {kMfgTechnologicalResultUnclassified, L"Milled pocket"},
    };
    unsigned int link = 200;
    for (const auto& kind : kinds) {
      VORNKvoMfgTechnologicalResultData result;
      result.SetTechnologicalResultName(kind.name);
      result.SetID(L"TR-" + VORNString(std::to_wstring(link)));
      result.SetOriginalFeatureName(L"Hole.1");
      result.SetTechnologicalResultType(kind.type);
      VORNKvoMfgSimpleHoleData simple;
      FillBasic(simple, L"Drilled", 10);
      result.SetSimpleHoleData(simple);
      VORNKvoMfgTaperHoleData taper;
      FillBasic(taper, L"Taper", 60);
      taper.SetHoleTaperAngleDegrees(1.79);
      result.SetTaperHoleData(taper);
      VORNKvoMfgCounterBoreHoleData bore;
      FillBasic(bore, L"Bore", 80);
      bore.SetHoleCounterBoreDiameter(14);
      bore.SetHoleCounterBoreDepth(8.6);
      result.SetCounterBoreHoleData(bore);
      VORNKvoMfgCounterDrillHoleData drill;
      FillBasic(drill, L"Drill", 100);
      drill.SetHoleCounterDrillSinkDiameter(13);
      result.SetCounterDrillHoleData(drill);
      VORNKvoMfgCounterSinkHoleData sink;
      FillBasic(sink, L"Sink", 120);
      sink.SetHoleCounterSinkTaperAngleDegrees(90);
      result.SetCounterSinkHoleData(sink);
      result.SetExternalThreadData(FeatureThread(kMfgThreadBottomSupportUpToPlane));
      result.AddLinkedElement(Tag(link));
      result.AddLinkedElement(Tag(link + 1));
      link += 10;
      mfg.AddTechnologicalResult(result);
    }
  }
}

void SampleMfg::FillMapping(VORNKvoMappingDataImpl& mapping) {
  // Every tag the sample links to (100 to 799) has an original.
  for (unsigned int tag = 100; tag < 800; ++tag) {
    mapping.AddIdMapping(
        VORNPersistentID(new VORNPersistentIDSource(
            "SourceModel", (L"Entity." + std::to_wstring(tag)).c_str(), kPIDString)),
        Tag(tag));
  }
}
