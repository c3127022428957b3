/*
 * Checks that PMI enumerations survive the trip through text and back. One template drives each
 * listed enumeration through the same numbers and the same unreadable texts. A second test pins a
 * few exact spellings, whose change a pure roundtrip would not notice.
 */
#include <gtest/gtest.h>

#include <string>

#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>

namespace {

// Every value from -2 to 40 reads back as itself, whether it has a name or is
// written as a number; names are unique within a table.
template <typename T>
void ExpectReadsBack(const char* table) {
  SCOPED_TRACE(table);
  int named = 0;
  for (int number = -2; number <= 40; ++number) {
    const T value = static_cast<T>(number);
    const MOLUnicodeString text = VORNKvoPMITypesUtil::AsString(value);
    ASSERT_FALSE(text.IsEmpty());
    // Lies outside the tested range, so a FromString that returned true without storing anything
    // would be caught.
    T back = static_cast<T>(-100);
    ASSERT_TRUE(VORNKvoPMITypesUtil::FromString(text, back)) << text.c_str();
    EXPECT_EQ(back, value) << text.c_str();
    if (text.GetText() != std::to_string(number)) ++named;
  }
  // At least two values need names; a table that wrote bare numbers throughout would otherwise
  // pass the loop above.
  EXPECT_GT(named, 1);
  T untouched = static_cast<T>(3);
  // Parsing is strict: trailing letters, a plus sign or a leading space make a number unreadable,
  // and a refused text leaves the target at 3.
  for (const char* bad : {"", "NoSuchName", "12abc", "+1", " 1"}) {
    EXPECT_FALSE(VORNKvoPMITypesUtil::FromString(bad, untouched)) << bad;
  }
  EXPECT_FALSE(VORNKvoPMITypesUtil::FromString(nullptr, untouched));
  EXPECT_EQ(untouched, static_cast<T>(3));
}

TEST(PMITypesUtilTest, EveryTableReadsBackWhatItWrites) {
  ExpectReadsBack<NUVPMICameraType>("camera");
  ExpectReadsBack<NUVPMIOrientation>("orientation");
  ExpectReadsBack<NUVPMIDimensionMainType>("main type");
  ExpectReadsBack<NUVPMIDimensionSubType>("sub type");
  ExpectReadsBack<NUVPMICalloutFeatureAnnotationType>("callout");
  ExpectReadsBack<NUVPMIUnit>("unit");
  ExpectReadsBack<NUVPMIArrowSymbol>("arrow");
  ExpectReadsBack<NUVPMIToleranceType>("tolerance type");
  ExpectReadsBack<NUVPMIToleranceValueType>("value type");
  ExpectReadsBack<NUVPMIToleranceModifier>("modifier");
  ExpectReadsBack<NUVPMIDatumTargetType>("datum target");
  ExpectReadsBack<NUVPMIRoughnessObtentionType>("obtention");
  ExpectReadsBack<NUVPMIRoughnessApplicabilityType>("applicability");
  ExpectReadsBack<NUVPMIFont>("font");
  ExpectReadsBack<NUVPMIDimensionFakeType>("fake");
}

TEST(PMITypesUtilTest, NamesOfTheValuesTheDocumentsRelyOn) {
  EXPECT_EQ(VORNKvoPMITypesUtil::AsString(kPMIDimensionCoordinate), "Coordinate");
  EXPECT_EQ(VORNKvoPMITypesUtil::AsString(kPMIModifierNone), "None");
  EXPECT_EQ(VORNKvoPMITypesUtil::AsString(kPMICalloutNone), "None");
  // A value without a name is written as its decimal number.
  EXPECT_EQ(VORNKvoPMITypesUtil::AsString(static_cast<NUVPMIUnit>(99)), "99");
  NUVPMIToleranceModifier modifier = kPMIModifierNone;
  EXPECT_TRUE(VORNKvoPMITypesUtil::FromString("ProjectedZone", modifier));
  EXPECT_EQ(modifier, kPMIModifierProjectedZone);
}

}  // namespace
