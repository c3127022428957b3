/*
 * Checks that the enumerators of the misc and unit types turn into text and back without loss. One
 * template walks a table by number, and small adapters bring the converters into the form it
 * expects, since some return their text and others fill a string argument. A separate test covers
 * the layer filter type, which can also be read from a decimal number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <kvoxml/platform/misc/VORNKvoMiscTypesUtil.h>
#include <kvoxml/platform/misc/VORNUnitUtils.h>

namespace {

// Every enumerator of a table reads back from its name; text outside the table
// reads as the first (unknown) enumerator and reports false.
template <typename E, typename Name, typename Read>
void ExpectTableReadsBack(int count, Name name, Read read) {
  // The enumerators must run from 0 without gaps, and count must include the unknown one at 0. An
  // enumerator added to a table needs a higher count at the call to be covered.
  for (int i = 0; i < count; ++i) {
    const E value = static_cast<E>(i);
    // Starts from the mirrored entry: for count 6 and i 1 it holds 4, so a read that stored
    // nothing would fail the comparison.
    E back = static_cast<E>(count - 1 - i);
    EXPECT_TRUE(read(name(value), back)) << i;
    EXPECT_EQ(back, value) << i;
  }
  // Starts at the last enumerator, so the check for 0 proves that a failed read stores the unknown
  // value instead of leaving the old one.
  E unknown = static_cast<E>(count - 1);
  EXPECT_FALSE(read(std::string("no such name"), unknown));
  EXPECT_EQ(unknown, static_cast<E>(0));
  unknown = static_cast<E>(count - 1);
  EXPECT_FALSE(read(std::string(), unknown));
  EXPECT_EQ(unknown, static_cast<E>(0));
  // A value outside the table is named like the unknown one.
  EXPECT_EQ(name(static_cast<E>(count + 5)), name(static_cast<E>(0)));
}

// FromString is overloaded, and the type of the output argument picks the overload. Wrapping it in
// a lambda gives the template one callable for each E.
template <typename E>
auto MiscRead() {
  return [](const std::string& text, E& value) {
    return VORNKvoMiscTypesUtil::FromString(text.c_str(), value);
  };
}

TEST(MiscTables, MiscConvertersReadBackWhatTheyWrite) {
  ExpectTableReadsBack<VORNKvoMiscPropertyType>(
      6, [](VORNKvoMiscPropertyType v) { return std::string(VORNKvoMiscTypesUtil::AsString(v)); },
      MiscRead<VORNKvoMiscPropertyType>());
  ExpectTableReadsBack<VORNKvoMiscPropertyValueType>(
      9,
      [](VORNKvoMiscPropertyValueType v) { return std::string(VORNKvoMiscTypesUtil::AsString(v)); },
      MiscRead<VORNKvoMiscPropertyValueType>());
  ExpectTableReadsBack<VORNKvoMiscLayerFilterType>(
      5,
      [](VORNKvoMiscLayerFilterType v) { return std::string(VORNKvoMiscTypesUtil::AsString(v)); },
      MiscRead<VORNKvoMiscLayerFilterType>());
  ExpectTableReadsBack<VORNKvoMiscSymmetryTransformMode>(
      5,
      [](VORNKvoMiscSymmetryTransformMode v) {
        // This overload returns text that the caller must release with free, unlike the other
        // three. The holder does so after the text is copied into the returned string.
        const std::unique_ptr<char, decltype(&std::free)> text(VORNKvoMiscTypesUtil::AsString(v),
                                                               &std::free);
        return std::string(text.get());
      },
      MiscRead<VORNKvoMiscSymmetryTransformMode>());
}

TEST(MiscTables, LayerFilterTypeReadsItsDecimalForm) {
  struct Case {
    const char* text;
    bool known;
    VORNKvoMiscLayerFilterType type;
  };
  // Names and the numbers 0 to 4 are accepted, and the whole text must be the number, so "3x"
  // fails. "0" and "5" both give kUnknown, but just "0" is reported as known. The last entry does
  // not fit in 32 bits and must be refused, not wrapped.
  const Case cases[] = {
      {"0", true, VORNKvoMiscLayerFilterType::kUnknown},
      {"3", true, VORNKvoMiscLayerFilterType::kVisible},
      {"4", true, VORNKvoMiscLayerFilterType::kSelectable},
      {"Exclude", true, VORNKvoMiscLayerFilterType::kExclude},
      {"5", false, VORNKvoMiscLayerFilterType::kUnknown},
      {"-1", false, VORNKvoMiscLayerFilterType::kUnknown},
      {"3x", false, VORNKvoMiscLayerFilterType::kUnknown},
      {"99999999999", false, VORNKvoMiscLayerFilterType::kUnknown},
  };
  for (const Case& c : cases) {
    // No case expects kInclude, so a result left unchanged would be noticed.
    VORNKvoMiscLayerFilterType type = VORNKvoMiscLayerFilterType::kInclude;
    EXPECT_EQ(VORNKvoMiscTypesUtil::FromString(c.text, type), c.known) << c.text;
    EXPECT_EQ(type, c.type) << c.text;
  }
  VORNKvoMiscLayerFilterType type = VORNKvoMiscLayerFilterType::kInclude;
  // Null text is handled like an unknown name: false, with the output reset.
  EXPECT_FALSE(VORNKvoMiscTypesUtil::FromString(nullptr, type));
  EXPECT_EQ(type, VORNKvoMiscLayerFilterType::kUnknown);
  VORNKvoMiscPropertyType property = VORNKvoMiscPropertyType::kDate;
  EXPECT_FALSE(VORNKvoMiscTypesUtil::FromString(nullptr, property));
  EXPECT_EQ(property, VORNKvoMiscPropertyType::kUnknown);
}

// Adapts converters that fill a VORNString argument, passing names through UTF-8 on the way out
// and back.
template <typename E, typename ToString, typename FromString>
void ExpectUnitTable(int count, ToString to, FromString from) {
  ExpectTableReadsBack<E>(
      count,
      [to](E value) {
        VORNString name;
        to(value, name);
        return name.ToUtf8();
      },
      [from](const std::string& text, E& value) {
        return from(VORNString::FromUtf8(text), value);
      });
}

TEST(MiscTables, UnitConvertersReadBackWhatTheyWrite) {
  // The converters are passed as plain function pointers and called without an object, so they
  // have to be static members.
  ExpectUnitTable<VORNUnitSystem>(6, &VORNUnitUtils::VORNUnitSystem_To_String,
                                  &VORNUnitUtils::String_To_VORNUnitSystem);
  ExpectUnitTable<VORNMassUnit>(8, &VORNUnitUtils::VORNMassUnit_To_String,
                                &VORNUnitUtils::String_To_VORNMassUnit);
  ExpectUnitTable<VORNUnit>(10, &VORNUnitUtils::VORNUnit_To_String,
                            &VORNUnitUtils::String_To_VORNUnit);
  ExpectUnitTable<VORNTimeUnit>(6, &VORNUnitUtils::VORNTimeUnit_To_String,
                                &VORNUnitUtils::String_To_VORNTimeUnit);
  ExpectUnitTable<VORNTemperatureUnit>(5, &VORNUnitUtils::VORNTemperatureUnit_To_String,
                                       &VORNUnitUtils::String_To_VORNTemperatureUnit);
}

}  // namespace
