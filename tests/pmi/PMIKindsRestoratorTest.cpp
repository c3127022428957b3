/*
 * Checks that XML for dimensions, tolerances, datums, roughness and notes is turned back into the
 * model. Each test passes a fragment to RestoreView(), or a whole annotation set to
 * pmitest::Restore(), compares the result code, then reads the restored object through View() and
 * First(). The code tells whether the input was complete, while the model must still hold what
 * could be read from incomplete input. Tolerances refer to datums by ID, so a datum has to stand
 * before the tolerance that names it. Tests that restore more than once replace pmi_ in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pmi/PMITestSupport.h"

using pmitest::Annotation;

namespace {

std::string Utf8(const VORNString& text) { return text.ToUtf8(); }

class PMIKindsRestoratorTest : public ::testing::Test {
 public:
  // The fragment holds what goes inside one annotation view, such as Dimension or GDT elements.
  // The result is returned unchecked, since many tests expect a failure code and go on to read the
  // model.
  VORNResult RestoreView(const std::string& annotations) {
    return pmitest::RestoreView(annotations, *pmi_, mapping_.GetImpl());
  }
  // A view that was not restored is created empty here, so a failed restore shows up in First(),
  // which then finds nothing to iterate.
  VORNKvoPMIAnnotationViewData& View(int index = 0) {
    return pmi_->GetOrCreateAnnotationSet(0).GetOrCreateAnnotationView(index);
  }
  // An iterator starts before its first element, so Next() must succeed before Current() is read.
  // The iterator is a copy that ends with this call; the returned reference belongs to the model
  // and must not be used after pmi_ is replaced. The check is an EXPECT, since ASSERT does not
  // compile in a function that returns a value.
  template <typename T>
  static const T& First(VORNKvoPMIIter<T> iter) {
    EXPECT_TRUE(iter.Next());
    return iter.Current();
  }

  pmitest::PMI pmi_;
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_{new VORNKvoMappingDataImpl};
};

// An opening tag alone: users append the children and the closing tag. Its three attributes are
// all present, so the result code depends on what is appended.
const char* const kDimensionHead =
    "<Dimension MainType='Radius' SubType='Linear' IsDriving='true'>";

// This dimension must succeed even though it has no callout type and its End gives no V. The
// absent callout reads back as kPMICalloutNone and the absent V as 0.
TEST_F(PMIKindsRestoratorTest, DimensionRestoresValueTolerancesFakeValueTextsAndLine) {
  EXPECT_TRUE(RestoreView(std::string(kDimensionHead) +
                          R"(<Value Value="0.125" Unit="Inch" Precision="3">
                       <Tolerance Upper="0.01" Lower="-0.02" TolerancePrecision="4"
                                  AlphaUpper="+" AlphaLower="-"/>
                       <FakeValue NumValue="0.2"/></Value>
                     <Texts HasText="true" Prefix="R" Suffix="s" Before="b" After="a" Upper="u"
                            Lower="l" HoleCalloutDim="h" Below="w"/>
                     <DimensionLine IsSymbolReversed="true" SymbolStart="OpenArrow"
                                    SymbolEnd="Dot"><Start U="1.5" V="2"/><End U="3"/>
                     </DimensionLine>)" +
                          Annotation("d1") + "</Dimension>")
                  .IsSuccess());
  const VORNKvoPMIDimensionData& d = First(View().GetDimensionIterator());
  NUVPMIDimensionMainType main = kPMIDimensionUnknown;
  NUVPMIDimensionSubType sub = kPMIDimensionSubUnknown;
  // Preset to a value other than the expected kPMICalloutNone, so the check below shows that
  // GetType() writes it.
  NUVPMICalloutFeatureAnnotationType callout = kPMICalloutHole;
  d.GetType(main, sub, callout);
  EXPECT_EQ(main, kPMIDimensionRadius);
  EXPECT_EQ(sub, kPMIDimensionSubLinear);
  EXPECT_EQ(callout, kPMICalloutNone);
  EXPECT_TRUE(d.IsDriving());
  double value = 0, precision = 0;
  NUVPMIUnit unit = kPMIUnitUnknown;
  d.GetValue(value, unit, precision);
  EXPECT_EQ(value, 0.125);
  EXPECT_EQ(unit, kPMIUnitInch);
  EXPECT_EQ(precision, 3);
  double upper = 0, lower = 0;
  ASSERT_TRUE(d.GetNumericalTolerances(upper, lower));
  EXPECT_EQ(upper, 0.01);
  EXPECT_EQ(lower, -0.02);
  EXPECT_EQ(d.GetTolerancePrecisionValue(), 4);
  VORNString alphaUpper, alphaLower;
  ASSERT_TRUE(d.GetAlphanumericalTolerances(alphaUpper, alphaLower));
  EXPECT_EQ(Utf8(alphaUpper), "+");
  EXPECT_EQ(Utf8(alphaLower), "-");
  double fake = 0;
  ASSERT_TRUE(d.GetFakeNumericalValue(fake));
  EXPECT_EQ(fake, 0.2);
  // GetTexts() fills the array in the order prefix, suffix, before, after, upper, lower, hole
  // callout, below. The distinct letters of the input make a swapped pair visible.
  VORNString texts[8];
  ASSERT_TRUE(d.GetTexts(texts));
  const char* expected[] = {"R", "s", "b", "a", "u", "l", "h", "w"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Utf8(texts[i]), expected[i]);
  // Index 0 is U and index 1 is V. The arrays start uninitialised, so the 0 expected in end[1] has
  // to be written by GetDimensionLine().
  float start[2], end[2];
  NUVPMIArrowSymbol startArrow = kPMIArrowNone, endArrow = kPMIArrowNone;
  bool reversed = false;
  d.GetDimensionLine(start, end, startArrow, endArrow, reversed);
  EXPECT_EQ(start[0], 1.5f);
  EXPECT_EQ(end[0], 3.0f);
  EXPECT_EQ(end[1], 0.0f);
  EXPECT_EQ(startArrow, kPMIArrowOpen);
  EXPECT_EQ(endArrow, kPMIArrowDot);
  EXPECT_TRUE(reversed);
  EXPECT_EQ(Utf8(d.GetID()), "d1");
}

// One Value element and what must follow from it. The four flags are the expected return values of
// the getters, which tell whether such data is there at all.
struct PartialDimensionCase {
  const char* name;
  std::string value;  // the "Value" element
  VORNResult result;
  bool numerical;
  bool alphanumerical;
  bool fakeNumber;
  bool fakeText;
};

TEST_F(PMIKindsRestoratorTest, DimensionTolerancesAndFakeValuesFollowWhatIsPresent) {
  // The table separates presence from the result code. A Tolerance with just a precision sets
  // nothing, one bound or one text is enough for its getter to return true, and an empty FakeValue
  // sets no fake value; all of these succeed. A missing Unit or Z gives VORN_NO_DATA instead. None
  // of the inputs has Texts or an Annotation, so their absence does not change the code.
  const PartialDimensionCase cases[] = {
      {"precision alone sets no tolerances",
       "<Value Value='1' Unit='Meter' Precision='1'><Tolerance TolerancePrecision='2'/></Value>",
       VORN_SUCCESS, false, false, false, false},
      {"text tolerances alone stay alone",
       "<Value Value='1' Unit='Meter' Precision='1'><Tolerance AlphaUpper='H7'/></Value>",
       VORN_SUCCESS, false, true, false, false},
      {"one numerical bound is enough",
       "<Value Value='1' Unit='Meter' Precision='1'><Tolerance Lower='-1'/></Value>", VORN_SUCCESS,
       true, false, false, false},
      {"text fake value",
       "<Value Value='1' Unit='Meter' Precision='1'><FakeValue AlphaValue='THRU'/></Value>",
       VORN_SUCCESS, false, false, false, true},
      {"empty fake value element",
       "<Value Value='1' Unit='Meter' Precision='1'><FakeValue/></Value>", VORN_SUCCESS, false,
       false, false, false},
      {"missing unit", "<Value Value='1' Precision='1'/>", VORN_NO_DATA, false, false, false,
       false},
      {"coordinates missing Z", "<Value Coordinates='True' X='1' Y='2'/>", VORN_NO_DATA, false,
       false, false, false},
  };
  for (const PartialDimensionCase& c : cases) {
    SCOPED_TRACE(c.name);
    pmi_ = pmitest::PMI();
    EXPECT_EQ(RestoreView(std::string(kDimensionHead) + c.value + "</Dimension>"), c.result);
    // The dimension is in the model for the failing cases as well, so the getters are checked for
    // each row.
    const VORNKvoPMIDimensionData& d = First(View().GetDimensionIterator());
    double upper = 7, lower = 7, number = 7;
    VORNString a, b;
    EXPECT_EQ(d.GetNumericalTolerances(upper, lower), c.numerical);
    EXPECT_EQ(d.GetAlphanumericalTolerances(a, b), c.alphanumerical);
    EXPECT_EQ(d.GetFakeNumericalValue(number), c.fakeNumber);
    EXPECT_EQ(d.GetFakeAlphanumericalValue(a), c.fakeText);
  }
}

// MainType and SubType are missing, which gives VORN_NO_DATA, but the coordinates are still
// restored. It is thus the Coordinates attribute that selects the X, Y, Z form, not the main type.
TEST_F(PMIKindsRestoratorTest, CoordinateDimensionAndMissingTypes) {
  EXPECT_EQ(RestoreView("<Dimension IsDriving='false'><Value Coordinates='True' X='1.5' Y='-2' "
                        "Z='3'/></Dimension>"),
            VORNResult(VORN_NO_DATA));
  const VORNKvoPMIDimensionData& d = First(View().GetDimensionIterator());
  double x = 0, y = 0, z = 0;
  d.GetCoordValue(x, y, z);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, -2);
  EXPECT_EQ(z, 3);
  VORNString texts[8];
  EXPECT_FALSE(d.GetTexts(texts));
}

// Restores a datum followed by a tolerance with two rows. The first row carries modifiers and a
// frame with two references, one that resolves through its ID and one that does not. The
// unresolved one makes the whole result a failure, yet the parts around it are expected in the
// model.
TEST_F(PMIKindsRestoratorTest, ToleranceRowsWithModifiersFramesAndDatumReferences) {
  EXPECT_TRUE(RestoreView("<Datum Label='A'>" + Annotation("datum-a") + "</Datum>" +
                          R"(<GDT TolType="Position" AllAround="true">
                       <Texts Prefix="2X" Below=""/>
                       <GDTRow ValType="Diameter" TolValue="0.25" RefineTol="0.1" RateUnit1="2"
                               RateUnit2="3" ZoneModifier1Type="MaximumMaterial"
                               ZoneModifier2Type="FreeState" ZoneModifier2Magnitude="1.5"
                               ZoneModifier4Type="Statistical">
                         <GDTRefFrame Label="A|B" DatumRefCount="2">
                           <DatumReference Label="A" DatumCount="1">
                             <Datum Modifier="LeastMaterial" ID="datum-a">A</Datum>
                           </DatumReference>
                           <DatumReference Label="B" DatumCount="1">
                             <Datum Modifier="None" ID="">Unknown</Datum>
                           </DatumReference>
                         </GDTRefFrame>
                       </GDTRow>
                       <GDTRow ValType="None" TolValue="0.1" RefineTol="0" RateUnit1="0"
                               RateUnit2="0"/>)" +
                          Annotation("g1") + "</GDT>")
                  .IsFailure());  // the "Unknown" entry names no datum
  const VORNKvoPMIGDTData& gdt = First(View().GetGDTIterator());
  NUVPMIToleranceType type = kPMIToleranceUnknown;
  bool allAround = false;
  gdt.GetToleranceInfo(type, allAround);
  EXPECT_EQ(type, kPMITolerancePosition);
  EXPECT_TRUE(allAround);
  VORNString text;
  // An attribute that is present counts as set even when empty: Below is an empty text and its
  // getter returns true, while Suffix is absent and gives false.
  ASSERT_TRUE(gdt.GetNote().GetPrefixString(text));
  EXPECT_EQ(Utf8(text), "2X");
  EXPECT_TRUE(gdt.GetNote().GetBelowString(text));
  EXPECT_FALSE(gdt.GetNote().GetSuffixString(text));
  ASSERT_EQ(gdt.GetGDTRowCount(), 2);

  auto rows = gdt.GetRows();
  ASSERT_TRUE(rows.Next());
  const VORNKvoPMIGDTRow& row = rows.Current();
  EXPECT_EQ(row.GetModDiaType(), kPMIToleranceValueDiameter);
  EXPECT_EQ(row.GetToleranceMagnitude(), 0.25);
  EXPECT_EQ(row.GetRefinementTol(), 0.1);
  EXPECT_EQ(row.GetRateUnit1(), 2);
  EXPECT_EQ(row.GetRateUnit2(), 3);
  // Modifiers are read while k finds a type: the gap at k = 3 ends them.
  std::vector<NUVPMIToleranceModifier> types;
  std::vector<double> magnitudes;
  auto modifiers = row.GetZoneModifierIterator();
  while (modifiers.Next()) {
    types.push_back(modifiers.Current().GetZoneModifierType());
    // The getter leaves the preset -1 alone for a modifier without a magnitude, so the first entry
    // stays -1 and the second becomes 1.5.
    double magnitude = -1;
    modifiers.Current().GetZoneModifierMagnitude(magnitude);
    magnitudes.push_back(magnitude);
  }
  EXPECT_EQ(types, (std::vector<NUVPMIToleranceModifier>{kPMIModifierMaximumMaterial,
                                                         kPMIModifierFreeState}));
  EXPECT_EQ(magnitudes, (std::vector<double>{-1, 1.5}));

  const VORNKvoPMIGDTRefFrameData* frame = row.GetDRF();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Utf8(frame->GetLabel()), "A|B");
  auto references = frame->GetDatumRefIterator();
  ASSERT_TRUE(references.Next());
  EXPECT_EQ(Utf8(references.Current().GetLabel()), "A");
  const VORNKvoPMIModifiedDatum& entry = First(references.Current().GetModifiedDatums());
  ASSERT_NE(entry.GetDatum(), nullptr);
  EXPECT_EQ(Utf8(entry.GetDatum()->GetID()), "datum-a");
  EXPECT_EQ(First(entry.GetZoneModifierIterator()).GetZoneModifierType(),
            kPMIModifierLeastMaterial);
  ASSERT_TRUE(references.Next());
  // The entry that names no datum is kept with a null pointer, so code that walks the references
  // must test GetDatum() before using it.
  EXPECT_EQ(First(references.Current().GetModifiedDatums()).GetDatum(), nullptr);

  ASSERT_TRUE(rows.Next());
  EXPECT_EQ(rows.Current().GetDRF(), nullptr);
  EXPECT_EQ(rows.Current().GetZoneModifierIterator().GetCount(), 0);
}

// The numbering must run without a gap. ZoneModifier2Type is absent, so reading stops after the
// first modifier and the Statistical one is not restored; the result is still a success.
TEST_F(PMIKindsRestoratorTest, ZoneModifiersPresentForOneAndThreeButNotTwoGiveOne) {
  EXPECT_TRUE(RestoreView("<GDT TolType='Flatness' AllAround='false'><Texts/>"
                          "<GDTRow ValType='None' TolValue='1' RefineTol='0' RateUnit1='0' "
                          "RateUnit2='0' ZoneModifier1Type='FreeState' "
                          "ZoneModifier3Type='Statistical' ZoneModifier3Magnitude='2'/></GDT>")
                  .IsSuccess());
  const VORNKvoPMIGDTData& gdt = First(View().GetGDTIterator());
  EXPECT_EQ(First(gdt.GetRows()).GetZoneModifierIterator().GetCount(), 1);
}

TEST_F(PMIKindsRestoratorTest, RowWithEndlessZoneModifiersIsCutAndIncomplete) {
  std::string modifiers;
  for (int k = 1; k <= 100; ++k) {
    modifiers += " ZoneModifier" + std::to_string(k) + "Type='FreeState'";
  }
  EXPECT_EQ(RestoreView("<GDT TolType='Flatness' AllAround='false'><Texts/>"
                        "<GDTRow ValType='None' TolValue='1' RefineTol='0' RateUnit1='0' "
                        "RateUnit2='0'" +
                        modifiers + "/></GDT>"),
            VORNResult(VORN_INCOMPLETE));
  const VORNKvoPMIGDTData& gdt = First(View().GetGDTIterator());
  // Of the 100 modifiers, 64 stay in the row; the other 36 are dropped, and VORN_INCOMPLETE
  // reports the cut.
  EXPECT_EQ(First(gdt.GetRows()).GetZoneModifierIterator().GetCount(), 64);
}

TEST_F(PMIKindsRestoratorTest, DatumReferencesResolveOnlyEarlierDatums) {
  // The reference names a datum of a later view, a note, and (with an empty "ID") nothing,
  // though a datum with an empty "ID" comes first.
  const std::string gdt =
      "<GDT TolType='Position' AllAround='false'><Texts/><GDTRow ValType='None' TolValue='1' "
      "RefineTol='0' RateUnit1='0' RateUnit2='0'><GDTRefFrame><DatumReference>"
      "<Datum ID='later'/><Datum ID='note'/><Datum ID=''/><Datum/>"
      "</DatumReference></GDTRefFrame></GDTRow></GDT>";
  // Two views are needed, so the whole annotation set is given. The tolerance sits in the first
  // view: later belongs to a datum not yet read at that point, and note is the ID of an object
  // that is no datum. An empty ID and an absent one match nothing, not even the datum whose own ID
  // is empty.
  EXPECT_EQ(pmitest::Restore("<AnnotationSet><AnnotationView Name='V' IsHidden='false' ID='v'>"
                             "<Note>" +
                                 Annotation("note") + "</Note><Datum>" + Annotation("") +
                                 "</Datum>" + gdt +
                                 "</AnnotationView><AnnotationView Name='W' IsHidden='false' "
                                 "ID='w'><Datum>" +
                                 Annotation("later") + "</Datum></AnnotationView></AnnotationSet>",
                             *pmi_, mapping_.GetImpl()),
            VORNResult(VORN_NO_DATA));
  const VORNKvoPMIGDTData& g = First(View().GetGDTIterator());
  const VORNKvoPMIDatumRefData& reference =
      First(First(g.GetRows()).GetDRF()->GetDatumRefIterator());
  auto entries = reference.GetModifiedDatums();
  int count = 0;
  while (entries.Next()) {
    // All four entries remain in the reference with a null datum, and the count streamed here
    // tells which one failed.
    EXPECT_EQ(entries.Current().GetDatum(), nullptr) << count;
    ++count;
  }
  EXPECT_EQ(count, 4);
}

TEST_F(PMIKindsRestoratorTest, IncompleteToleranceReportsCodeOne) {
  // The row has TolValue and no other attribute; that is reported as VORN_INCOMPLETE, not as
  // VORN_NO_DATA.
  EXPECT_EQ(RestoreView("<GDT TolType='Position' AllAround='false'><Texts/><GDTRow "
                        "TolValue='1'/></GDT>"),
            VORNResult(VORN_INCOMPLETE));
  // No "GDTRow": the earlier form, here without its projected zone length.
  pmi_ = pmitest::PMI();
  EXPECT_EQ(RestoreView("<GDT TolType='Position' AllAround='false'><Texts/></GDT>"),
            VORNResult(VORN_INCOMPLETE));
  // Nothing of that form is present either: the tolerance gains no row.
  EXPECT_EQ(First(View().GetGDTIterator()).GetGDTRowCount(), 0);
}

// In this form the tolerance data stands on the GDT element itself and there is no GDTRow. The
// plain attributes and GDTRefFrame fill the first row; the attributes that start with Comp,
// together with GDTCompRefFrame, fill a second one. Note, ProjTolZoneLength and ShiftValue belong
// to the tolerance as a whole.
TEST_F(PMIKindsRestoratorTest, EarlierToleranceFormFillsPrimaryAndCompositeRows) {
  EXPECT_TRUE(
      RestoreView("<Datum>" + Annotation("a") + "</Datum>" +
                  R"(<GDT TolType="Position" AllAround="false" Note="see note" ValType="Diameter"
                          TolValue="0.3" RefineTol="0.1" RateUnit1="1" RateUnit2="2"
                          ProjTolZoneLength="12" ShiftValue="0.5"
                          ZoneModifier1="MaximumMaterial" ZoneModifier2="None" IsComposite="true"
                          CompValType="None" CompTolValue="0.1" CompRateUnit1="3"
                          CompRateUnit2="4" CompZoneModifier="LeastMaterial">
                       <GDTRefFrame Label="P" DatumRefCount="1">
                         <DatumReference Label="A"><Datum ID="a" Modifier="None">A</Datum>
                         </DatumReference></GDTRefFrame>
                       <GDTCompRefFrame Label="C" NoRefFrame="false"/>
                     </GDT>)")
          .IsSuccess());
  const VORNKvoPMIGDTData& gdt = First(View().GetGDTIterator());
  EXPECT_EQ(Utf8(gdt.GetNoteText()), "see note");
  EXPECT_EQ(gdt.GetProjectedZoneLength(), 12);
  EXPECT_EQ(gdt.GetShiftValue(), 0.5);
  EXPECT_TRUE(gdt.IsComposite());
  ASSERT_EQ(gdt.GetGDTRowCount(), 2);
  auto rows = gdt.GetRows();
  ASSERT_TRUE(rows.Next());
  const VORNKvoPMIGDTRow& primary = rows.Current();
  EXPECT_EQ(primary.GetModDiaType(), kPMIToleranceValueDiameter);
  EXPECT_EQ(primary.GetToleranceMagnitude(), 0.3);
  EXPECT_EQ(primary.GetRateUnit2(), 2);
  // ZoneModifier2 is None and adds nothing, so two attributes give one modifier.
  EXPECT_EQ(primary.GetZoneModifierIterator().GetCount(), 1);
  ASSERT_NE(primary.GetDRF(), nullptr);
  EXPECT_EQ(Utf8(primary.GetDRF()->GetLabel()), "P");
  ASSERT_TRUE(rows.Next());
  const VORNKvoPMIGDTRow& composite = rows.Current();
  EXPECT_EQ(composite.GetToleranceMagnitude(), 0.1);
  EXPECT_EQ(composite.GetRateUnit1(), 3);
  EXPECT_EQ(First(composite.GetZoneModifierIterator()).GetZoneModifierType(),
            kPMIModifierLeastMaterial);
  ASSERT_NE(composite.GetDRF(), nullptr);
  EXPECT_EQ(Utf8(composite.GetDRF()->GetLabel()), "C");

  // A composite frame marked as none is not restored.
  pmi_ = pmitest::PMI();
  // The result code is left unchecked, as the checks below are about the model: TolValue alone
  // yields one row, and a GDTCompRefFrame with NoRefFrame true adds neither a second row nor a
  // frame.
  RestoreView(
      "<GDT TolType='Position' AllAround='false' Note='' TolValue='1'><GDTCompRefFrame "
      "Label='C' NoRefFrame='true'/></GDT>");
  const VORNKvoPMIGDTData& plain = First(View().GetGDTIterator());
  EXPECT_EQ(plain.GetGDTRowCount(), 1);
  EXPECT_EQ(First(plain.GetRows()).GetToleranceMagnitude(), 1);
  EXPECT_EQ(First(plain.GetRows()).GetDRF(), nullptr);
}

// The second target has a label and a type and nothing more, which makes the result
// VORN_INCOMPLETE. The target is kept all the same, and the annotation after it is still read, so
// the datum has its ID.
TEST_F(PMIKindsRestoratorTest, DatumAndTargets) {
  EXPECT_EQ(RestoreView(R"(<Datum Label="A" TargetCount="2">
                             <DatumTarget Label="A1" Type="Rectangle" HasDiameter="true"
                                          UpperText="10x5" LowerText="low">
                               <Position1 X="1" Y="2" Z="3"/><Position2 X="4" Y="5" Z="6.5"/>
                             </DatumTarget>
                             <DatumTarget Label="A2" Type="Point"/>)" +
                        Annotation("a") + "</Datum>"),
            VORNResult(VORN_INCOMPLETE));
  const VORNKvoPMIDatumData& datum = First(View().GetDatumIterator());
  EXPECT_EQ(Utf8(datum.GetLabel()), "A");
  auto targets = datum.GetDatumTargetIterator();
  ASSERT_TRUE(targets.Next());
  NUVPMIDatumTargetType type = kPMIDatumTargetUnknown;
  bool hasDiameter = false;
  VORNString upper, lower;
  float p1[3], p2[3];
  targets.Current().GetInfo(type, hasDiameter, upper, lower, p1, p2);
  EXPECT_EQ(Utf8(targets.Current().GetLabel()), "A1");
  EXPECT_EQ(type, kPMIDatumTargetRectangle);
  EXPECT_TRUE(hasDiameter);
  EXPECT_EQ(Utf8(upper), "10x5");
  EXPECT_EQ(Utf8(lower), "low");
  EXPECT_EQ(p1[1], 2.0f);
  EXPECT_EQ(p2[2], 6.5f);
  ASSERT_TRUE(targets.Next());
  // The variables still hold the first target's values. A sum of 0 in place of 1 + 2 + 3 = 6 shows
  // that absent positions are returned as zeros.
  targets.Current().GetInfo(type, hasDiameter, upper, lower, p1, p2);
  EXPECT_EQ(type, kPMIDatumTargetPoint);
  EXPECT_EQ(p1[0] + p1[1] + p1[2], 0.0f);
  EXPECT_EQ(Utf8(datum.GetID()), "a");
}

TEST_F(PMIKindsRestoratorTest, RoughnessAppendsEveryFieldAndNeedsItsSpecs) {
  // A field without text is kept, empty, and reported as missing.
  EXPECT_EQ(RestoreView("<Roughness ObtentionType='MachiningForbidden' "
                        "Applicability='BasicSurface' FieldsCount='9'><Field>Ra 3.2</Field>"
                        "<Field/><Field>x</Field></Roughness>"),
            VORNResult(VORN_NO_DATA));
  const VORNKvoPMIRoughnessData& r = First(View().GetRoughnessIterator());
  EXPECT_EQ(r.GetRoughnessObtention(), kPMIObtentionMachiningForbidden);
  EXPECT_EQ(r.GetRoughnessApplicability(), kPMIApplicabilityBasicSurface);
  // FieldsCount is 9 in the input while three Field elements follow, and three are restored: the
  // elements decide, not the count.
  ASSERT_EQ(r.GetRoughnessFieldCount(), 3);
  EXPECT_EQ(Utf8(r.GetRoughnessFieldAt(0)), "Ra 3.2");
  EXPECT_EQ(Utf8(r.GetRoughnessFieldAt(1)), "");
  EXPECT_EQ(Utf8(r.GetRoughnessFieldAt(2)), "x");

  pmi_ = pmitest::PMI();
  EXPECT_TRUE(RestoreView("<Roughness ObtentionType='MachiningForbidden' "
                          "Applicability='BasicSurface' FieldsCount='1'><Field>Ra</Field>"
                          "</Roughness>")
                  .IsSuccess());
  pmi_ = pmitest::PMI();
  EXPECT_EQ(RestoreView("<Roughness ObtentionType='MachiningForbidden' FieldsCount='0'/>"),
            VORNResult(VORN_NO_DATA));
}

// The three Text elements are a full item, one with nothing but a label, and one with unusable
// values. The restore still succeeds, so neither absent nor malformed text attributes change the
// code; the absent IsNOA reads back as false.
TEST_F(PMIKindsRestoratorTest, NoteTextsKeepEveryAttributeAndDefaults) {
  EXPECT_TRUE(RestoreView(R"(<Note IsFlagNote="true" TextCount="3">
      <Text Label="NOTE" FontName="Sans" FontType="Bitmap" FixedPitch="true" Height="2.5"
            Bold="true" Italic="false" Underline="true" StrikeThrough="true" Overline="true"
            Ratio="0.75" Slant="0.125" ColorRed="0.25" ColorGreen="0.5" ColorBlue="1"
            ColorAlpha="0.1"/>
      <Text Label="bare"/>
      <Text ColorAlpha="0.5" Height="tall" Bold="maybe" FontType="Neon" Label="late"/></Note>)")
                  .IsSuccess());
  const VORNKvoPMINoteData& note = First(View().GetNoteIterator());
  EXPECT_TRUE(note.IsFlagNote());
  EXPECT_FALSE(note.IsNOA());
  auto texts = note.GetTextIterator();
  ASSERT_TRUE(texts.Next());
  const VORNKvoPMITextItemData& t = texts.Current();
  EXPECT_EQ(Utf8(t.label), "NOTE");
  EXPECT_EQ(Utf8(t.fontName), "Sans");
  EXPECT_EQ(t.fontType, kPMIFontBitmap);
  EXPECT_TRUE(t.fixedPitch);
  EXPECT_EQ(t.height, 2.5f);
  EXPECT_TRUE(t.bold);
  EXPECT_FALSE(t.italic);
  EXPECT_TRUE(t.underline);
  EXPECT_TRUE(t.strikeThrough);
  EXPECT_TRUE(t.overline);
  EXPECT_EQ(t.ratio, 0.75f);
  EXPECT_EQ(t.slant, 0.125f);
  EXPECT_EQ(t.red, 0.25);
  EXPECT_EQ(t.green, 0.5);
  EXPECT_EQ(t.blue, 1.0);
  // The colours are compared with double literals: 0.1 has no exact binary form, so a detour
  // through float would make this fail.
  EXPECT_EQ(t.alpha, 0.1);
  ASSERT_TRUE(texts.Next());
  EXPECT_EQ(Utf8(texts.Current().label), "bare");
  EXPECT_EQ(texts.Current().fontType, kPMIFontUnknown);
  EXPECT_EQ(texts.Current().height, 0.0f);
  // Any order; a text that is not of the field's kind leaves the field as preset.
  ASSERT_TRUE(texts.Next());
  // ColorAlpha comes first and Label last, with three unusable values between them: tall for
  // Height, maybe for Bold and Neon for FontType. Each of these leaves its own member at the
  // preset and does not stop the attributes after it.
  const VORNKvoPMITextItemData& late = texts.Current();
  EXPECT_EQ(Utf8(late.label), "late");
  EXPECT_EQ(late.alpha, 0.5);
  EXPECT_EQ(late.height, 0.0f);
  EXPECT_FALSE(late.bold);
  EXPECT_EQ(late.fontType, kPMIFontUnknown);
  EXPECT_FALSE(texts.Next());
}

}  // namespace
