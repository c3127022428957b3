/*
 * Checks the XML written for dimensions, tolerances, datums, datum targets, roughness and notes.
 * Each test fills the model in pmi_ through View(), then calls WrittenView(), which writes the
 * whole model into written_ and hands back the first annotation view of the result. Changes to the
 * model must come before that call, since the returned nodes show the state at the time of
 * writing. Expected names are compared as vectors, so the order of attributes and child elements
 * counts as well as their presence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/pmi/PMITestSupport.h"

using pmitest::Attr;
using pmitest::AttributeNames;
using pmitest::ChildNames;
using Names = std::vector<std::string>;

namespace {

class PMIKindsGeneratorTest : public ::testing::Test {
 protected:
  // Set 0 and view 0 are created on the first call and found again later, so repeated calls add to
  // the one view that WrittenView() reads back.
  VORNKvoPMIAnnotationViewData& View() {
    return pmi_->GetOrCreateAnnotationSet(0).GetOrCreateAnnotationView(0);
  }
  // A pugi::xml_node is a handle that does not own its document, so the nodes returned from here
  // depend on written_ and should be read before the next write. The check is an EXPECT because
  // gtest's ASSERT macros do not compile in a function that returns a value.
  pugi::xml_node WrittenView() {
    pmitest::Write(pmi_.holder.GetImpl(), written_);
    EXPECT_TRUE(written_.result.IsSuccess());
    return written_.pmi.child("AnnotationSet").child("AnnotationView");
  }

  pmitest::PMI pmi_;
  pmitest::Written written_;
};

// fill prepares a new dimension, and the lists hold the attribute names expected on the elements
// written for it. An absent child gives a null pugi node, which has no attributes, so an empty
// list matches a missing element.
struct DimensionCase {
  const char* name;
  std::function<void(VORNKvoPMIDimensionData&)> fill;
  Names dimensionAttributes;
  Names valueAttributes;
  Names toleranceAttributes;  // empty: no "Tolerance"
  Names fakeAttributes;       // empty: no "FakeValue"
  Names textsAttributes;
};

TEST_F(PMIKindsGeneratorTest, DimensionWritesValueTolerancesFakeValueAndTexts) {
  const Names kValue{"Value", "Unit", "Precision"};
  // HasText is written even for a dimension without texts; the single texts follow it when they
  // are set.
  const Names kNoTexts{"HasText"};
  const DimensionCase cases[] = {
      {"plain value",
       [](VORNKvoPMIDimensionData& d) {
         d.SetType(kPMIDimensionDistance, kPMIDimensionSubLinear);
         d.SetDimensionValue(42.5, kPMIUnitMillimeter, 2);
       },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {},
       {},
       kNoTexts},
      {"coordinate dimension",
       [](VORNKvoPMIDimensionData& d) {
         d.SetType(kPMIDimensionCoordinate, kPMIDimensionSubOffset);
         // Both a coordinate triple and a plain value are set, with the plain value last. The
         // expected names hold just Coordinates, X, Y and Z, so the later call must not bring
         // Value, Unit or Precision back.
         d.SetCoordDimensionValue(1.5, -2, 3);
         d.SetDimensionValue(9, kPMIUnitInch, 1);
       },
       {"MainType", "SubType", "IsDriving"},
       {"Coordinates", "X", "Y", "Z"},
       {},
       {},
       kNoTexts},
      {"callout feature type",
       [](VORNKvoPMIDimensionData& d) { d.SetCalloutFeatureAnnotationType(kPMICalloutHole); },
       {"MainType", "SubType", "CalloutFeatureAnnotationType", "IsDriving"},
       kValue,
       {},
       {},
       kNoTexts},
      {"numerical tolerances",
       [](VORNKvoPMIDimensionData& d) { d.SetDimensionTolerances(0.1, -0.2, true, 3, L"", L""); },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {"Upper", "Lower", "TolerancePrecision"},
       {},
       kNoTexts},
      {"text tolerances only",
       [](VORNKvoPMIDimensionData& d) { d.SetDimensionTolerances(0, 0, false, 3, L"H7", L"g6"); },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {"AlphaUpper", "AlphaLower"},
       {},
       kNoTexts},
      {"both tolerances and both fake values",
       [](VORNKvoPMIDimensionData& d) {
         // The flag true makes both numerical bounds appear, even the lower one of 0, and one
         // non-empty text is enough for both AlphaUpper and AlphaLower. In the case before, the
         // flag is false, so the bounds and the precision of 3 stay out.
         d.SetDimensionTolerances(0.1, 0, true, 2, L"H7", L"");
         // A numerical fake value keeps its text as well: 5 and approx give NumValue and
         // AlphaValue. The alphanumerical kind in the next case writes the text and drops the
         // number.
         d.SetDimensionFakeValue(true, kPMIFakeNumerical, L"approx", 5);
       },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {"Upper", "Lower", "TolerancePrecision", "AlphaUpper", "AlphaLower"},
       {"NumValue", "AlphaValue"},
       kNoTexts},
      {"text fake value",
       [](VORNKvoPMIDimensionData& d) {
         d.SetDimensionFakeValue(true, kPMIFakeAlphanumerical, L"THRU", 0);
       },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {},
       {"AlphaValue"},
       kNoTexts},
      {"texts",
       [](VORNKvoPMIDimensionData& d) {
         d.SetDimensionTexts(L"p", L"s", L"b", L"a", L"u", L"l", L"h", L"w");
       },
       {"MainType", "SubType", "IsDriving"},
       kValue,
       {},
       {},
       {"HasText", "Prefix", "Suffix", "Before", "After", "Upper", "Lower", "HoleCalloutDim",
        "Below"}},
  };
  for (const DimensionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model per case keeps dimensions of earlier cases out of the output, where the lookup
    // below takes the first Dimension it finds.
    pmi_ = pmitest::PMI();
    c.fill(View().GetNewDimension(0));
    pugi::xml_node d = WrittenView().child("Dimension");
    ASSERT_TRUE(d);
    EXPECT_EQ(AttributeNames(d), c.dimensionAttributes);
    EXPECT_EQ(ChildNames(d), (Names{"Value", "Texts", "Annotation"}));
    pugi::xml_node value = d.child("Value");
    EXPECT_EQ(AttributeNames(value), c.valueAttributes);
    EXPECT_EQ(AttributeNames(value.child("Tolerance")), c.toleranceAttributes);
    EXPECT_EQ(AttributeNames(value.child("FakeValue")), c.fakeAttributes);
    EXPECT_EQ(AttributeNames(d.child("Texts")), c.textsAttributes);
  }
}

TEST_F(PMIKindsGeneratorTest, DimensionValuesAreWrittenAsGiven) {
  VORNKvoPMIDimensionData& coordinate = View().GetNewDimension(0);
  coordinate.SetType(kPMIDimensionCoordinate, kPMIDimensionSubOffset);
  coordinate.SetDrivingFlag(true);
  coordinate.SetCoordDimensionValue(1.5, -2, 3);
  VORNKvoPMIDimensionData& radius = View().GetNewDimension(1);
  radius.SetType(kPMIDimensionRadius, kPMIDimensionSubCurvilinear);
  radius.SetCalloutFeatureAnnotationType(kPMICalloutCountersink);
  radius.SetDimensionValue(0.125, kPMIUnitInch, 3);
  radius.SetDimensionTolerances(0.01, -0.02, true, 4, L"+", L"-");
  radius.SetDimensionFakeValue(true, kPMIFakeNumerical, L"", 0.2);
  radius.SetDimensionTexts(L"R", L"", L"", L"", L"", L"", L"", L"TYP");
  pugi::xml_node d = WrittenView().child("Dimension");
  EXPECT_EQ(Attr(d, "MainType"), "Coordinate");
  EXPECT_EQ(Attr(d, "SubType"), "Offset");
  EXPECT_EQ(Attr(d, "IsDriving"), "true");
  // Coordinates is spelled True with a capital, unlike IsDriving above, which is true in lower
  // case. The comparison is by exact text, and the restorator tests use the same spelling as
  // input.
  EXPECT_EQ(Attr(d.child("Value"), "Coordinates"), "True");
  EXPECT_EQ(Attr(d.child("Value"), "X"), "1.5");
  EXPECT_EQ(Attr(d.child("Value"), "Y"), "-2");
  EXPECT_EQ(Attr(d.child("Value"), "Z"), "3");

  d = d.next_sibling("Dimension");
  EXPECT_EQ(Attr(d, "MainType"), "Radius");
  EXPECT_EQ(Attr(d, "CalloutFeatureAnnotationType"), "Countersink");
  pugi::xml_node value = d.child("Value");
  EXPECT_EQ(Attr(value, "Value"), "0.125");
  EXPECT_EQ(Attr(value, "Unit"), "Inch");
  EXPECT_EQ(Attr(value, "Precision"), "3");
  pugi::xml_node tolerance = value.child("Tolerance");
  EXPECT_EQ(Attr(tolerance, "Upper"), "0.01");
  EXPECT_EQ(Attr(tolerance, "Lower"), "-0.02");
  EXPECT_EQ(Attr(tolerance, "TolerancePrecision"), "4");
  EXPECT_EQ(Attr(tolerance, "AlphaUpper"), "+");
  EXPECT_EQ(Attr(tolerance, "AlphaLower"), "-");
  EXPECT_EQ(Attr(value.child("FakeValue"), "NumValue"), "0.2");
  pugi::xml_node texts = d.child("Texts");
  EXPECT_EQ(Attr(texts, "HasText"), "true");
  EXPECT_EQ(Attr(texts, "Prefix"), "R");
  EXPECT_EQ(Attr(texts, "Below"), "TYP");
  EXPECT_EQ(Attr(texts, "Suffix"), "");
}

// Builds a row from modifiers given as (type, magnitude or a negative number for none).
VORNKvoPMIGDTRow* MakeRow(std::vector<std::pair<NUVPMIToleranceModifier, double>> modifiers,
                          VORNKvoPMIGDTRefFrameData* frame = nullptr) {
  std::vector<VORNKvoPMIZoneModifier*> made;
  for (const auto& m : modifiers) {
    // The sign doubles as the flag for a magnitude: -1 gives false and leaves the modifier without
    // one, 12.5 gives true. Zero also counts as a magnitude, since the test is >= 0.
    made.push_back(new VORNKvoPMIZoneModifier(m.first, m.second >= 0, m.second));
  }
  // The array behind made.data() ends with this function, so the row may use it during
  // construction but not later; the modifiers themselves are on the heap and live on. The fixed
  // numbers come back in the output as TolValue 0.25, RefineTol 0.1, RateUnit1 2 and RateUnit2 3.
  return new VORNKvoPMIGDTRow(kPMIToleranceValueDiameter, 0.25, 0.1, 2, 3,
                              static_cast<int>(made.size()), made.data(), frame);
}

TEST_F(PMIKindsGeneratorTest, ToleranceRowsNameZoneModifiersByTheirPlaceInTheRow) {
  VORNKvoPMIGDTData& gdt = View().GetNewGDT(0);
  gdt.SetToleranceInfo(kPMIToleranceFlatness, true, L"");
  VORNKvoPMIGDTRow* rows[] = {
      MakeRow({{kPMIModifierMaximumMaterial, -1},
               {kPMIModifierFreeState, -1},
               {kPMIModifierProjectedZone, 12.5}}),
      nullptr,
      MakeRow({{kPMIModifierLeastMaterial, 0.5}}),
      MakeRow({}),
  };
  // The count is that of the array entries, the null one at index 1 included, so 4 entries lead to
  // three GDTRow elements.
  gdt.SetGDTRow(4, rows);
  pugi::xml_node g = WrittenView().child("GDT");
  EXPECT_EQ(AttributeNames(g), (Names{"TolType", "AllAround"}));
  EXPECT_EQ(Attr(g, "TolType"), "Flatness");
  EXPECT_EQ(Attr(g, "AllAround"), "true");
  // The empty row entry is skipped.
  EXPECT_EQ(ChildNames(g), (Names{"Texts", "GDTRow", "GDTRow", "GDTRow", "Annotation"}));
  EXPECT_TRUE(g.child("Texts").attributes().empty());

  pugi::xml_node row = g.child("GDTRow");
  // The number in the name is the modifier's index plus one, and a Magnitude follows the Type when
  // there is one. Given -1, -1 and 12.5, the third modifier is the one with a magnitude.
  EXPECT_EQ(AttributeNames(row), (Names{"ValType", "TolValue", "RefineTol", "RateUnit1",
                                        "RateUnit2", "ZoneModifier1Type", "ZoneModifier2Type",
                                        "ZoneModifier3Type", "ZoneModifier3Magnitude"}));
  EXPECT_EQ(Attr(row, "ValType"), "Diameter");
  EXPECT_EQ(Attr(row, "TolValue"), "0.25");
  EXPECT_EQ(Attr(row, "RefineTol"), "0.1");
  EXPECT_EQ(Attr(row, "RateUnit1"), "2");
  EXPECT_EQ(Attr(row, "RateUnit2"), "3");
  EXPECT_EQ(Attr(row, "ZoneModifier1Type"), "MaximumMaterial");
  EXPECT_EQ(Attr(row, "ZoneModifier2Type"), "FreeState");
  EXPECT_EQ(Attr(row, "ZoneModifier3Type"), "ProjectedZone");
  EXPECT_EQ(Attr(row, "ZoneModifier3Magnitude"), "12.5");
  EXPECT_FALSE(row.child("GDTRefFrame"));

  // k starts again at 1 in the next row.
  row = row.next_sibling("GDTRow");
  EXPECT_EQ(AttributeNames(row),
            (Names{"ValType", "TolValue", "RefineTol", "RateUnit1", "RateUnit2",
                   "ZoneModifier1Type", "ZoneModifier1Magnitude"}));
  EXPECT_EQ(Attr(row, "ZoneModifier1Type"), "LeastMaterial");
  EXPECT_EQ(Attr(row, "ZoneModifier1Magnitude"), "0.5");
  row = row.next_sibling("GDTRow");
  EXPECT_EQ(AttributeNames(row),
            (Names{"ValType", "TolValue", "RefineTol", "RateUnit1", "RateUnit2"}));
}

// Presence is decided by the flag and not by the text: an empty prefix set with true is written,
// while a text set with false is not. The calls set below, prefix, upper, after, yet the output
// keeps its own order of Prefix, After, Below.
TEST_F(PMIKindsGeneratorTest, ToleranceTextsAreWrittenOnlyWhenPresent) {
  VORNKvoPMIGDTData& gdt = View().GetNewGDT(0);
  VORNKvoPMIText texts;
  texts.SetBelowString(true, L"below");
  texts.SetPrefixString(true, L"");
  texts.SetUpperString(false, L"ignored");
  texts.SetAfterString(true, L"after");
  gdt.SetPMITexts(texts);
  pugi::xml_node t = WrittenView().child("GDT").child("Texts");
  EXPECT_EQ(AttributeNames(t), (Names{"Prefix", "After", "Below"}));
  EXPECT_EQ(Attr(t, "After"), "after");
  EXPECT_EQ(Attr(t, "Below"), "below");
}

// Follows a datum from the view into a tolerance's reference frame. The chain is row, frame, datum
// reference, modified datum, datum; the written entry takes its text from the datum's name and its
// ID from the datum's ID.
TEST_F(PMIKindsGeneratorTest, ReferenceFrameNamesItsDatumsOrUnknown) {
  VORNKvoPMIDatumData& datum = View().GetNewDatum(0);
  datum.SetName(L"Datum A");
  datum.SetID(L"datum-a");
  auto* frame = new VORNKvoPMIGDTRefFrameData;
  frame->SetLabel(L"ABC");
  VORNKvoPMIDatumRefData& reference = frame->GetNewDatumRef(0);
  reference.SetLabel(L"A-B");
  auto* modified = new VORNKvoPMIModifiedDatum(&datum);
  modified->AddZoneModifier(new VORNKvoPMIZoneModifier(kPMIModifierLeastMaterial, false, 0));
  modified->AddZoneModifier(new VORNKvoPMIZoneModifier(kPMIModifierFreeState, false, 0));
  reference.AddModifiedDatum(modified);
  // A modified datum that points to no datum still takes a place in the reference. It counts
  // towards DatumCount and is written as Unknown with the modifier None and an empty ID.
  reference.AddModifiedDatum(new VORNKvoPMIModifiedDatum(nullptr));
  // The second reference gets no label and no datums, so it is expected as a childless element
  // with DatumCount 0.
  frame->GetNewDatumRef(1);
  // An empty frame differs from a null one: it still gives a GDTRefFrame, with DatumRefCount 0,
  // whereas a row with a null frame has no such element.
  auto* empty = new VORNKvoPMIGDTRefFrameData;
  VORNKvoPMIGDTRow* rows[] = {MakeRow({}, frame), MakeRow({}, empty)};
  View().GetNewGDT(1).SetGDTRow(2, rows);

  pugi::xml_node row = WrittenView().child("GDT").child("GDTRow");
  pugi::xml_node f = row.child("GDTRefFrame");
  EXPECT_EQ(AttributeNames(f), (Names{"Label", "DatumRefCount"}));
  EXPECT_EQ(Attr(f, "Label"), "ABC");
  EXPECT_EQ(Attr(f, "DatumRefCount"), "2");
  pugi::xml_node r = f.child("DatumReference");
  EXPECT_EQ(AttributeNames(r), (Names{"Label", "DatumCount"}));
  EXPECT_EQ(Attr(r, "Label"), "A-B");
  EXPECT_EQ(Attr(r, "DatumCount"), "2");
  pugi::xml_node entry = r.child("Datum");
  EXPECT_EQ(AttributeNames(entry), (Names{"Modifier", "ID"}));
  EXPECT_STREQ(entry.text().get(), "Datum A");
  EXPECT_EQ(Attr(entry, "Modifier"), "LeastMaterial");  // the first modifier only
  EXPECT_EQ(Attr(entry, "ID"), "datum-a");
  entry = entry.next_sibling("Datum");
  EXPECT_STREQ(entry.text().get(), "Unknown");
  EXPECT_EQ(Attr(entry, "Modifier"), "None");
  EXPECT_EQ(Attr(entry, "ID"), "");
  pugi::xml_node emptyReference = r.next_sibling("DatumReference");
  EXPECT_EQ(Attr(emptyReference, "DatumCount"), "0");
  EXPECT_TRUE(emptyReference.children().empty());

  pugi::xml_node emptyFrame = row.next_sibling("GDTRow").child("GDTRefFrame");
  EXPECT_EQ(Attr(emptyFrame, "DatumRefCount"), "0");
  EXPECT_TRUE(emptyFrame.children().empty());
}

// The same target data is set twice, once inside the datum and once directly in the view, so that
// one loop can demand the same output for both places.
TEST_F(PMIKindsGeneratorTest, DatumNestsItsTargetsAndTargetsCarryTheirInfo) {
  VORNKvoPMIDatumData& datum = View().GetNewDatum(0);
  datum.SetLabel(L"A");
  const float p1[3] = {1, 2, 3}, p2[3] = {4, 5, 6.5f};
  VORNKvoPMIDatumTargetData& nested = datum.GetNewDatumTarget(0);
  nested.SetLabel(L"A1");
  nested.SetInfo(kPMIDatumTargetRectangle, true, L"10x5", L"low", p1, p2);
  datum.GetNewDatumTarget(1).SetLabel(L"A2");
  VORNKvoPMIDatumTargetData& inView = View().GetNewDatumTarget(1);
  inView.SetLabel(L"A1");
  inView.SetInfo(kPMIDatumTargetRectangle, true, L"10x5", L"low", p1, p2);

  pugi::xml_node v = WrittenView();
  pugi::xml_node d = v.child("Datum");
  EXPECT_EQ(AttributeNames(d), (Names{"Label", "TargetCount"}));
  EXPECT_EQ(Attr(d, "Label"), "A");
  EXPECT_EQ(Attr(d, "TargetCount"), "2");
  EXPECT_EQ(ChildNames(d), (Names{"DatumTarget", "DatumTarget", "Annotation"}));
  // pugi's child() looks at direct children alone, so v.child() finds the target of the view and
  // not the one nested in Datum.
  for (pugi::xml_node t : {d.child("DatumTarget"), v.child("DatumTarget")}) {
    EXPECT_EQ(AttributeNames(t), (Names{"Label", "Type", "HasDiameter", "UpperText", "LowerText"}));
    EXPECT_EQ(ChildNames(t), (Names{"Position1", "Position2", "Annotation"}));
    EXPECT_EQ(Attr(t, "Label"), "A1");
    EXPECT_EQ(Attr(t, "Type"), "Rectangle");
    EXPECT_EQ(Attr(t, "HasDiameter"), "true");
    EXPECT_EQ(Attr(t, "UpperText"), "10x5");
    EXPECT_EQ(Attr(t, "LowerText"), "low");
    EXPECT_EQ(Attr(t.child("Position1"), "Y"), "2");
    EXPECT_EQ(Attr(t.child("Position2"), "Z"), "6.5");
  }
}

TEST_F(PMIKindsGeneratorTest, RoughnessWritesItsFields) {
  VORNKvoPMIRoughnessData& some = View().GetNewRoughness(0);
  some.SetSpecs(kPMIObtentionMachiningForbidden, kPMIApplicabilityBasicSurface);
  some.AppendField(L"Ra 3.2");
  // An empty field is kept as an empty Field element and counted, so the two calls give
  // FieldsCount 2.
  some.AppendField(L"");
  View().GetNewRoughness(1);
  pugi::xml_node r = WrittenView().child("Roughness");
  EXPECT_EQ(AttributeNames(r), (Names{"ObtentionType", "Applicability", "FieldsCount"}));
  EXPECT_EQ(Attr(r, "ObtentionType"), "MachiningForbidden");
  EXPECT_EQ(Attr(r, "Applicability"), "BasicSurface");
  EXPECT_EQ(Attr(r, "FieldsCount"), "2");
  EXPECT_EQ(ChildNames(r), (Names{"Field", "Field", "Annotation"}));
  EXPECT_STREQ(r.child("Field").text().get(), "Ra 3.2");
  EXPECT_STREQ(r.child("Field").next_sibling().text().get(), "");
  r = r.next_sibling("Roughness");
  EXPECT_EQ(Attr(r, "FieldsCount"), "0");
  EXPECT_EQ(ChildNames(r), (Names{"Annotation"}));
}

TEST_F(PMIKindsGeneratorTest, NoteWritesEveryTextItemAttribute) {
  VORNKvoPMINoteData& note = View().GetNewNote(0);
  note.IsFlagNote(true);
  VORNKvoPMITextItemData item;
  item.label = L"NOTE";
  item.fontName = L"Sans";
  item.fontType = kPMIFontBitmap;
  item.fixedPitch = true;
  // Height, ratio and slant are floats with exact binary values, 2.5, 0.75 and 0.125, so their
  // text is free of rounding digits. Alpha is 0.1, which has no exact binary form, and is still
  // expected as 0.1.
  item.height = 2.5f;
  item.bold = true;
  item.overline = true;
  item.ratio = 0.75f;
  item.slant = 0.125f;
  item.red = 0.25;
  item.green = 0.5;
  item.blue = 1;
  item.alpha = 0.1;
  note.SetText(0, item);
  pugi::xml_node n = WrittenView().child("Note");
  EXPECT_EQ(AttributeNames(n), (Names{"IsFlagNote", "IsNOA", "TextCount"}));
  EXPECT_EQ(Attr(n, "IsFlagNote"), "true");
  EXPECT_EQ(Attr(n, "IsNOA"), "false");
  EXPECT_EQ(Attr(n, "TextCount"), "1");
  pugi::xml_node t = n.child("Text");
  // All sixteen attributes are written, also those of members left unset here, such as italic,
  // which comes out as false.
  EXPECT_EQ(AttributeNames(t),
            (Names{"Label", "FontName", "FontType", "FixedPitch", "Height", "Bold", "Italic",
                   "Underline", "StrikeThrough", "Overline", "Ratio", "Slant", "ColorRed",
                   "ColorGreen", "ColorBlue", "ColorAlpha"}));
  const std::pair<const char*, const char*> expected[] = {
      {"Label", "NOTE"},  {"FontName", "Sans"},  {"FontType", "Bitmap"}, {"FixedPitch", "true"},
      {"Height", "2.5"},  {"Bold", "true"},      {"Italic", "false"},    {"Overline", "true"},
      {"Ratio", "0.75"},  {"Slant", "0.125"},    {"ColorRed", "0.25"},   {"ColorGreen", "0.5"},
      {"ColorBlue", "1"}, {"ColorAlpha", "0.1"},
  };
  for (const auto& e : expected) EXPECT_EQ(Attr(t, e.first), e.second) << e.first;
}

}  // namespace
