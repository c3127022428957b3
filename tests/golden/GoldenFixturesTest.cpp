/*
 * Builds model data in memory, runs it through a generator and returns the bytes together with the
 * result code as one Written. Most builders end in Run, which takes DOM or streaming from the
 * shared t_mode; the two file fixtures and PartData go through their own writer or entry point.
 * Fixtures gives each builder a name, some of them wrapped in Faulted, and two parameterised tests
 * consume that table. The first compares a builder's output with its stored golden, the second
 * calls the builder once in each mode and compares the two outputs. The Fill functions serve
 * several fixtures, so one changed value can move more than one golden.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/SceneBuilding.h"
#include "tests/TestSupport.h"
#include "tests/golden/GoldenSupport.h"

#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/docinfo/NUVXmlGeneratorAsmDocumentInformation.h>
#include <kvoxml/docinfo/NUVXmlGeneratorPartDocumentInformation.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/identifiers/NUVXmlGeneratorEntity.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/mfg/NUVXmlGeneratorMfg.h>
#include <kvoxml/misc/NUVXmlGeneratorMisc.h>
#include <kvoxml/misc/NUVXmlGeneratorMiscAsm.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>
#include <kvoxml/platform/entity/VORNKvoEntityDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertyData.h>
#include <kvoxml/platform/misc/VORNKvoMiscPropertyData.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/pmi/NUVXmlGeneratorPMI.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

// A table of documents of our own data, written by every generator, compared byte
// for byte with the golden files under tests/golden/fixtures (and the result each
// writer returned with them). The data is chosen to reach the edges of the writers:
// every generation mode and walk of the visualization, empty lists, texts that need
// escaping, every identifier form, and elements that fail through the fault hook.
// Refresh on purpose as GoldenSupport.h says.
namespace {

// What one builder yields. The text is kept whatever the result says, because a document with
// failed elements is as much a part of the expected output as a complete one.
struct Written {
  std::string text;
  VORNResult result;
};

// The mode of the document writers Run makes: every fixture is written in both,
// and the streamed bytes must equal the DOM's.
NUVXmlDocWriter::Mode t_mode = NUVXmlDocWriter::Mode::kDom;

// The main element of generator under a root without header, as a caller that
// owns the document writes it.
Written Run(NUVXmlGeneratorA& generator, const char* root = "Golden") {
  // The mode is read at each call, so a test switches it by setting t_mode before it calls the
  // builder. Builders that do not pass through Run (VisualizationFile, AssemblyVisualizationFile,
  // PartData) never read t_mode.
  NUVXmlDocWriter writer(t_mode);
  writer.Initialize(root, false);
  Written out;
  // Generate has to come before SaveToString, which returns what Generate has put under the root.
  // The result is stored and not tested here, so a failing generator still gives its partial text
  // to the caller.
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  return out;
}

// Runs make with a fault hook that fails the calls of one operation on one name:
// every one of them when every is 1, else every every-th one.
Written Faulted(NUVXmlFaultHook::Operation operation, const char* name, int every,
                const std::function<Written()>& make) {
  // The hook captures this counter by reference, so it is declared before scope and outlives it.
  // It starts at 0 on each call of Faulted, which makes two runs of the same builder fail at the
  // same positions as long as the writers make their calls in the same order.
  int seen = 0;
  NUVXmlFaultScope scope([&](NUVXmlFaultHook::Operation op, const char* called) {
    // Compares the text of the name, not the pointer. Calls of another operation or name return
    // before the counter moves, so they do not shift which call fails.
    if (op != operation || std::string(called) != name) return false;
    // Counts from 1 with the increment first. With every at 3, calls 1 and 2 pass and call 3
    // fails, then call 6, and so on; with every at 1 the remainder is 0 each time, so each
    // matching call fails. Zero would divide by zero, so every must be at least 1.
    return ++seen % every == 0;
  });
  return make();
}

constexpr NUVXmlFaultHook::Operation kNode = NUVXmlFaultHook::Operation::kAddNode;
constexpr NUVXmlFaultHook::Operation kAttribute = NUVXmlFaultHook::Operation::kAddNodeAttribute;
constexpr NUVXmlFaultHook::Operation kValue = NUVXmlFaultHook::Operation::kAddValueNode;

// Texts that the writer must escape, and characters beyond ASCII.
const wchar_t* const kAwkward = L"<a & \"b\" 'c'> \u00e9\u00df \u4e2d \U0001F527";

// Wraps a number as an identifier. As elsewhere here, the object made with new is handed on at
// once and no code in these fixtures deletes it.
VORNPersistentID Nuv(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }
// The fixed first argument holds angle brackets, so each source identifier brings text that needs
// escaping even when its own text is plain.
VORNPersistentID Source(const wchar_t* text, int kind = kPIDString) {
  return VORNPersistentID(new VORNPersistentIDSource("Src <model>", text, kind));
}
VORNPersistentID Instance(const wchar_t* name, const VORNPersistentID& nested) {
  return VORNPersistentID(new VORNKvoPersistentIDInstanceName(name, nested));
}
// An instance identifier nested depth times around a part identifier.
VORNPersistentID Nested(int depth, const VORNPersistentID& part) {
  VORNPersistentID id = part;
  // Counts down so that Level.1 ends up outermost. Nested(2, part) first wraps part in Level.2 and
  // then wraps that in Level.1. A depth of 0 skips the loop and returns the part identifier as it
  // is.
  for (int i = depth; i > 0; --i) {
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // is valid for the whole call of Instance.
    id = Instance(VORNString(L"Level." + std::to_wstring(i)).GetText().c_str(), id);
  }
  return id;
}

// ---------------------------------------------------------------------------
// Identifiers and entities

void FillMapping(VORNKvoMappingDataImpl& mapping) {
  // The pairs run through the identifier forms on the right-hand side: numbers at 0 and at
  // 4294967295, the largest 32-bit unsigned value, a 64-bit one at its maximum of
  // 18446744073709551615, empty text, a Parasolid triple, an undefined one and a path six levels
  // deep. PartData fills its mapping from here too, so a change moves its golden as well as those
  // of the mapping fixtures.
  mapping.AddIdMapping(Source(L"F.1"), Nuv(0));
  mapping.AddIdMapping(Source(L"F.2"), Nuv(4294967295u));
  mapping.AddIdMapping(Source(L"E.1", kPIDStringSecondKind),
                       VORNPersistentID(new VORNPersistentIDRuxo(18446744073709551615ull)));
  mapping.AddIdMapping(Source(kAwkward), Source(L"", kPIDStringSecondKind));
  mapping.AddIdMapping(Source(L"P.1"), VORNPersistentID(new VORNPersistentIDParasolid(1, 2, 3)));
  mapping.AddIdMapping(Source(L"U.1"), VORNPersistentID(new VORNPersistentIDUndefined()));
  mapping.AddIdMapping(Source(L"I.deep"), Nested(6, Nuv(77)));
  // An instance with an empty name around a default-constructed identifier. The pair after it is
  // the reverse case, a usable target whose source identifier is the default one.
  mapping.AddIdMapping(Source(L"I.empty"), Instance(L"", VORNPersistentID()));
  mapping.AddIdMapping(VORNPersistentID(), Nuv(5));
}

Written Mapping() {
  // The data object goes to the generator as a raw pointer and is filled beforehand; nothing
  // touches it here after the generator has been made.
  VORNKvoMappingDataImpl* mapping = new VORNKvoMappingDataImpl();
  FillMapping(*mapping);
  NUVXmlGeneratorMapping generator(mapping);
  return Run(generator);
}

Written EmptyMapping() {
  NUVXmlGeneratorMapping generator(new VORNKvoMappingDataImpl());
  return Run(generator);
}

Written Entities() {
  auto* data = new VORNKvoEntityDataImpl();
  // This entity sets nearly everything: a nested identifier, awkward texts, an empty alias, and a
  // thickness of 1e-300 that needs an exponent or hundreds of digits when written. It has two
  // persistent names, so a fault on every second PersistentName value can leave one name in place
  // and drop the other.
  VORNKvoTopologicalEntityInspectorData face;
  face.SetPersistentID(Nested(2, Nuv(9)));
  face.SetName(kAwkward);
  face.SetAlias(L"");
  face.SetIsHidden(true);
  face.SetLineType(VORN_Line_Font_Solid);
  face.SetLineThickness(1e-300);
  face.AddPersistentName(L"A/B");
  face.AddPersistentName(kAwkward);
  face.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_FromInstance);
  data->AddTopologicalEntity(face);
  // Nothing is set on this entity, so its output shows what the writer makes of the defaults
  // alone.
  VORNKvoTopologicalEntityInspectorData bare;
  data->AddTopologicalEntity(bare);
  VORNKvoTopologicalEntityInspectorData sheet;
  sheet.SetPersistentID(Source(L"Body.9"));
  sheet.SetSheetMetalThickness(0.1);
  // The line type comes from a cast integer and not from a named enumerator, which takes the
  // writer down its path for values outside the usual names.
  sheet.SetLineType(static_cast<VORN_Attribute_Line_Font>(99));
  data->AddUntranslatedEntity(sheet);
  NUVXmlGeneratorEntity generator(data);
  return Run(generator);
}

Written EmptyEntities() {
  NUVXmlGeneratorEntity generator(new VORNKvoEntityDataImpl());
  return Run(generator);
}

// ---------------------------------------------------------------------------
// PMI

void Describe(VORNKvoPMIObjectData& object, const wchar_t* name, const wchar_t* id,
              bool hidden = false) {
  // Takes the common base by reference, so views, annotations, a callout and captures all go
  // through it. The hidden flag is set even when the argument is left out, so it is false by an
  // explicit call and not by the object's default.
  object.SetName(name);
  object.SetID(id);
  object.SetHiddenFlag(hidden);
}

void FillPMIView(VORNKvoPMIAnnotationViewData& view, bool plane) {
  Describe(view, kAwkward, L"v-1");
  if (plane) {
    // The third origin value, 3e-39, lies below the smallest normal float (about 1.18e-38) and is
    // therefore subnormal. The axes u and v are unit vectors at right angles: 0.6 and 0.8 square
    // to 0.36 and 0.64, which add up to 1. When plane is false SetAxis is never called, and the
    // view keeps whatever it was constructed with.
    const float origin[3] = {1.5f, -0.1f, 3e-39f}, u[3] = {0, 0, 1}, v[3] = {0.6f, 0.8f, 0};
    view.SetAxis(origin, u, v);
  }
  // Gives each annotation the next index in the view: note 0, roughness 1, datum 2, datum target
  // 3, tolerance 4, angle 5, coordinate 6. PMI looks up 0 and 5 by number, so an annotation
  // inserted before the angle shifts what its capture points at.
  int k = 0;
  VORNKvoPMINoteData& note = view.GetNewNote(k++);
  Describe(note, L"Note", L"n-1", true);
  note.IsNOA(true);
  VORNKvoPMITextItemData item;
  item.label = kAwkward;
  item.fontName = L"Mono";
  item.fontType = kPMIFontStroke;
  item.fixedPitch = true;
  item.height = 0.1f;
  item.strikeThrough = true;
  item.overline = true;
  // The largest finite float, next to a negative zero for the slant and a third for red, which has
  // no finite decimal form. These are values where number formatting can lose the sign, the range
  // or the last digits.
  item.ratio = 3.4028235e38f;
  item.slant = -0.0f;
  item.red = 1.0 / 3;
  item.alpha = 0.5;
  note.SetText(0, item);
  // A second text made of defaults only, which sets the bare case beside the fully described item
  // at index 0.
  note.SetText(1, VORNKvoPMITextItemData());
  const float at[2] = {-1, 2};
  note.SetPositioning(at, kPMIOrientationVertical, 90, -2);
  // Three leaders follow: one with two 3D points, one with a single 2D point and one with no point
  // at all. The reference is used only before the next AddLeader call, so the fixture does not
  // depend on it surviving that call.
  VORNKvoPMILeaderData& leader = note.AddLeader();
  leader.Add3DPoint(0, 0, 0);
  leader.Add3DPoint(1, 2, 3);
  const float flat[2] = {5, 6};
  note.AddLeader().SetPoint(0, flat);
  note.AddLeader();
  note.AddOwnerPID(Nested(1, Nuv(31)));
  note.AddSourcePID(Source(L"F.31"));
  // Empty identifiers are added after the real ones, to both the owner list and the source list,
  // so the lists mix entries that can be written with entries that hold nothing.
  note.AddOwnerPID(VORNPersistentID());
  note.AddSourcePID(VORNPersistentID());

  VORNKvoPMIRoughnessData& roughness = view.GetNewRoughness(k++);
  Describe(roughness, L"R", L"r-1");
  roughness.AppendField(kAwkward);

  VORNKvoPMIDatumData& datum = view.GetNewDatum(k++);
  Describe(datum, L"B", L"d-b");
  datum.SetLabel(L"B");

  VORNKvoPMIDatumTargetData& target = view.GetNewDatumTarget(k++);
  Describe(target, L"B1", L"t-b1");
  target.SetLabel(L"B1");
  // Two distinct points, as the target type is a line, which needs both ends.
  const float q1[3] = {1, 1, 1}, q2[3] = {2, 2, 2};
  target.SetInfo(kPMIDatumTargetLine, false, L"up", L"<low>", q1, q2);

  VORNKvoPMIGDTData& gdt = view.GetNewGDT(k++);
  Describe(gdt, L"G", L"g-1");
  VORNKvoPMIText texts;
  texts.SetAfterString(true, L"");
  texts.SetUpperString(true, kAwkward);
  gdt.SetPMITexts(texts);
  gdt.SetToleranceInfo(kPMIToleranceFlatness, true, L"");
  auto* frame = new VORNKvoPMIGDTRefFrameData;
  frame->SetLabel(L"B");
  // Stores the address of the datum that was created two annotations earlier. This relies on the
  // view keeping its annotations at a fixed place while the target and the tolerance are added.
  // The frame label and the datum label are both B.
  frame->GetNewDatumRef(0).SetDatumAt(0, kPMIModifierMaximumMaterial, &datum);
  // Plain arrays of pointers, with one entry each. SetGDTRowCount(1) states the length of rows
  // separately, so the two have to change together.
  VORNKvoPMIZoneModifier* modifiers[] = {
      new VORNKvoPMIZoneModifier(kPMIModifierTangentPlane, true, -1.5)};
  VORNKvoPMIGDTRow* rows[] = {
      new VORNKvoPMIGDTRow(kPMIToleranceValueSpherical, 0.01, 0, 0, 0, 1, modifiers, frame)};
  gdt.SetGDTRowCount(1);
  gdt.SetGDTRow(1, rows);

  // Dimensions: one of each value form, with and without tolerances and texts.
  VORNKvoPMIDimensionData& angle = view.GetNewDimension(k++);
  Describe(angle, L"Angle", L"dim-1");
  angle.SetType(kPMIDimensionAngle, kPMIDimensionSubTangent);
  angle.SetCalloutFeatureAnnotationType(kPMICalloutHole);
  // Very large for an angle on purpose: 1e21 is beyond the 64-bit integer range (about 1.8e19), so
  // it cannot be formatted by way of an integer.
  angle.SetDimensionValue(1e21, kPMIUnitDegree, 0);
  angle.SetDimensionTolerances(0.5, -0.25, true, 1, L"+", L"-");
  angle.SetDimensionFakeValue(true, kPMIFakeAlphanumerical, kAwkward, 0);
  angle.SetDimensionTexts(L"a", L"b", L"", L"<d>", L"e", L"f", L"g", L"h");
  const float start[2] = {0.125f, 0}, end[2] = {-7, 1e-7f};
  angle.SetDimensionLines(kPMIArrowOpen, start, kPMIArrowDot, end, true, nullptr, nullptr, nullptr,
                          nullptr);
  // The callout belongs to the angle and not to the view, so it does not use up an index: the
  // coordinate dimension below still gets 6.
  VORNKvoPMIDimensionData& callout = angle.AddCalloutDimension();
  Describe(callout, L"Callout", L"dim-1-1");
  callout.SetType(kPMIDimensionRadius, kPMIDimensionSubUnknown);
  VORNKvoPMIDimensionData& coordinate = view.GetNewDimension(k++);
  Describe(coordinate, L"Coordinate", L"dim-2");
  coordinate.SetType(kPMIDimensionCoordinate, kPMIDimensionSubOffset);
  // The double extremes in one call: negative zero, the largest finite value, and 5e-324, the
  // smallest positive subnormal.
  coordinate.SetCoordDimensionValue(-0.0, 1.7976931348623157e308, 5e-324);
  coordinate.SetDimensionTolerances(0, 0, false, 0, L"H7", L"");
}

Written PMI(bool plane) {
  auto* pmi = new VORNKvoPMIDataImpl();
  // Three sets in three states: set 0 is filled, set 1 is created and left alone, and set 2 has
  // only a standard. In the same way set 0 has one full view and one that has been described but
  // holds no annotation.
  pmi->SetAnnotationSetCount(3);
  VORNKvoPMIAnnotationSetData& set = pmi->GetOrCreateAnnotationSet(0);
  set.SetStandard(kAwkward);
  set.SetReferenceName(L"Ref.1");
  set.SetViewCount(2);
  FillPMIView(set.GetOrCreateAnnotationView(0), plane);
  Describe(set.GetOrCreateAnnotationView(1), L"Empty view", L"v-2", true);
  const float o[3] = {0, 0, 0}, t[3] = {1, 1, 1}, d[3] = {-1, -1, -1}, up[3] = {0, 1, 0};
  VORNKvoPMICaptureData& capture = set.GetNewCapture(0);
  Describe(capture, L"Cap", L"c-1");
  capture.SetAttributes(true, kAwkward);
  capture.SetCamera(L"", kPMICameraOrthographic, o, t, d, up, 0, 0.5f);
  // The view must already be filled, since the capture refers to annotations that FillPMIView has
  // created. Index 0 is the note and index 5 is the angle dimension.
  capture.SetAnnotation(0, set.GetOrCreateAnnotationView(0).GetAnnotationAt(0));
  capture.SetAnnotation(1, set.GetOrCreateAnnotationView(0).GetAnnotationAt(5));
  VORNKvoPMICaptureData& empty = set.GetNewCapture(1);
  // Both texts are empty and no camera or annotation is set, so this capture sits at the opposite
  // end from the first one.
  Describe(empty, L"", L"");
  pmi->GetOrCreateAnnotationSet(1);
  pmi->GetOrCreateAnnotationSet(2).SetStandard(L"JIS");
  NUVXmlGeneratorPMI generator(pmi);
  return Run(generator);
}

Written EmptyPMI() {
  NUVXmlGeneratorPMI generator(new VORNKvoPMIDataImpl());
  return Run(generator);
}

// ---------------------------------------------------------------------------
// Misc data

void FillMisc(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscWCS& wcs = misc.AddWCS();
  // The first origin value, -1e-310, is a subnormal double and the last, 1e300, is close to the
  // upper end. The axes form a right-handed frame turned a quarter about z: x cross y, (0,1,0) by
  // (-1,0,0), gives (0,0,1), which is z.
  const double o[3] = {-1e-310, 0.1, 1e300}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
  wcs.SetAxis(o, x, y, z);
  wcs.SetAttributes(kAwkward, L"", true, -4);
  // A second coordinate system with nothing set. Layers, groups, BIM properties and display data
  // below follow the same habit of setting an item with content beside one that has little or
  // none.
  misc.AddWCS();

  VORNKvoMiscLayerData& layer = misc.AddLayer(0);
  layer.SetName(kAwkward);
  layer.SetRGBColor(65535, 0, 1);
  // The entities are chosen against the mapping in Misc: Nuv(7) and the two-level path to Nuv(8)
  // are listed there, while the empty identifier is not.
  layer.AddEntity(Nuv(7));
  layer.AddEntity(Nested(2, Nuv(8)));
  layer.AddEntity(VORNPersistentID());
  misc.AddLayer(-1);
  VORNKvoMiscLayerFilter& filter = misc.AddLayerFilter();
  filter.SetAttributes(kAwkward, VORNKvoMiscLayerFilterType::kInclude, false);
  filter.AddLayer(0);

  VORNKvoMiscSelectionSet& selection = misc.AddSelectionSet();
  selection.SetName(kAwkward);
  // One list serves both the selection set and the group. Its second identifier is already a
  // source form and does not occur in the mapping, so it stands for an entity with no entry to
  // look up.
  VORNDynamicArray<VORNPersistentID> tags;
  tags.Add(Nuv(7));
  tags.Add(Source(L"only-source"));
  selection.AddEntityTags(tags);
  // This is the plain Nuv(8). The mapping lists that number only inside a two-level path, so the
  // display set holds an identifier that differs from the mapped one.
  misc.AddDisplaySet().AddEntity(Nuv(8));
  VORNKvoMiscGroup& group = misc.AddGroup();
  group.AddEntityTags(tags);
  misc.AddGroup();

  VORNKvoMiscBimPropertiesData& bim = misc.AddBimProperties();
  bim.SetName(L"Pset");
  bim.AddProperty({kAwkward, L"1e-5", VORNKvoMiscPropertyType::kDouble,
                   VORNKvoMiscPropertyValueType::kArea, L"m\u00b2"});
  misc.AddBimProperties();
  VORNKvoMiscUserProperties& user = misc.AddUserProperties();
  user.SetName(kAwkward);
  user.AddProperty({L"Empty", L"", VORNKvoMiscPropertyType::kString});
  user.AddProperty({L"Odd", L"x", static_cast<VORNKvoMiscPropertyType>(99)});
  misc.AddNoteParameters().AddParameter({L"P", kAwkward, VORNKvoMiscPropertyType::kString});

  VORNKvoMiscMaterial& material = misc.AddMaterial();
  material.SetMaterialName(kAwkward);
  // The unit is given twice, as text and as components. Mass with exponent 1 in pounds and length
  // with exponent -3 in inches spell the same lb/in^3. The pressure unit further down has only its
  // text, so both forms are covered.
  VORNKvoMiscMaterialPropertyDensityUnit density(L"lb/in^3");
  density.SetUnitSystem(VORNUnitSystem::kInchPoundSecond);
  density.SetMassComponent(1, VORNMassUnit::kPound);
  density.SetLengthComponent(-3, VORNUnit::kInch);
  material.SetMaterialDensity(0.284, density);
  VORNKvoMiscMaterialPropertyPressureUnit psi(L"psi");
  material.SetMaterialYieldStrength(36000, psi);
  material.AddLinkedElement(Nested(1, Nuv(3)), Source(L"Body.3"));
  // A link with two empty identifiers follows the complete one, so a single material holds both
  // cases.
  material.AddLinkedElement(VORNPersistentID(), VORNPersistentID());

  VORNKvoMiscSymmetryData& symmetry = misc.AddSymmetry();
  symmetry.SetTransformMode(VORNKvoMiscSymmetryTransformMode::kRotation);
  const double rows[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 0.5}};
  const double offset[3] = {0.1, 0.2, 0.3};
  symmetry.SetTransform(rows, offset);
  symmetry.SetLinkedElementPID(Nested(1, Source(L"Sym")));
}

Written Misc(bool withMapping) {
  auto* misc = new VORNKvoMiscDataImpl();
  FillMisc(*misc);
  // The generator takes a null mapping as a normal input, and the fixture without a mapping passes
  // exactly that. Both variants use identical misc data, so their goldens differ only by what the
  // mapping adds.
  VORNKvoMappingDataImpl* mapping = nullptr;
  if (withMapping) {
    mapping = new VORNKvoMappingDataImpl();
    mapping->AddIdMapping(Source(L"Src.7"), Nuv(7));
    mapping->AddIdMapping(Source(L"Src.8"), Nested(2, Nuv(8)));
  }
  NUVXmlGeneratorMisc generator(misc, mapping);
  return Run(generator);
}

Written EmptyMisc() {
  NUVXmlGeneratorMisc generator(new VORNKvoMiscDataImpl(), nullptr);
  return Run(generator);
}

// ---------------------------------------------------------------------------
// Manufacturing features

template <typename Hole>
void FillHole(Hole& hole, const wchar_t* name) {
  // Works for any hole type that has these setters; the simple, taper, counter bore and counter
  // sink holes below all use it. The depth of 0 and the 1e-9 coordinate are the edge values that
  // each of them shares.
  hole.SetHoleName(name);
  hole.SetHolePrimaryDiameter(3);
  hole.SetHolePrimaryDepth(0);
  hole.SetHolePrimaryDirection(0, -1, 0);
  hole.SetHoleCenterPosition(-0.5, 1e-9, 7);
  hole.SetHoleBottomExtentType(kMfgHoleBottomExtentUpToNext);
}

Written Mfg(bool withMapping) {
  auto* mfg = new VORNKvoMfgDataImpl();
  {
    // The blocks in this function work on locals that end before the generator runs, so the
    // fixture relies on the setters and Add calls keeping their own copies. That also fixes the
    // order from the inside out: hole, then feature, then container.
    VORNKvoMfgSimpleHoleData hole;
    FillHole(hole, kAwkward);
    VORNKvoMfgFeatureSimpleHoleData feature;
    feature.SetFeatureName(kAwkward);
    feature.SetID(L"H-1");
    feature.AddLinkedElement(Nuv(11));
    feature.AddLinkedElement(Nested(3, Nuv(12)));
    feature.SetSimpleHoleData(hole);
    feature.SetPattern(kMfgPatternUserDefined);
    VORNKvoMfgPatternUserDefinedData pattern;
    pattern.SetPatternName(L"");
    // A user-defined pattern with a single instance, under an empty pattern name.
    VORNKvoMfgPatternInstancePositionData only;
    only.SetPosition(1, 2, 3);
    pattern.AddInstance(only);
    feature.SetUserDefinedPatternData(pattern);
    mfg->AddSimpleHoleFeature(feature);
    mfg->AddSimpleHoleFeature(VORNKvoMfgFeatureSimpleHoleData());
  }
  {
    VORNKvoMfgTaperHoleData hole;
    FillHole(hole, L"Taper");
    VORNKvoMfgFeatureTaperHoleData feature;
    feature.SetTaperHoleData(hole);
    feature.SetPattern(kMfgPatternRectangular);
    VORNKvoMfgPatternRectangularData grid;
    // A rectangular pattern that counts no instances in either direction, the smallest case next
    // to the other two patterns.
    grid.SetInstanceCount(0, 0);
    feature.SetRectangularPatternData(grid);
    mfg->AddTaperHoleFeature(feature);
  }
  {
    VORNKvoMfgCounterBoreHoleData hole;
    FillHole(hole, L"Bore");
    VORNKvoMfgHoleThreadData thread;
    thread.SetThreadDesignation(kAwkward);
    thread.SetThreadOrientationType(kMfgThreadOrientationLeftHanded);
    hole.SetMfgHoleThreadData(thread);
    VORNKvoMfgFeatureCounterBoreHoleData feature;
    feature.SetCounterBoreHoleData(hole);
    feature.SetPattern(kMfgPatternCircular);
    VORNKvoMfgPatternCircularData circle;
    circle.SetInstanceCount(2, 1);
    VORNKvoMfgPatternCircularInstanceIndexData first;
    first.SetInstanceIndex(0, 0);
    first.AddDefiningLinkedElement(Nuv(13));
    circle.AddInstance(first);
    // The same instance is listed as active and as deactivated, so one index, 0 and 0, and one
    // linked element go through both lists.
    circle.AddDeactivatedInstance(first);
    feature.SetCircularPatternData(circle);
    mfg->AddCounterBoreHoleFeature(feature);
  }
  // Features without any data. Such defaults are added for most feature kinds here, either alone
  // like these two or after a filled feature.
  mfg->AddCounterDrillHoleFeature(VORNKvoMfgFeatureCounterDrillHoleData());
  mfg->AddCounterSinkHoleFeature(VORNKvoMfgFeatureCounterSinkHoleData());
  {
    VORNKvoMfgFeatureThreadData thread;
    thread.SetFeatureName(L"T");
    VORNKvoMfgThreadData data;
    data.SetThreadBottomType(kMfgThreadBottomSupportUpToPlane);
    thread.SetThreadData(data);
    thread.AddBottomLimitingLinkedElement(Nuv(14));
    mfg->AddExternalThreadFeature(thread);
    mfg->AddInternalThreadFeature(VORNKvoMfgFeatureThreadData());
  }
  {
    VORNKvoMfgFeatureUnclassifiedData other;
    other.SetFeatureName(kAwkward);
    mfg->AddUnclassifiedFeature(other);
  }
  {
    VORNKvoMfgTechnologicalResultData result;
    result.SetTechnologicalResultName(kAwkward);
    result.SetTechnologicalResultType(kMfgTechnologicalResultCounterSinkHole);
    VORNKvoMfgCounterSinkHoleData sink;
    FillHole(sink, L"Sink");
    result.SetCounterSinkHoleData(sink);
    result.AddLinkedElement(Nuv(15));
    mfg->AddTechnologicalResult(result);
    mfg->AddTechnologicalResult(VORNKvoMfgTechnologicalResultData());
  }
  VORNKvoMappingDataImpl* mapping = nullptr;
  if (withMapping) {
    mapping = new VORNKvoMappingDataImpl();
    // Only 11 and 13 are mapped. The linked elements 12, 14 and 15 have no entry, so one document
    // holds elements with and without an original identifier.
    mapping->AddIdMapping(Source(L"Src.11"), Nuv(11));
    mapping->AddIdMapping(Source(L"Src.13"), Nuv(13));
  }
  NUVXmlGeneratorMfg generator(mfg, mapping);
  return Run(generator);
}

Written EmptyMfg() {
  NUVXmlGeneratorMfg generator(new VORNKvoMfgDataImpl(), nullptr);
  return Run(generator);
}

// ---------------------------------------------------------------------------
// Policy

Written Policy(bool empty) {
  // Nested data built from the innermost object outwards, because each Add call is given a
  // finished object: the argument goes into the function, that into the inner parameter, then the
  // outer parameter, the option and the policy. An object changed after it had been added might
  // not show in the document.
  VORNKvoPolicyExchange policy;
  if (!empty) {
    policy.SetPolicyName(kAwkward);
    VORNKvoParameterExchange inner;
    inner.SetType(L"Class");
    inner.SetTypeName(L"");
    VORNKvoFunctionExchange function;
    function.SetTypeName(kAwkward);
    VORNKvoParameterExchange argument;
    argument.SetOrdinality(-7);
    argument.SetValue(L"<v>");
    function.AddFunctionParameterExchange(argument);
    inner.AddClassFunctionExchange(function);
    VORNKvoParameterExchange outer;
    outer.SetOrdinality(0);
    outer.AddClassParameterExchange(inner);
    // The outer parameter now has two class parameters, one with content and one made of defaults.
    // That matters for the fault fixture, which fails every second ClassParameter node and lets
    // the ones between through.
    outer.AddClassParameterExchange(VORNKvoParameterExchange());
    VORNKvoOptionExchange option;
    option.SetFunctionName(kAwkward);
    option.AddOptionParameterExchange(outer);
    VORNKvoStatusExchange status;
    status.SetVersionDeprecated(L"1");
    option.SetStatus(status);
    policy.AddOptionExchange(option);
    policy.AddOptionExchange(VORNKvoOptionExchange());
  }
  NUVXmlGeneratorPolicyExchange generator(policy);
  return Run(generator, "PolicyExchange");
}

// ---------------------------------------------------------------------------
// Document information and the assembly misc data

VORNKvoPartDocument DocumentOf(const wchar_t* file, bool full) {
  VORNKvoDocumentInformation information;
  information.SetFileName(file);
  if (full) {
    // Sets an empty date and no real one, so the document has no text that depends on when the
    // test runs.
    information.SetModificationDate(L"");
    information.SetAuthor(kAwkward);
    information.SetOrganization(L"Org");
    information.SetSourceSystem(L"Sys");
    information.SetVersion(L"9");
    information.SetUnits(L"in");
    information.SetComment(kAwkward);
    information.SetTolerance(1e-12);
    information.SetDocumentType(L"Part");
    information.SetFormatType(L"F");
    information.SetActiveConfiguration(L"<c>");
    // Repeats the active configuration, so the name appears both as the active one and in the
    // list. The second entry is an empty name.
    information.AddConfiguration(L"<c>");
    information.AddConfiguration(L"");
  } else {
    // Passes an empty list explicitly. The other fields except the file name stay as constructed.
    information.SetConfigurations({});
  }
  return VORNKvoPartDocument(information);
}

// A product with a part used twice, a sub-assembly holding it once more, misc data
// on the product, a reference and an instance, and placements.
VORNKvoInputProductStructure Product() {
  VORNKvoInputProductStructure product(kAwkward);
  product.SetProductConfigurationName(L"");
  product.SetPID(L"PID-top");
  auto* productMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscUserProperties& user = productMisc->AddUserProperties();
  user.SetName(kAwkward);
  user.AddProperty(VORNKvoMiscPropertyData(L"K", kAwkward, VORNKvoMiscPropertyType::kString));
  productMisc->AddBimProperties();
  product.SetMiscDataImpl(productMisc);

  // The references are created in the order part 0, Sub 1, Inner 2, Unplaced 3. PartDocInfo reads
  // number 0 and AssemblyVisualization gives scenes to 0 and 1, so the order of these calls is
  // part of the data. The local objects are edited after they have been added, which works only if
  // they share their data with the product.
  VORNKvoInputPSReference part = product.AddPartReference(L"Part <1>");
  part.SetPID(L"PID-part");
  part.SetDocument(DocumentOf(L"part.prt", true));
  VORNKvoInputPSReference sub = product.AddSubAssemblyReference(L"Sub");
  sub.SetPID(L"PID-sub");
  sub.SetDocument(DocumentOf(L"sub.asm", false));
  auto* subMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscBimPropertiesData& bim = subMisc->AddBimProperties();
  bim.SetName(L"B");
  bim.AddProperty(VORNKvoMiscBimPropertyData(L"M", L"1", VORNKvoMiscPropertyType::kInteger,
                                             VORNKvoMiscPropertyValueType::kMass, kAwkward));
  sub.SetMiscDataImpl(subMisc);
  VORNKvoInputPSReference inner = product.AddSubAssemblyReference(L"Inner");
  inner.SetPID(L"PID-inner");
  // No instance refers to this reference, so it can reach a document only through the list of
  // references and never through the tree.
  VORNKvoInputPSReference lonely = product.AddPartReference(L"Unplaced");
  lonely.SetPID(L"PID-unplaced");

  VORNKvoInputPSInstance first = product.AddRootInstance(L"Part.1", part);
  first.SetRGBColor(1, 2, 3);
  first.SetAlphaColor(0);
  first.SetHidden(true);
  first.SetPersistentName(kAwkward);
  auto* firstMisc = new VORNKvoPSInstanceMiscDataImpl();
  firstMisc->SetConfigurationName(kAwkward);
  firstMisc->AddUserProperties().SetName(L"Empty");
  first.SetMiscDataImpl(firstMisc);
  // A quarter turn about the y axis with determinant 1, so the placement is a proper rotation. Its
  // entries are only 0, 1 and -1, and the offset 1e-20 supplies the small number.
  const double rows[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  const double at[3] = {-0.5, 1e-20, 3};
  product.AddRootInstance(L"Part.2", part).SetInstancePositionMatrix(rows, at);
  VORNKvoInputPSInstance subInstance = product.AddRootInstance(L"Sub.1", sub);
  subInstance.SetSuppressed(true);
  // The four ways to place an instance occur together: here an offset without rotation, on the
  // next line a rotation without offset, Part.4 with no placement and Part.2 with both.
  sub.AddInstance(L"Part.3", part).SetInstancePositionMatrix(nullptr, at);
  sub.AddInstance(L"Inner.1", inner).SetInstancePositionMatrix(rows, nullptr);
  inner.AddInstance(L"Part.4", part);
  // Sub now appears twice below the root. Walked as a tree, the product holds the part six times:
  // Part.1, Part.2, and Part.3 and Part.4 once under each of Sub.1 and Sub.2.
  product.AddRootInstance(L"Sub.2", sub).SetInstancePositionMatrix(rows, at);
  return product;
}

Written PartDocInfo() {
  const VORNKvoInputProductStructure product = Product();
  // The generator gets a pointer to this local, so product and part have to live until Run has
  // returned.
  const VORNKvoInputPSReference part = product.GetReference(0);
  NUVXmlGeneratorPartDocumentInformation generator(&part);
  return Run(generator);
}

Written AsmDocInfo() {
  const VORNKvoInputProductStructure product = Product();
  VORNKvoDocumentInformation root;
  root.SetFileName(kAwkward);
  // An explicit tolerance of 0 on the root document, against 1e-12 on the part, which shows how
  // the writer treats a zero that was set.
  root.SetTolerance(0);
  NUVXmlGeneratorAsmDocumentInformation generator(&root, &product);
  return Run(generator);
}

Written MiscAsm() {
  const VORNKvoInputProductStructure product = Product();
  NUVXmlGeneratorMiscAsm generator(&product);
  return Run(generator);
}

// ---------------------------------------------------------------------------
// Visualization

using Node = VORNDefaultVisualizationSceneGraphNode;
using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

using kvoxml_test::AddNode;
using kvoxml_test::Points;

VORNVisualizationNormalsArrayHandle Normals(std::vector<float> xyz) {
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(std::move(xyz));
  return normals;
}

// Makes a polyline from flat xyz triples and the indices into them. The indices are a parameter
// that ends with this call, so the line definition must not keep the pointer it is given. The
// identifier is built from the number of indices, for example E<3 for three, so edges with equally
// many indices have the same one.
VORNVisualizationPolylineHandle Edge(std::vector<float> xyz, std::vector<int> indices,
                                     int lineType) {
  VORNVisualizationLineDefinitionArrayHandle lines(
      new VORNDefaultVisualizationLineDefinitionArray());
  lines->SetLineDefinitionData(lineType, indices.data(), static_cast<int>(indices.size()));
  VORNVisualizationPolylineHandle edge(new VORNDefaultVisualizationPolyline());
  edge->SetPolylineData(Points(std::move(xyz)), lines,
                        VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(
                            VORNString(L"E<") + VORNString(std::to_wstring(indices.size())))));
  return edge;
}

VORNVisualizationColorHandle Color(unsigned short r, unsigned short g, unsigned short b,
                                   int alpha) {
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(r, g, b);
  // Alpha is an int so that a negative value can mean that none is set. With -1 the colour keeps
  // no alpha from here, while 0 sets a real alpha of 0.
  if (alpha >= 0) color->SetAlpha(static_cast<unsigned short>(alpha));
  return color;
}

VORNVisualizationAttributesHandle Colored(unsigned short r, unsigned short g, unsigned short b,
                                          int alpha) {
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(Color(r, g, b, alpha));
  return attributes;
}

VORNVisualizationFontHandle Font(int pitch) {
  VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
  font->SetFontName(L"m\u00fcnchen <b>");
  font->SetTextHeight(0.5f);
  font->SetFontPitch(pitch);
  font->SetWidthScalingFactor(2);
  return font;
}

// Every polygon kind, loops of every type, faces with and without arrays, texture
// sets and colours.
VORNVisualizationMeshBodyHandle MeshBody(const NodeHandle& node, bool clean = false) {
  // Face and edge attributes are stored on node and not on the body, so the caller chooses which
  // node carries them. Scene passes the mesh node itself, ViewScene the Meshes group above it.
  // With clean set, the face without arrays is left out.
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->SetDisplayName(kAwkward);
  body->SetMechanicalID(L"");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kCapturedGeometry);

  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  // Seven indices, one more than two triangles need, so the list does not divide evenly by three.
  // The length given to AddTessellationData must match the array, as only a pointer and a count
  // are passed.
  const int triangles[] = {0, 1, 2, 2, 1, 0, 0};
  const int strip[] = {0, 1, 2};
  const int fan[] = {2, 1, 0};
  const int odd[] = {1};
  polygons->AddTessellationData(1, triangles, 7);
  polygons->AddTessellationData(2, strip, 3);
  polygons->AddTessellationData(3, fan, 3);
  polygons->AddTessellationData(0, odd, 1);
  // The loops cover three type numbers and shrink in content: the outer one has an edge with three
  // points, the inner one an edge with a single point, and the last has no edge.
  VORNVisualizationPolygonLoopHandle outer(new VORNDefaultVisualizationPolygonLoop(2));
  outer->AddEdge(Edge({0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 1, 2}, 2));
  VORNVisualizationPolygonLoopHandle inner(new VORNDefaultVisualizationPolygonLoop(1));
  inner->AddEdge(Edge({0.25f, 0.25f, 0}, {0}, 0));
  polygons->AddPolygonLoops(
      {outer, inner,
       VORNVisualizationPolygonLoopHandle(new VORNDefaultVisualizationPolygonLoop(5))});
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  // Three points and three normals, nine floats each, so the indices 0 to 2 used by the polygons
  // above all have a point behind them.
  face->SetMeshData(Points({0, 0, 0, 1, 0, 0, 0.1f, 0.2f, 1e-30f}),
                    Normals({0, 0, 1, 0, 0, -1, 0.6f, 0, 0.8f}), polygons, {});
  face->SetPID(kAwkward);
  face->SetEntityID(VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"MF")));
  // The sets are added with z before a<, so the golden pins the order in which they come out. They
  // hold one and two coordinate pairs for a face of three points. The name a< is the one that the
  // texture in Materials asks for.
  face->SetTextureUVSet(L"z", {0, 1});
  face->SetTextureUVSet(L"a<", {0.5f, 0.25f, 1, 1});
  body->AddFace(face);
  VORNVisualizationAttributesHandle faceAttributes = Colored(65535, 0, 0, 1);
  faceAttributes->SetFont(Font(3));
  node->SetFaceAttributes(face, faceAttributes);

  // A face with no arrays at all: its lists are missing and their writers fail.
  if (!clean) body->AddFace(VORNVisualizationMeshHandle(new VORNDefaultVisualizationMesh()));

  // Its indices run backwards over the two points, and the colour set for it below has no alpha,
  // unlike that of the face.
  VORNVisualizationPolylineHandle boundary = Edge({0, 0, 0, 0, 1, 0}, {1, 0}, 3);
  body->AddEdge(boundary);
  node->SetEdgeAttributes(boundary, Colored(0, 1, 2, -1));
  return body;
}

VORNVisualizationAttributesHandle Materials() {
  using Material = VORNDefaultVisualizationMaterial;
  using Texture = VORNDefaultVisualizationTexture;
  using Image = VORNDefaultVisualizationTextureInMemoryImage;
  VORNVisualizationMaterialHandle glass(new Material(kAwkward, L""));
  glass->SetColor(Material::kTransparency, 1, 2, 3);
  glass->SetCoefficient(Material::kTransparency, 0.9f);
  glass->SetShininess(0);
  VORNVisualizationTextureHandle texture(new Texture(L"tex <1>"));
  texture->SetTextureUVName(L"a<");
  texture->SetTextureFilePath(kAwkward);
  texture->SetTextureWrapMode(Texture::kWrapClamp, Texture::kWrapRepeat);
  texture->SetTextureMethod(Texture::kMethodReplace);
  VORNVisualizationTextureInMemoryImageHandle image(new Image());
  image->SetPixelFormat(Image::kPixelFormatRGB);
  image->SetWidth(1);
  image->SetHeight(1);
  // The image fields agree with each other: one level of 1 by 1 pixels at three bytes for RGB
  // makes the 3 bytes passed to SetMipmap. A larger width or height needs a longer pixel array and
  // count.
  image->SetMipmapsCount(1);
  const unsigned char pixel[3] = {0, 127, 255};
  image->SetMipmap(0, pixel, 3);
  texture->SetTextureInMemoryImage(image);
  glass->AddTexture(Material::kDiffuseColorTextures, texture);
  // An empty list of specular textures, set explicitly beside a diffuse list with one entry.
  glass->SetTextures(Material::kSpecularColorTextures, {});
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->AddMaterial(glass);
  attributes->AddMaterial(VORNVisualizationMaterialHandle(new Material(L"", L"")));
  // Hidden is present with the value false, which differs from attributes that have no hidden
  // entry at all. The layer number -1 is an edge value too.
  attributes->SetHidden(VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(false)));
  attributes->SetLayer(-1, kAwkward);
  return attributes;
}

VORNVisualizationWireBodyHandle WireBody() {
  VORNVisualizationWireBodyHandle body(new VORNDefaultVisualizationWireBody());
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  // The first wire has no curve; the loop below then adds four, one for each curve kind.
  body->AddWire(Edge({0, 0, 0, 2, 0, 0}, {0, 1}, 1));
  const double c[3] = {0, 0, 0}, e[3] = {1, 0, 0}, n[3] = {0, 0, 1};
  VORNVisualizationCurveHandle line(new VORNDefaultVisualizationCurve());
  line->SetLine(c, e);
  VORNVisualizationCurveHandle circle(new VORNDefaultVisualizationCurve());
  circle->SetCircle(c, 0.1, n, e, -1, 1);
  VORNVisualizationCurveHandle ellipse(new VORNDefaultVisualizationCurve());
  ellipse->SetEllipse(e, 3, 0.5, n, e, 0.25, 0.5);
  VORNVisualizationCurveHandle spline(new VORNDefaultVisualizationCurve());
  spline->SetBSpline(3, {0, 0, 0}, {}, {0, 1});
  for (const auto& curve : {line, circle, ellipse, spline}) {
    // A new polyline is made in each round, because SetCurve changes the edge it is called on. One
    // shared edge would leave all four wires with the last curve, the spline.
    VORNVisualizationPolylineHandle edge = Edge({0, 0, 0, 1, 1, 1}, {0, 1}, 2);
    edge->SetCurve(curve);
    body->AddWire(edge);
  }
  return body;
}

VORNVisualizationPointBodyHandle PointBody(bool clean = false) {
  VORNVisualizationPointBodyHandle body(new VORNDefaultVisualizationPointBody());
  body->SetDisplayName(L"");
  VORNVisualizationPointsHandle marked(new VORNDefaultVisualizationPoints());
  // The two points are listed in reverse order, so the output shows whether the indices or the
  // stored points decide the order.
  const int indices[] = {1, 0};
  marked->SetPoints(Points({1, 2, 3, -4, -5, -6}), indices, 2, Color(7, 8, 9, 10), {});
  marked->SetMarkerStyle(-2);
  body->AddPointSet(marked);
  // A point set that never receives points is added unless clean is set. ViewScene passes its own
  // flag on to this function, while Scene takes the default and so includes the empty set.
  if (!clean)
    body->AddPointSet(VORNVisualizationPointsHandle(new VORNDefaultVisualizationPoints()));
  return body;
}

void AddAnnotation(const NodeHandle& group, const wchar_t* kind, int pitch, int lineStyle) {
  NodeHandle node = AddNode(group, kind);
  VORNVisualizationPMIBodyHandle pmi(new VORNDefaultVisualizationPMIBody());
  pmi->SetDisplayName(kind);
  pmi->SetID(kAwkward);
  // Four owners of different form: a nested path to 3000000000, which exceeds the signed 32-bit
  // maximum of 2147483647, a small Ruxo number, an empty identifier and an undefined one. This
  // gives the PMIOwnerID fault several candidates to count through.
  pmi->AddOwner(Nested(2, Nuv(3000000000u)));
  pmi->AddOwner(VORNPersistentID(new VORNPersistentIDRuxo(1)));
  pmi->AddOwner(VORNPersistentID());
  pmi->AddOwner(VORNPersistentID(new VORNPersistentIDUndefined()));
  pmi->AddEdge(Edge({0, 0, 0, 1, 0, 0}, {0, 1}, 1));
  VORNVisualizationTextHandle text(new VORNDefaultVisualizationText(kAwkward));
  const float anchor[3] = {1, 2, 3}, direction[3] = {0, 1, 0}, normal[3] = {1, 0, 0};
  text->SetPlacement(anchor, direction, normal);
  text->SetColor(Color(1, 1, 1, 2));
  text->SetFont(Font(pitch));
  pmi->AddText(text);
  // An empty text without placement, colour or font, after one that has all three.
  pmi->AddText(VORNVisualizationTextHandle(new VORNDefaultVisualizationText(L"")));
  node->SetVisualizationPMIBody(pmi);
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  VORNVisualizationLineAttributeHandle line(new VORNDefaultVisualizationLineAttribute());
  line->SetLineWeight(0);
  // The callers vary this number and the font pitch from annotation to annotation, so together the
  // scenes exercise a range of styles, with the weight fixed at 0.
  line->SetLineStyle(lineStyle);
  attributes->SetLineAttribute(line);
  node->SetAttributes(attributes);
}

VORNVisualizationPIDArrayHandle PIDs(std::initializer_list<const wchar_t*> ids) {
  // With no arguments the loop does nothing and the result is an empty list, not a null handle.
  // The capture below uses that for its annotations.
  VORNVisualizationPIDArrayHandle list(new VORNDefaultVisualizationPIDArray());
  for (const wchar_t* id : ids) list->AddPID(VORNString(id));
  return list;
}

void AddViewsAndCaptures(VORNDefaultVisualizationExporter& exporter) {
  VORNVisualizationViewArrayHandle views(new VORNVisualizationViewArray());
  VORNVisualizationViewHandle view(new VORNDefaultVisualizationView(kAwkward));
  view->SetPID(L"V<1>");
  // The view axes are x and z, so the plane stands upright. The capture uses the same three
  // vectors for its clipping plane further down.
  const double o[3] = {0, 0, -1e-8}, x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
  view->SetViewAxis(o, x, y);
  view->SetAnnotationPIDs(PIDs({kAwkward, L""}));
  views->Add(view);
  // A view with an empty name and nothing else; the captures end in the same way. Each array thus
  // holds one complete and one bare entry.
  views->Add(VORNVisualizationViewHandle(new VORNDefaultVisualizationView(L"")));
  exporter.SetViews(views);

  VORNVisualizationCaptureArrayHandle captures(new VORNVisualizationCaptureArray());
  VORNVisualizationCaptureHandle capture(new VORNDefaultVisualizationCapture(kAwkward));
  capture->SetIsActive(true);
  capture->SetHiddenText(kAwkward);
  VORNVisualizationCameraHandle camera(new VORNDefaultVisualizationCamera());
  camera->SetCameraName(kAwkward);
  camera->SetPerspectiveCamera(0.001);
  const double eye[3] = {1, 1, 1}, target[3] = {0, 0, 0}, up[3] = {0, 0, 1};
  camera->SetOrientation(eye, target, up);
  capture->SetCamera(camera);
  capture->SetClippingPlane(o, x, y);
  capture->SetAnnotationPIDs(PIDs({}));
  capture->SetFTACGPIDs(PIDs({L"F<1>"}));
  capture->SetManagesGeometry(true);
  // Body identifiers in three states: a plain number, a source identifier inside one instance
  // level, and an empty one.
  capture->SetBodyPIDs({Nuv(1), Nested(1, Source(L"Body")), VORNPersistentID()});
  captures->Add(capture);
  captures->Add(VORNVisualizationCaptureHandle(new VORNDefaultVisualizationCapture(L"")));
  exporter.SetCaptures(captures);
}

// The scene every mode is written over: geometry of each kind, a PMI branch with
// one annotation per group, a transform, attributes on every level.
VORNDefaultVisualizationExporter Scene() {
  // A new scene is built on each call, so fixtures in different modes, and the two runs of the
  // streaming test, never see each other's nodes. The document path and name are fixed texts that
  // need escaping.
  VORNDefaultVisualizationExporter exporter(new VORNDocument(
      new VORNFile(VORNFilePath(VORNString(L"/fixtures/part <a>.prt"))), kAwkward));
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle geometry = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY);
  geometry->SetAttributes(Colored(1, 2, 3, 4));
  NodeHandle meshes = AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES);
  NodeHandle mesh = AddNode(meshes, L"Mesh");
  mesh->SetVisualizationMeshBody(MeshBody(mesh));
  mesh->SetAttributes(Materials());
  // A quarter turn about z, stored as nine floats, with a translation that mixes a small, a
  // negative and a very large value. Only this one node has a transform.
  const float matrix[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const float translation[3] = {0.1f, -2, 3e10f};
  mesh->SetTransform(matrix, translation);
  AddNode(meshes, L"Mesh");  // no body: its writer fails, the sibling stays
  NodeHandle wires = AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAMES);
  AddNode(wires, L"Wireframe")->SetVisualizationWireBody(WireBody());
  NodeHandle points = AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTS);
  AddNode(points, L"PointSet")->SetVisualizationPointBody(PointBody());
  AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES);  // an empty group

  NodeHandle pmi = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PMI);
  NodeHandle notes = AddNode(pmi, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_NOTES);
  AddAnnotation(notes, L"Note", 1, 15);
  AddAnnotation(notes, L"NoteBalloon", 2, 0);
  AddAnnotation(AddNode(pmi, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUMS),
                L"DatumReferenceFrame", 0, 16);
  AddAnnotation(AddNode(pmi, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSIONS),
                L"DimensionCoordinate", 1, 7);
  AddAnnotation(AddNode(pmi, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOLS),
                L"GeomTolOther", 2, 1);
  AddAnnotation(AddNode(pmi, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROUGHNESSES),
                L"Roughness", 9, 2);
  // A node whose kind is none of the group names used above and which has no body, so it takes the
  // writers to their case for other nodes.
  AddNode(root, L"Something else");

  // Builds a handle of the type that the exporter expects from the pointer inside root. Both
  // handles refer to the same node, and the local one ends when the function returns.
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  exporter.SetVisualizationUnit(VORNUnit::kInch);
  exporter.SetBackgroundColor(0, 65535, 256);
  const float center[3] = {-1, 0, 1e-3f};
  exporter.SetBoundingSphere(center, 0);
  AddViewsAndCaptures(exporter);
  return exporter;
}

// The alternative layout: model views under the root, design and section views
// below them, geometry and notes inside each model view. A clean scene holds no item
// that its writer fails on.
VORNDefaultVisualizationExporter ViewScene(bool clean = false) {
  // Sets only the scene root: no document, unit, views or captures, so the exporter's defaults are
  // written for those. VisualizationFile adds a document afterwards.
  VORNDefaultVisualizationExporter exporter;
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle views = AddNode(root, L"ModelViews");
  // The inner call makes the DesignViews node and returns it as the parent of the ModelView, so
  // one line adds two levels. The tree reads ModelViews, DesignViews, ModelView, Meshes, Mesh from
  // the top.
  NodeHandle design = AddNode(AddNode(views, L"DesignViews"), L"ModelView");
  NodeHandle meshes = AddNode(design, L"Meshes");
  AddNode(meshes, L"Mesh")->SetVisualizationMeshBody(MeshBody(meshes, clean));
  AddAnnotation(AddNode(design, L"Notes"), L"Note", 1, 3);
  NodeHandle section = AddNode(AddNode(views, L"SectionViews"), L"ModelView");
  AddNode(AddNode(section, L"Points"), L"PointSet")->SetVisualizationPointBody(PointBody(clean));
  AddAnnotation(AddNode(section, L"Notes"), L"NoteFlag", 2, 4);
  AddNode(AddNode(section, L"Wireframes"), L"Wireframe")->SetVisualizationWireBody(WireBody());
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  return exporter;
}

Written Visualization(const VORNDefaultVisualizationExporter& exporter, int mode, int preserve,
                      bool dump) {
  // The generator keeps a pointer to the exporter. SceneIn passes a temporary, which lives until
  // the full call expression has ended and therefore through Run. The three settings have to be
  // made before Run, as that is where the document is generated.
  NUVXmlGeneratorVisuXML generator(&exporter);
  generator.SetGenerationMode(mode);
  generator.SetPreserveStructureMode(preserve);
  generator.SetIsVisuDataDump(dump);
  return Run(generator, "Visu");
}

Written SceneIn(int mode, int preserve = 1, bool dump = false) {
  return Visualization(Scene(), mode, preserve, dump);
}

Written EmptyVisualization() {
  VORNDefaultVisualizationExporter exporter;
  // The root has no children, and both arrays exist but are empty, which is a different input from
  // an exporter whose views and captures were never set.
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(
      new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT)));
  exporter.SetViews(VORNVisualizationViewArrayHandle(new VORNVisualizationViewArray()));
  exporter.SetCaptures(VORNVisualizationCaptureArrayHandle(new VORNVisualizationCaptureArray()));
  return Visualization(exporter, 3, 1, false);
}

// The part visualization entry point, which writes the file of the target.
Written VisualizationFile() {
  // Declared first so that the folder outlives everything that uses the path, up to the ReadFile
  // at the end. The exporter's own document keeps a fixed path, so text taken from it is the same
  // in each run although the target's folder changes.
  kvoxml_test::TempDir dir;
  const std::string path = dir / "out.visu";
  VORNRepresentation target(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"target"));
  VORNDefaultVisualizationExporter exporter = ViewScene(true);
  exporter.SetDocument(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString(L"/fixtures/views.prt"))), L"Views"));
  Written out;
  // The entry point opens and writes the target itself, so the bytes are read back from disk
  // afterwards and not taken from a writer.
  out.result = NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter);
  out.text = kvoxml_test::ReadFile(path);
  return out;
}

// ---------------------------------------------------------------------------
// Assembly visualization

Written AssemblyVisualization(int mode) {
  const VORNKvoInputProductStructure product = Product();
  // The product is const, yet a scene is set through the reference it returns, so this depends on
  // that object sharing its data with the product. Reference 0 gets the view layout and 1 the full
  // scene, both with their failing items, while 2 and 3 get none.
  product.GetReference(0).SetVisualization(ViewScene());
  product.GetReference(1).SetVisualization(Scene());
  auto* data = new VORNKvoVizPSDataImpl();
  // Comes after the scenes have been set, so the references made from the product can include
  // them. The generator receives this list and also the product, which must stay alive until Run
  // returns.
  data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(product.MakeVisualizationReferences()));
  NUVXmlGeneratorVizAsm generator(data, &product);
  generator.SetGenerationMode(mode);
  return Run(generator, "Visu");
}

// The assembly entry point: references without a product structure.
Written AssemblyVisualizationFile() {
  kvoxml_test::TempDir dir;
  const std::string path = dir / "out.visu";
  VORNRepresentation target(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"target"));
  auto* references = new VORNDefaultVisualizationAsmReferenceArray();
  references->AddAsmReference(new VORNDefaultVisualizationAsmReference(L"PID<1>", ViewScene(true)));
  // The second reference has an empty identifier and an exporter without a scene root, next to a
  // first one that is complete.
  references->AddAsmReference(
      new VORNDefaultVisualizationAsmReference(L"", VORNDefaultVisualizationExporter()));
  VORNDefaultVisualizationAsmExporter exporter(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString(L"/fixtures/top.asm"))), L"Top"));
  exporter.SetAsmReferences(references);
  Written out;
  out.result = NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, &exporter);
  out.text = kvoxml_test::ReadFile(path);
  return out;
}

// ---------------------------------------------------------------------------
// The part-data document

Written PartData() {
  // Puts the data of three other fixture groups into one import result, so the mapping, misc and
  // PMI fill functions are seen together in a single document. The rest of the containers stay
  // empty.
  VORNKvoPartImportResult import = VORNKvoPartImportResult::MakeWithEmptyContainers();
  FillMapping(*import.GetMappingDataImpl());
  FillMisc(*import.GetMiscDataImpl());
  import.GetPMIDataImpl()->SetAnnotationSetCount(1);
  FillPMIView(import.GetPMIDataImpl()->GetOrCreateAnnotationSet(0).GetOrCreateAnnotationView(0),
              true);
  VORNKvoNuvXmlDocWriter writer;
  Written out;
  out.result = writer.Generate(import);
  // The document is taken from the writer after Generate and saved whatever the result was, as in
  // Run.
  out.text = writer.GetDocument()->SaveToString();
  return out;
}

// ---------------------------------------------------------------------------

struct Fixture {
  // Becomes the golden's file name and, with hyphens turned into underscores, part of the test
  // name. It therefore has to be unique even after that change: a-b and a_b would collide.
  const char* name;
  // Called once by the golden test and twice by the streaming test, so it must build its data from
  // scratch and give the same bytes each time.
  std::function<Written()> make;
};

const std::vector<Fixture>& Fixtures() {
  // Rows come as a plain function, as a lambda that fixes arguments, or as either of these inside
  // Faulted. A fault row tells where failures fall: viz-failed-coordinate, for example, fails the
  // fifth, tenth and fifteenth attribute Y and lets the others through. A new row needs a golden
  // file of the same name.
  static const std::vector<Fixture> fixtures = {
      {"mapping", Mapping},
      {"mapping-empty", EmptyMapping},
      {"mapping-failed-identifier", [] { return Faulted(kNode, "PersistentID", 3, Mapping); }},
      {"mapping-failed-count", [] { return Faulted(kAttribute, "Count", 1, Mapping); }},
      {"entities", Entities},
      {"entities-empty", EmptyEntities},
      {"entities-failed-name", [] { return Faulted(kValue, "PersistentName", 2, Entities); }},
      {"pmi", [] { return PMI(true); }},
      {"pmi-without-plane", [] { return PMI(false); }},
      {"pmi-empty", EmptyPMI},
      {"pmi-failed-text", [] { return Faulted(kNode, "Text", 1, [] { return PMI(true); }); }},
      {"pmi-failed-dimension",
       [] { return Faulted(kNode, "Dimension", 2, [] { return PMI(true); }); }},
      {"pmi-failed-value-attribute",
       [] { return Faulted(kAttribute, "Value", 1, [] { return PMI(true); }); }},
      {"misc", [] { return Misc(true); }},
      {"misc-without-mapping", [] { return Misc(false); }},
      {"misc-empty", EmptyMisc},
      {"misc-failed-entity",
       [] { return Faulted(kNode, "PersistentID", 2, [] { return Misc(true); }); }},
      {"misc-failed-property",
       [] { return Faulted(kNode, "Property", 1, [] { return Misc(true); }); }},
      {"misc-asm", MiscAsm},
      {"misc-asm-failed-instance", [] { return Faulted(kNode, "InstanceData", 1, MiscAsm); }},
      {"mfg", [] { return Mfg(true); }},
      {"mfg-without-mapping", [] { return Mfg(false); }},
      {"mfg-empty", EmptyMfg},
      {"mfg-failed-original",
       [] { return Faulted(kNode, "OriginalID", 2, [] { return Mfg(true); }); }},
      {"policy", [] { return Policy(false); }},
      {"policy-empty", [] { return Policy(true); }},
      {"policy-failed-parameter",
       [] { return Faulted(kNode, "ClassParameter", 2, [] { return Policy(false); }); }},
      {"docinfo-part", PartDocInfo},
      {"docinfo-asm", AsmDocInfo},
      {"docinfo-asm-failed-document",
       [] { return Faulted(kNode, "SubAssemblyDocumentInfo", 2, AsmDocInfo); }},
      {"part-data", PartData},
      {"viz-mode-0", [] { return SceneIn(0); }},
      {"viz-mode-1", [] { return SceneIn(1); }},
      {"viz-mode-2", [] { return SceneIn(2); }},
      {"viz-mode-3", [] { return SceneIn(3); }},
      {"viz-mode-4", [] { return SceneIn(4); }},
      {"viz-mode-0-flat", [] { return SceneIn(0, 0); }},
      {"viz-mode-3-flat", [] { return SceneIn(3, 0); }},
      {"viz-mode-0-dump", [] { return SceneIn(0, 1, true); }},
      {"viz-mode-3-dump", [] { return SceneIn(3, 1, true); }},
      {"viz-views-mode-3", [] { return Visualization(ViewScene(), 3, 1, false); }},
      {"viz-views-mode-2-flat", [] { return Visualization(ViewScene(), 2, 0, false); }},
      {"viz-empty", EmptyVisualization},
      {"viz-file", VisualizationFile},
      {"viz-failed-scene-node",
       [] { return Faulted(kNode, "SceneNode", 4, [] { return SceneIn(3); }); }},
      {"viz-failed-vertex", [] { return Faulted(kNode, "Vertex", 2, [] { return SceneIn(3); }); }},
      {"viz-failed-index", [] { return Faulted(kNode, "Index", 3, [] { return SceneIn(3); }); }},
      {"viz-failed-identifier",
       [] { return Faulted(kNode, "PMIOwnerID", 3, [] { return SceneIn(3); }); }},
      {"viz-failed-coordinate",
       [] { return Faulted(kAttribute, "Y", 5, [] { return SceneIn(3); }); }},
      {"viz-failed-count",
       [] { return Faulted(kAttribute, "SceneNodeCount", 2, [] { return SceneIn(3); }); }},
      {"viz-failed-material",
       [] { return Faulted(kNode, "VisuMaterial", 1, [] { return SceneIn(3); }); }},
      {"viz-failed-camera", [] { return Faulted(kNode, "Camera", 1, [] { return SceneIn(3); }); }},
      {"asm-viz-mode-3", [] { return AssemblyVisualization(3); }},
      {"asm-viz-mode-0", [] { return AssemblyVisualization(0); }},
      {"asm-viz-mode-2", [] { return AssemblyVisualization(2); }},
      {"asm-viz-file", AssemblyVisualizationFile},
      {"asm-viz-failed-instance",
       [] { return Faulted(kNode, "PSInstance", 2, [] { return AssemblyVisualization(3); }); }},
      {"asm-viz-failed-transform",
       [] { return Faulted(kAttribute, "Z", 3, [] { return AssemblyVisualization(3); }); }},
  };
  return fixtures;
}

// Names the fixture in test listings instead of its bytes.
void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

class GoldenFixturesTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(GoldenFixturesTest, DocumentAndResultMatchTheGolden) {
  const Written written = GetParam().make();
  char code[32];
  // The cast is there because %x expects an unsigned int. The buffer has ample room: 0x, eight
  // digits for 32 bits and the closing zero take 11 of the 32 characters.
  std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned int>(written.result.GetCode()));
  // The result rides along as a comment after the document, so that a change in
  // how failures fold shows as plainly as a change in the bytes.
  golden::Check(std::string("fixtures/") + GetParam().name + ".xml",
                written.text + "<!-- result " + code + " -->\n");
}

TEST_P(GoldenFixturesTest, StreamedDocumentAndResultEqualTheDom) {
  // This run uses kDom, the resting value of t_mode. The streaming run below calls the same
  // builder, so any difference comes from the mode and not from the data.
  const Written dom = GetParam().make();
  t_mode = NUVXmlDocWriter::Mode::kStream;
  const Written streamed = GetParam().make();
  // Put back before the comparisons, since t_mode is global and the tests after this one in the
  // same process count on kDom.
  t_mode = NUVXmlDocWriter::Mode::kDom;
  EXPECT_EQ(streamed.result, dom.result);
  EXPECT_EQ(streamed.text, dom.text);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenFixturesTest, ::testing::ValuesIn(Fixtures()),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so viz-mode-0-flat is listed as viz_mode_0_flat. The golden's
                           // file name keeps its hyphens, because only this copy is changed.
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
