/*
 * Fills a PMI data object with two annotation sets, the first holding two views and two captures,
 * the second nearly bare. FillPMI sets each count before it asks for the members by index.
 * FillFrontView and FillSideView create the annotations, with Describe setting name, identifier
 * and visibility, and Place adding position, leader and face links. FillCaptures has to run last
 * because it looks up annotations that the front view already holds. Sizes and face numbers come
 * from samplebracket, so the annotations follow the bracket's constants where they use them.
 */
#include "tools/SamplePMI.h"

#include <string>

#include "tools/SampleBracket.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

namespace {

using namespace samplebracket;

// Takes the common base type, so views, captures, annotations and datum targets all go through it.
// The hidden flag is written on every call, also when it is false.
void Describe(VORNKvoPMIObjectData& object, const wchar_t* name, const wchar_t* id,
              bool hidden = false) {
  object.SetName(name);
  object.SetID(id);
  object.SetHiddenFlag(hidden);
}

// Position, one leader and one linked face of the bracket.
void Place(VORNKvoPMIAnnotationData& annotation, float u, float v, int face) {
  const float origin[2] = {u, v};
  annotation.SetPositioning(origin, kPMIOrientationHorizontal, 0.5f, 1.25f);
  VORNKvoPMILeaderData& leader = annotation.AddLeader();
  // The leader begins at the annotation's own position and takes two more points from fixed
  // offsets. A note placed at (5, 60) gets (5, 60), (15, 55.5) and (17, 52).
  const float points[][2] = {{u, v}, {u + 10.0f, v - 4.5f}, {u + 12.0f, v - 8.0f}};
  for (int i = 0; i < 3; ++i) leader.SetPoint(i, points[i]);
  annotation.AddOwnerPID(VORNPersistentID(new VORNPersistentIDNuv(FaceTag(face))));
  // The source name uses the plain face number, while the owner above uses FaceTag of it. The two
  // identifiers name the same face in different schemes, so they must be built from the same
  // argument.
  const std::wstring source = L"Face." + std::to_wstring(face);
  annotation.AddSourcePID(
      VORNPersistentID(new VORNPersistentIDSource(samplebracket::kSourceModel, source.c_str())));
}

// Uses target slots 0 and 1, so the caller sets a target count of 2 on the datum first.
void FillTargets(VORNKvoPMIDatumData& datum) {
  const float p1[3] = {0, 0, 0}, p2[3] = {20, 0, 0}, p3[3] = {10, 5, 2.5f};
  VORNKvoPMIDatumTargetData& point = datum.GetNewDatumTarget(0);
  Describe(point, L"A1", L"pmi-target-a1");
  point.SetLabel(L"A1");
  // A point target needs one position, so the same point fills both position arguments. The circle
  // below passes two different ones.
  point.SetInfo(kPMIDatumTargetPoint, false, L"", L"", p1, p1);
  VORNKvoPMIDatumTargetData& circle = datum.GetNewDatumTarget(1);
  Describe(circle, L"A2", L"pmi-target-a2");
  circle.SetLabel(L"A2");
  circle.SetInfo(kPMIDatumTargetCircle, true, L"\u00d86", L"", p2, p3);
}

void FillFrontView(VORNKvoPMIAnnotationViewData& view) {
  Describe(view, L"Front", L"pmi-view-front");
  const float origin[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  view.SetAxis(origin, u, v);
  // One running index is shared by all annotation kinds in the view: the note takes 0, the
  // roughness 1, the datum 2, and so on to the second dimension at 6. FillCaptures picks
  // annotations by these positions, so inserting one near the front changes what the capture
  // refers to.
  int k = 0;

  VORNKvoPMINoteData& note = view.GetNewNote(k++);
  Describe(note, L"General note", L"pmi-note-1");
  note.IsFlagNote(false);
  note.IsNOA(true);
  VORNKvoPMITextItemData line;
  line.label = L"ALL EDGES R0.5";
  line.fontName = L"Sans";
  line.fontType = kPMIFontTrueType;
  line.height = 3.5f;
  line.bold = true;
  line.ratio = 1.0f;
  line.slant = 0.25f;
  line.red = 0.1;
  line.green = 0.2;
  line.blue = 0.3;
  line.alpha = 1.0;
  note.SetText(0, line);
  // The same item is reused for the second line, so font, height and colour carry over from the
  // first. Only what differs is set again, and bold has to be cleared explicitly.
  line.label = L"UNLESS STATED \u00b10.1";
  line.bold = false;
  line.italic = true;
  line.underline = true;
  note.SetText(1, line);
  Place(note, 5, 60, kTop);

  VORNKvoPMIRoughnessData& roughness = view.GetNewRoughness(k++);
  Describe(roughness, L"Roughness 1", L"pmi-roughness-1");
  roughness.SetSpecs(kPMIObtentionMachiningMandatory, kPMIApplicabilitySpecifiedSurface);
  roughness.AppendField(L"Ra 1.6");
  roughness.AppendField(L"milled");
  Place(roughness, 44, 25, kTop);

  VORNKvoPMIDatumData& datum = view.GetNewDatum(k++);
  Describe(datum, L"A", L"pmi-datum-a");
  datum.SetLabel(L"A");
  datum.SetTargetCount(2);
  FillTargets(datum);
  Place(datum, 40, -12, kBottom);

  // A separate target placed directly in the view. It repeats label and geometry of the datum's
  // second target but has an identifier of its own, so the two stay distinguishable.
  VORNKvoPMIDatumTargetData& target = view.GetNewDatumTarget(k++);
  Describe(target, L"A2", L"pmi-target-a2-view");
  target.SetLabel(L"A2");
  const float p2[3] = {20, 0, 0}, p3[3] = {10, 5, 2.5f};
  target.SetInfo(kPMIDatumTargetCircle, true, L"\u00d86", L"", p2, p3);

  VORNKvoPMIGDTData& gdt = view.GetNewGDT(k++);
  Describe(gdt, L"Position 1", L"pmi-gdt-1");
  VORNKvoPMIText texts;
  texts.SetPrefixString(true, L"2X");
  texts.SetBelowString(true, L"BOTH SIDES");
  gdt.SetPMITexts(texts);
  gdt.SetToleranceInfo(kPMITolerancePosition, false, L"");
  VORNKvoPMIZoneModifier* modifiers[] = {
      new VORNKvoPMIZoneModifier(kPMIModifierMaximumMaterial, false, 0),
      new VORNKvoPMIZoneModifier(kPMIModifierProjectedZone, true, 12.5),
      new VORNKvoPMIZoneModifier(kPMIModifierStatistical, false, 0)};
  auto* frame = new VORNKvoPMIGDTRefFrameData;
  frame->SetLabel(L"A");
  VORNKvoPMIDatumRefData& primary = frame->GetNewDatumRef(0);
  primary.SetLabel(L"A");
  // The reference points at the datum object created above, so the datum has to exist in the view
  // before this tolerance is built.
  primary.SetDatumAt(0, kPMIModifierLeastMaterial, &datum);
  // The count of 3 must match the length of the modifiers array, because the row receives a bare
  // pointer. The second row has neither modifiers nor a frame and passes 0 with null pointers.
  VORNKvoPMIGDTRow* rows[] = {
      new VORNKvoPMIGDTRow(kPMIToleranceValueDiameter, 0.2, 0.05, 0, 0, 3, modifiers, frame),
      new VORNKvoPMIGDTRow(kPMIToleranceValueNone, 0.1, 0, 25, 25, 0, nullptr, nullptr)};
  // The row count is given twice, here and in SetGDTRow, and both must equal the length of the
  // rows array.
  gdt.SetGDTRowCount(2);
  gdt.SetGDTRow(2, rows);
  Place(gdt, 15, 45, kThroughBore);

  VORNKvoPMIDimensionData& distance = view.GetNewDimension(k++);
  Describe(distance, L"Distance 1", L"pmi-dim-1");
  distance.SetType(kPMIDimensionDistance, kPMIDimensionSubLinear);
  distance.SetDrivingFlag(true);
  distance.SetDimensionValue(kLength, kPMIUnitMillimeter, 2);
  distance.SetDimensionTolerances(0.1, -0.05, true, 3, L"", L"");
  distance.SetDimensionTexts(L"2X", L"", L"", L"TYP", L"", L"", L"", L"REF");
  // The line runs 5 below the part's lower edge from 0 to kLength, so it spans the same length
  // that is given as the dimension's value.
  const float start[2] = {0, -5}, end[2] = {static_cast<float>(kLength), -5};
  distance.SetDimensionLines(kPMIArrowFilled, start, kPMIArrowFilled, end, false, nullptr, nullptr,
                             nullptr, nullptr);
  Place(distance, 40, -8, kRight);

  VORNKvoPMIDimensionData& hole = view.GetNewDimension(k++);
  Describe(hole, L"Hole 1", L"pmi-dim-2");
  hole.SetType(kPMIDimensionDiameter, kPMIDimensionSubCylindrical);
  hole.SetDimensionValue(kCounterboreHoleDiameter, kPMIUnitMillimeter, 1);
  hole.SetDimensionTolerances(0.02, 0, true, 2, L"H7", L"");
  // The fake value lies 0.02 above the real one, so the two can be told apart when the data is
  // read back.
  hole.SetDimensionFakeValue(true, kPMIFakeNumerical, L"", kCounterboreHoleDiameter + 0.02);
  hole.SetDimensionLines(kPMIArrowClosed, start, kPMIArrowNone, end, true, nullptr, nullptr,
                         nullptr, nullptr);
  Place(hole, 40, 35, kCounterboreBore);
  // The callouts hang from the hole dimension and not from the view, so they use no view index.
  // Pass 0 is a length with the plate thickness, pass 1 a diameter with the counterbore size.
  for (int i = 0; i < 2; ++i) {
    VORNKvoPMIDimensionData& callout = hole.AddCalloutDimension();
    Describe(callout, i == 0 ? L"Hole 1 depth" : L"Hole 1 counterbore",
             i == 0 ? L"pmi-dim-2-depth" : L"pmi-dim-2-cbore");
    callout.SetType(i == 0 ? kPMIDimensionLength : kPMIDimensionDiameter, kPMIDimensionSubLinear);
    callout.SetDimensionValue(i == 0 ? kThickness : kCounterboreDiameter, kPMIUnitMillimeter, 1);
    callout.SetDimensionFakeValue(true, kPMIFakeAlphanumerical, L"THRU", 0);
  }
}

void FillSideView(VORNKvoPMIAnnotationViewData& view) {
  Describe(view, L"Side", L"pmi-view-side", true);
  // Indices are counted per view, so this view starts again at 0. It also sets no axis, which
  // leaves it without a plane.
  int k = 0;
  VORNKvoPMIDimensionData& coordinate = view.GetNewDimension(k++);
  Describe(coordinate, L"Coordinate 1", L"pmi-dim-3");
  coordinate.SetType(kPMIDimensionCoordinate, kPMIDimensionSubOffset);
  coordinate.SetCoordDimensionValue(12.5, -3.25, 100);
  Place(coordinate, kBossX, kCentreY, kBossTop);

  VORNKvoPMINoteData& flag = view.GetNewNote(k++);
  Describe(flag, L"Flag note", L"pmi-note-2");
  flag.IsFlagNote(true);
  VORNKvoPMITextItemData item;
  item.label = L"1";
  item.fontName = L"Mono";
  item.fontType = kPMIFontStroke;
  item.fixedPitch = true;
  item.height = 2.5f;
  item.alpha = 1.0;
  flag.SetText(0, item);
}

void FillCaptures(VORNKvoPMIAnnotationSetData& set) {
  // The direction runs from origin to target: (0, 0, 0) minus (100, 100, 100) points along (-1,
  // -1, -1). The vector is not of unit length, and both captures share it.
  const float origin[3] = {100, 100, 100}, target[3] = {0, 0, 0},
              direction[3] = {-0.5f, -0.5f, -0.5f}, up[3] = {0, 0, 1};
  VORNKvoPMICaptureData& overview = set.GetNewCapture(0);
  Describe(overview, L"Overview", L"pmi-capture-1");
  overview.SetAttributes(true, L"Default capture");
  overview.SetCamera(L"Camera 1", kPMICameraPerspective, origin, target, direction, up, 0.75f,
                     1.5f);
  const float clipOrigin[3] = {0, 0, 5}, clipNormal[3] = {0, 0, 1};
  overview.SetClippingPlane(true, clipOrigin, clipNormal);
  VORNKvoPMIAnnotationViewData& front = set.GetOrCreateAnnotationView(0);
  // Slots 0 to 2 of the front view are the general note, the roughness and the datum, as numbered
  // by FillFrontView.
  for (int i = 0; i < 3; ++i) overview.SetAnnotation(i, front.GetAnnotationAt(i));

  VORNKvoPMICaptureData& empty = set.GetNewCapture(1);
  Describe(empty, L"Empty", L"pmi-capture-2", true);
  empty.SetAttributes(false, L"");
  empty.SetCamera(L"Camera 2", kPMICameraOrthographic, origin, target, direction, up, 0, 2);
}

}  // namespace

void SamplePMI::FillPMI(VORNKvoPMIDataImpl& pmi) {
  pmi.SetAnnotationSetCount(2);
  VORNKvoPMIAnnotationSetData& set = pmi.GetOrCreateAnnotationSet(0);
  set.SetStandard(L"ISO");
  set.SetReferenceName(L"Bracket.1");
  set.SetViewCount(2);
  FillFrontView(set.GetOrCreateAnnotationView(0));
  FillSideView(set.GetOrCreateAnnotationView(1));
  // Runs after both views are filled, since it reads annotations back from view 0.
  FillCaptures(set);

  VORNKvoPMIAnnotationSetData& empty = pmi.GetOrCreateAnnotationSet(1);
  empty.SetStandard(L"ASME");
  empty.SetHiddenFlag(true);
}
