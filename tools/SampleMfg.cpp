/*
 * Fills manufacturing data with hole, thread and unclassified features and with technological
 * results, all expressed through the bracket's dimensions and faces. The small helpers build hole
 * values, threads and patterns; FillMfg puts them into features and adds these to the container.
 * Results point back to features by name, and features point to faces by tag. FillMapping supplies
 * the source face behind each of those tags, so the two are meant to be used together.
 */
#include "tools/SampleMfg.h"

#include "tools/SampleBracket.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

// The features are the bracket's holes, chamfer and boss: each sits at the centre and
// has the diameters the visualization draws, and links to the model faces it makes.
// The kinds the bracket has no use for (taper, counterdrill, countersink, patterns)
// are written as alternative callouts of the same holes, so that every element of
// the document appears and still names the bracket's faces.
using namespace samplebracket;

namespace {

VORNPersistentID Tag(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }
// Takes a face number from 1 to kFaceCount, not a tag: kTapBore is 14 and becomes tag 114.
// FillMapping uses the same function, which keeps links and mapping in step.
VORNPersistentID FaceID(int face) { return Tag(FaceTag(face)); }

// Height of the boss top above the bottom face: 10 + 15 = 25.
constexpr double kBossTopZ = kThickness + kBossHeight;

// Tolerances are signed deviations from the nominal value, so the lower one is negative. A
// diameter of 9.5 with +0.2 and -0.1 allows 9.4 to 9.7.
VORNKvoMfgHoleExitCounterSinkInfo ExitCounterSink(double diameter) {
  VORNKvoMfgHoleExitCounterSinkInfo exit;
  exit.SetDiameter(diameter);
  exit.SetDiameterMaxTolerance(0.2);
  exit.SetDiameterMinTolerance(-0.1);
  exit.SetTaperAngleDegrees(90);
  exit.SetTaperAngleDegreesMaxTolerance(0.5);
  exit.SetTaperAngleDegreesMinTolerance(-0.5);
  return exit;
}

// The thread of the tapped hole in the boss.
VORNKvoMfgHoleThreadData HoleThread() {
  VORNKvoMfgHoleThreadData thread;
  thread.SetThreadStandard(L"ISO 965-1");
  thread.SetThreadDiameter(kThreadDiameter);
  thread.SetThreadDiameterMaxTolerance(0.02);
  thread.SetThreadDiameterMinTolerance(-0.03);
  thread.SetThreadDepth(kThreadDepth);
  thread.SetThreadPitch(kThreadPitch);
  thread.SetThreadOrientationType(kMfgThreadOrientationRightHanded);
  // The designation is fixed text, here and in TapThread, so a change to kThreadDiameter or
  // kThreadPitch must be made in both texts as well.
  thread.SetThreadDesignation(L"M8x1.25");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  return thread;
}

// The values every hole has: drilled downwards from the top face (or the boss top).
template <typename Hole>
void FillBasic(Hole& hole, const wchar_t* name, double diameter, double depth, double x, double z) {
  hole.SetHoleName(name);
  hole.SetHolePrimaryDiameter(diameter);
  hole.SetHolePrimaryDiameterMaxTolerance(0.1);
  hole.SetHolePrimaryDiameterMinTolerance(-0.05);
  // The depth is measured from the centre position along the direction (0, 0, -1). The tapped hole
  // starts at z = 25 and runs 20 down to z = 5, which leaves 5 mm of the plate below it.
  hole.SetHolePrimaryDepth(depth);
  hole.SetHolePrimaryDirection(0, 0, -1);
  hole.SetHoleCenterPosition(x, kCentreY, z);
  hole.SetHoleTipAngleDegrees(118);
  // A default for holes that go through. Callers that need another extent set it after this
  // function, since an earlier value would be overwritten here.
  hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToLast);
}

// Starts at the top face, z = 10, and is as deep as the plate is thick, so it ends at z = 0.
template <typename Hole>
void FillThrough(Hole& hole, const wchar_t* name) {
  FillBasic(hole, name, kThroughDiameter, kThickness, kThroughX, kThickness);
}
// The primary values describe the 9 mm hole through the whole plate, starting at the top face and
// not at the counterbore floor. The wider upper part is left to the caller, because counterbore
// and counterdrill data have different setters for it.
template <typename Hole>
void FillCounterbored(Hole& hole, const wchar_t* name) {
  FillBasic(hole, name, kCounterboreHoleDiameter, kThickness, kCounterboreX, kThickness);
}
// The primary diameter is that of the drilled core, 6.8, not the thread's 8; the thread itself is
// set separately.
template <typename Hole>
void FillTapped(Hole& hole, const wchar_t* name) {
  FillBasic(hole, name, kTapDiameter, kThreadDepth, kBossX, kBossTopZ);
  // Has to follow FillBasic, which sets the extent to up-to-last.
  hole.SetHoleBottomExtentType(kMfgHoleBottomExtentBlind);
}

// Sets what the features have in common and links the first face; callers add further faces
// themselves. The name matters beyond display, as the technological results refer to features by
// it.
template <typename Feature>
void Identify(Feature& feature, const wchar_t* name, const wchar_t* id, int face) {
  feature.SetFeatureName(name);
  feature.SetID(id);
  feature.AddLinkedElement(FaceID(face));
}

// Instance occurs only as the return type and cannot be deduced from the arguments, so callers
// name it. This lets rectangular and circular patterns share the function.
template <typename Instance>
Instance IndexedInstance(int first, int second, bool original, int face) {
  Instance instance;
  instance.SetInstanceIndex(first, second);
  instance.SetOriginalInstance(original);
  instance.AddTopLimitingLinkedElement(FaceID(kTop));
  instance.AddDefiningLinkedElement(FaceID(face));
  return instance;
}

// The three holes lie on one line, 25 mm apart: a row of three.
constexpr int kHoleFaces[3] = {kThroughBore, kCounterboreBore, kTapBore};

VORNKvoMfgPatternRectangularData RectangularPattern() {
  using Instance = VORNKvoMfgPatternRectangularInstanceIndexData;
  VORNKvoMfgPatternRectangularData pattern;
  pattern.SetPatternName(L"Hole row");
  pattern.SetAnchorPoint(kThroughX, kCentreY, kThickness);
  const double first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  pattern.SetAlignmentParameters(first, second);
  // Three instances along X and one along Y, so the second spacing is never stepped and stays 0.
  // The first is 40 - 15 = 25, which puts the holes at x = 15, 40 and 65, the last being kBossX.
  pattern.SetInstanceCount(3, 1);
  pattern.SetInstanceSpacing(kCounterboreX - kThroughX, 0);
  pattern.SetOriginalInstanceIndex(IndexedInstance<Instance>(0, 0, true, kThroughBore));
  // Index i follows the order of kHoleFaces, so instance 2 is the tapped hole. Instance 0 is
  // flagged as the original and is the same one that was set as the original index above.
  for (int i = 0; i < 3; ++i)
    pattern.AddInstance(IndexedInstance<Instance>(i, 0, i == 0, kHoleFaces[i]));
  // Instances 2 and 1 are listed a second time here, with the same index and face as in the loop,
  // so that the simplified and deactivated lists have an entry.
  pattern.AddVisibleSimplifiedInstance(IndexedInstance<Instance>(2, 0, false, kTapBore));
  pattern.AddDeactivatedInstance(IndexedInstance<Instance>(1, 0, false, kCounterboreBore));
  return pattern;
}

// Around the boss axis: the tapped hole is the one instance of its circle.
VORNKvoMfgPatternCircularData CircularPattern() {
  using Instance = VORNKvoMfgPatternCircularInstanceIndexData;
  VORNKvoMfgPatternCircularData pattern;
  pattern.SetPatternName(L"Boss axis");
  pattern.SetAnchorPoint(kBossX, kCentreY, kBossTopZ);
  const double center[3] = {kBossX, kCentreY, kBossTopZ}, axis[3] = {0, 0, 1};
  pattern.SetAlignmentParameters(center, axis);
  pattern.SetFixedRotationOrientation(true);
  pattern.SetInstanceCount(1, 1);
  // With a single instance the step is a full turn, and the second direction has none.
  pattern.SetInstanceSpacing(360, 0);
  pattern.SetOriginalInstanceIndex(IndexedInstance<Instance>(0, 0, true, kTapBore));
  pattern.AddInstance(IndexedInstance<Instance>(0, 0, true, kTapBore));
  pattern.SetSimplified(true);
  pattern.AddVisibleSimplifiedInstance(IndexedInstance<Instance>(0, 0, true, kTapBore));
  return pattern;
}

VORNKvoMfgPatternUserDefinedData UserDefinedPattern() {
  VORNKvoMfgPatternUserDefinedData pattern;
  pattern.SetPatternName(L"Hole positions");
  pattern.SetAnchorPoint(kThroughX, kCentreY, kThickness);
  // Positions are written out in full here instead of being derived from an index and a spacing.
  // This allows the third hole to start at z = 25 on the boss while the other two start at z = 10.
  const double positions[][3] = {{kThroughX, kCentreY, kThickness},
                                 {kCounterboreX, kCentreY, kThickness},
                                 {kBossX, kCentreY, kBossTopZ}};
  for (int i = 0; i < 3; ++i) {
    VORNKvoMfgPatternInstancePositionData instance;
    instance.SetPosition(positions[i][0], positions[i][1], positions[i][2]);
    instance.SetOriginalInstance(i == 0);
    // The hole in the boss opens in the boss top, the other two in the plate's top face.
    instance.AddTopLimitingLinkedElement(FaceID(i == 2 ? kBossTop : kTop));
    // The original is the first instance itself, handed over only after its position, flag and
    // face are set, so both entries agree.
    if (i == 0) pattern.SetOriginalInstancePosition(instance);
    pattern.AddInstance(instance);
  }
  VORNKvoMfgPatternInstancePositionData off;
  // 80 / 2 = 40, the same point as the second instance. This entry carries a position alone,
  // without the original flag or a limiting face.
  off.SetPosition(kLength / 2, kCentreY, kThickness);
  pattern.AddDeactivatedInstance(off);
  return pattern;
}

// Only the bottom type varies: the internal thread feature and the technological results pass
// different ones. The support values are the drilled core, 6.8 wide and 20 deep, and match what
// FillTapped gives the hole.
VORNKvoMfgThreadData TapThread(VORNKvoMfgThreadBottomType bottom) {
  VORNKvoMfgThreadData thread;
  thread.SetThreadDiameter(kThreadDiameter);
  thread.SetThreadDepth(kThreadDepth);
  thread.SetThreadPitch(kThreadPitch);
  thread.SetThreadOrientationType(kMfgThreadOrientationRightHanded);
  thread.SetThreadBottomType(bottom);
  thread.SetSupportDepth(kThreadDepth);
  thread.SetSupportDiameter(kTapDiameter);
  thread.SetThreadDesignation(L"M8x1.25");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  return thread;
}

// A cosmetic thread on the boss (the visualization draws the boss plain).
VORNKvoMfgThreadData BossThread() {
  VORNKvoMfgThreadData thread;
  thread.SetThreadDiameter(kBossDiameter);
  // 15 - 3 = 12, so the thread stops short of the full boss height and 3 mm stay plain.
  thread.SetThreadDepth(kBossHeight - 3);
  thread.SetThreadPitch(1.5);
  thread.SetThreadOrientationType(kMfgThreadOrientationLeftHanded);
  thread.SetThreadBottomType(kMfgThreadBottomDimension);
  // The text repeats the 20 mm diameter, the pitch of 1.5 and the left-handed orientation set
  // above, and has to change with them.
  thread.SetThreadDesignation(L"M20x1.5 LH");
  thread.SetThreadDesignationSystem(kMfgThreadDesignationSystemMetric);
  return thread;
}

}  // namespace

// Each block follows the same order: fill the hole or thread values, put them into a feature, then
// add the finished feature. The scopes let the blocks reuse the names hole and feature. Features
// are added to what mfg already holds; nothing is cleared first.
void SampleMfg::FillMfg(VORNKvoMfgDataImpl& mfg) {
  {
    VORNKvoMfgSimpleHoleData hole;
    FillThrough(hole, L"Through hole \u00d88.5");
    // The exit countersink is 1 mm wider than the hole it ends: 8.5 + 1 = 9.5.
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink(kThroughDiameter + 1));
    VORNKvoMfgFeatureSimpleHoleData feature;
    Identify(feature, L"Hole.1", L"MFG-1", kThroughBore);
    feature.SetSimpleHoleData(hole);
    feature.AddTopLimitingLinkedElement(FaceID(kTop));
    feature.AddDefiningLinkedElement(FaceID(kThroughBore));
    feature.AddDefiningLinkedElement(FaceID(kBottom));
    // The pattern kind and the pattern data are set by separate calls, so the constant and the
    // data setter must be changed as a pair.
    feature.SetPattern(kMfgPatternRectangular);
    feature.SetRectangularPatternData(RectangularPattern());
    mfg.AddSimpleHoleFeature(feature);

    // The tapped hole in the boss, identified by its identifier alone.
    VORNKvoMfgSimpleHoleData tap;
    FillTapped(tap, L"Tapped hole M8");
    tap.SetMfgHoleThreadData(HoleThread());
    VORNKvoMfgFeatureSimpleHoleData tapped;
    // Identify is not used here because it would also set a feature name.
    tapped.SetID(L"MFG-2");
    tapped.AddLinkedElement(FaceID(kTapBore));
    tapped.AddLinkedElement(FaceID(kTapTip));
    tapped.SetSimpleHoleData(tap);
    tapped.SetPattern(kMfgPatternNone);
    mfg.AddSimpleHoleFeature(tapped);
  }
  {
    VORNKvoMfgTaperHoleData hole;
    FillThrough(hole, L"Through hole, reamed taper option");
    hole.SetHoleTaperAngleDegrees(1.79);
    VORNKvoMfgFeatureTaperHoleData feature;
    Identify(feature, L"Hole.3", L"MFG-3", kThroughBore);
    feature.SetTaperHoleData(hole);
    feature.SetPattern(kMfgPatternCircular);
    feature.SetCircularPatternData(CircularPattern());
    mfg.AddTaperHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterBoreHoleData hole;
    FillCounterbored(hole, L"Counterbored hole \u00d89 / \u00d815");
    hole.SetHoleCounterBoreDiameter(kCounterboreDiameter);
    hole.SetHoleCounterBoreDiameterMaxTolerance(0.2);
    // A lower deviation of 0 makes the range one-sided: 15 to 15.2.
    hole.SetHoleCounterBoreDiameterMinTolerance(0);
    hole.SetHoleCounterBoreDepth(kCounterboreDepth);
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink(kCounterboreHoleDiameter + 1));
    VORNKvoMfgFeatureCounterBoreHoleData feature;
    Identify(feature, L"Hole.2", L"MFG-4", kCounterboreBore);
    feature.AddLinkedElement(FaceID(kCounterboreWall));
    feature.AddLinkedElement(FaceID(kCounterboreFloor));
    feature.SetCounterBoreHoleData(hole);
    feature.SetPattern(kMfgPatternUserDefined);
    feature.SetUserDefinedPatternData(UserDefinedPattern());
    mfg.AddCounterBoreHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterDrillHoleData hole;
    FillCounterbored(hole, L"Counterbored hole, counterdrilled option");
    hole.SetHoleCounterDrillDiameter(kCounterboreDiameter);
    hole.SetHoleCounterDrillDiameterMaxTolerance(0.1);
    hole.SetHoleCounterDrillDepth(kCounterboreDepth);
    // The sink is 1 mm wider than the counterdrill, 15 + 1 = 16. The results further down use the
    // same sum.
    hole.SetHoleCounterDrillSinkDiameter(kCounterboreDiameter + 1);
    hole.SetHoleCounterDrillTaperAngleDegrees(90);
    VORNKvoMfgFeatureCounterDrillHoleData feature;
    Identify(feature, L"Hole.5", L"MFG-5", kCounterboreWall);
    feature.SetCounterDrillHoleData(hole);
    mfg.AddCounterDrillHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterSinkHoleData hole;
    FillThrough(hole, L"Through hole, countersunk option");
    // Replaces the up-to-last extent that FillThrough has just set, so it must come after that
    // call.
    hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToSurface);
    // 8.5 * 2 = 17, with the deviations below allowing 16.7 to 17.3.
    hole.SetHoleCounterSinkDiameter(kThroughDiameter * 2);
    hole.SetHoleCounterSinkDiameterMaxTolerance(0.3);
    hole.SetHoleCounterSinkDiameterMinTolerance(-0.3);
    hole.SetHoleCounterSinkTaperAngleDegrees(90);
    hole.SetHoleExitCounterSinkInformation(ExitCounterSink(kThroughDiameter + 1));
    VORNKvoMfgFeatureCounterSinkHoleData feature;
    Identify(feature, L"Hole.6", L"MFG-6", kThroughBore);
    feature.SetCounterSinkHoleData(hole);
    mfg.AddCounterSinkHoleFeature(feature);
  }
  {
    VORNKvoMfgFeatureThreadData internal;
    Identify(internal, L"Thread.1", L"MFG-7", kTapBore);
    internal.SetThreadData(TapThread(kMfgThreadBottomSupportDepth));
    internal.AddLateralLimitingLinkedElement(FaceID(kTapBore));
    internal.AddLateralLimitingLinkedElement(FaceID(kBossWall));
    // The thread runs downwards from the boss, so its top limit is the boss top and its bottom
    // limit is the tip of the drilled core.
    internal.AddTopLimitingLinkedElement(FaceID(kBossTop));
    internal.AddBottomLimitingLinkedElement(FaceID(kTapTip));
    internal.SetPattern(kMfgPatternCircular);
    internal.SetCircularPatternData(CircularPattern());
    mfg.AddInternalThreadFeature(internal);

    VORNKvoMfgFeatureThreadData external;
    Identify(external, L"Thread.2", L"MFG-8", kBossWall);
    external.SetThreadData(BossThread());
    external.AddLateralLimitingLinkedElement(FaceID(kBossWall));
    mfg.AddExternalThreadFeature(external);
  }
  {
    VORNKvoMfgFeatureUnclassifiedData feature;
    Identify(feature, L"Chamfer.1", L"MFG-9", kChamferFace);
    feature.AddLinkedElement(FaceID(kLeft));
    mfg.AddUnclassifiedFeature(feature);
  }
  {
    // One technological result per kind, each made on the faces of its hole.
    const struct {
      VORNKvoMfgTechnologicalResultType type;
      const wchar_t* name;
      // Must equal a name given to Identify above. The link is by text alone, so renaming a
      // feature there without changing this table leaves a result that refers to no feature.
      const wchar_t* feature;
      // Both entries are linked for every row, so a row needs exactly two face numbers.
      int faces[2];
    } kinds[] = {
        {kMfgTechnologicalResultSimpleHole, L"Drilled hole", L"Hole.1", {kThroughBore, kTop}},
        {kMfgTechnologicalResultTaperHole, L"Reamed taper", L"Hole.3", {kThroughBore, kBottom}},
        {kMfgTechnologicalResultCounterBoreHole,
         L"Counterbore",
         L"Hole.2",
         {kCounterboreBore, kCounterboreFloor}},
        {kMfgTechnologicalResultCounterDrillHole,
         L"Counterdrill",
         L"Hole.5",
         {kCounterboreWall, kCounterboreFloor}},
        {kMfgTechnologicalResultCounterSinkHole, L"Countersink", L"Hole.6", {kThroughBore, kTop}},
        {kMfgTechnologicalResultExternalThread,
         L"Rolled thread",
         L"Thread.2",
         {kBossWall, kBossTop}},
        {kMfgTechnologicalResultInternalThread, L"Tapped thread", L"Thread.1", {kTapBore, kTapTip}},
        {kMfgTechnologicalResultUnclassified,
         L"Milled chamfer",
         L"Chamfer.1",
         {kChamferFace, kLeft}},
    };
    int number = 1;
    for (const auto& kind : kinds) {
      VORNKvoMfgTechnologicalResultData result;
      result.SetTechnologicalResultName(kind.name);
      // Numbers follow the table order, TR-1 to TR-8. A row inserted in the middle shifts the
      // identifiers of the rows after it.
      result.SetID(L"TR-" + VORNString(std::to_wstring(number++)));
      result.SetOriginalFeatureName(kind.feature);
      result.SetTechnologicalResultType(kind.type);
      // Every result gets all five kinds of hole data and thread data, whatever its type. A reader
      // must therefore go by the result type and not by which data is present.
      VORNKvoMfgSimpleHoleData simple;
      FillThrough(simple, L"Drilled");
      result.SetSimpleHoleData(simple);
      VORNKvoMfgTaperHoleData taper;
      FillThrough(taper, L"Taper");
      taper.SetHoleTaperAngleDegrees(1.79);
      result.SetTaperHoleData(taper);
      VORNKvoMfgCounterBoreHoleData bore;
      FillCounterbored(bore, L"Bore");
      bore.SetHoleCounterBoreDiameter(kCounterboreDiameter);
      bore.SetHoleCounterBoreDepth(kCounterboreDepth);
      result.SetCounterBoreHoleData(bore);
      VORNKvoMfgCounterDrillHoleData drill;
      FillCounterbored(drill, L"Drill");
      drill.SetHoleCounterDrillSinkDiameter(kCounterboreDiameter + 1);
      result.SetCounterDrillHoleData(drill);
      VORNKvoMfgCounterSinkHoleData sink;
      FillThrough(sink, L"Sink");
      sink.SetHoleCounterSinkTaperAngleDegrees(90);
      result.SetCounterSinkHoleData(sink);
      result.SetExternalThreadData(TapThread(kMfgThreadBottomSupportUpToPlane));
      result.AddLinkedElement(FaceID(kind.faces[0]));
      result.AddLinkedElement(FaceID(kind.faces[1]));
      mfg.AddTechnologicalResult(result);
    }
  }
}

// Covers the faces from 1 to kFaceCount inclusive: Face.7 maps to tag 107 and the last, Face.15,
// to 115. SampleData::FillMapping also adds the pair for Face.2, so a mapping passed to both
// functions is given that pair twice.
void SampleMfg::FillMapping(VORNKvoMappingDataImpl& mapping) {
  // Every face tag the features link to has its source face.
  for (int face = 1; face <= kFaceCount; ++face) {
    mapping.AddIdMapping(VORNPersistentID(new VORNPersistentIDSource(
                             kSourceModel, (L"Face." + std::to_wstring(face)).c_str(), kPIDString)),
                         FaceID(face));
  }
}
