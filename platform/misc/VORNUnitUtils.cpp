/*
 * Converts the unit enumerations to and from wide-character names, with one table per enumeration.
 * Both directions rest on the same rule, that a name's row is its enumerator's number: ToName
 * indexes the table and FromName searches it and turns the row back into a value. The public
 * converters only pair an enumeration with its table, so whatever one direction writes for a
 * listed unit the other reads back.
 */
#include <cstddef>
#include <cwchar>

#include <kvoxml/platform/misc/VORNUnitUtils.h>

namespace {

// One row per enumerator, indexed by its number. These names are written into
// documents and must not be changed.
constexpr const wchar_t* kSystemNames[] = {L"Undefined", L"SI", L"CGS", L"MMNS", L"FPS", L"IPS"};
constexpr const wchar_t* kMassNames[] = {L"Undefined", L"Kilogram", L"Gram",  L"Milligram",
                                         L"Tonne",     L"Pound",    L"Ounce", L"Slug"};
// These rows follow the numbering of VORNUnit, which is not declared beside the other unit
// enumerations in VORNUnitTypes.h, so a change there must be matched here.
constexpr const wchar_t* kLengthNames[] = {L"Undefined", L"Millimeter", L"Centimeter", L"Meter",
                                           L"Kilometer", L"Inch",       L"Foot",       L"Yard",
                                           L"Mile",      L"Micrometer"};
constexpr const wchar_t* kTimeNames[] = {L"Undefined", L"Second", L"Millisecond",
                                         L"Minute",    L"Hour",   L"Day"};
constexpr const wchar_t* kTemperatureNames[] = {L"Undefined", L"Kelvin", L"Celsius", L"Fahrenheit",
                                                L"Rankine"};

// N is deduced from the table, so the bound follows its row count. Nothing ties E to the table,
// though: a mismatched pair would still compile.
template <typename E, std::size_t N>
void ToName(const wchar_t* const (&names)[N], E value, VORNString& name) {
  const int index = static_cast<int>(value);
  // With the six system rows, 5 gives "IPS" while 6 and -1 fall back to row 0, "Undefined".
  name = VORNString(names[index >= 0 && static_cast<std::size_t>(index) < N ? index : 0]);
}

template <typename E, std::size_t N>
bool FromName(const wchar_t* const (&names)[N], const VORNString& name, E& value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name.GetText() == names[i]) {
      value = static_cast<E>(i);
      return true;
    }
  }
  // Reached only when no row matched; it replaces whatever the caller's variable held before. The
  // name "Undefined" gives the same value but returns true.
  value = static_cast<E>(0);
  return false;
}

}  // namespace

void VORNUnitUtils::VORNUnitSystem_To_String(VORNUnitSystem system, VORNString& name) {
  ToName(kSystemNames, system, name);
}
void VORNUnitUtils::VORNMassUnit_To_String(VORNMassUnit unit, VORNString& name) {
  ToName(kMassNames, unit, name);
}
void VORNUnitUtils::VORNUnit_To_String(VORNUnit unit, VORNString& name) {
  ToName(kLengthNames, unit, name);
}
void VORNUnitUtils::VORNTimeUnit_To_String(VORNTimeUnit unit, VORNString& name) {
  ToName(kTimeNames, unit, name);
}
void VORNUnitUtils::VORNTemperatureUnit_To_String(VORNTemperatureUnit unit, VORNString& name) {
  ToName(kTemperatureNames, unit, name);
}

// The table holds short forms, so "FPS" gives kFootPoundSecond while the text "FootPoundSecond" is
// not found.
bool VORNUnitUtils::String_To_VORNUnitSystem(const VORNString& name, VORNUnitSystem& system) {
  return FromName(kSystemNames, name, system);
}
bool VORNUnitUtils::String_To_VORNMassUnit(const VORNString& name, VORNMassUnit& unit) {
  return FromName(kMassNames, name, unit);
}
bool VORNUnitUtils::String_To_VORNUnit(const VORNString& name, VORNUnit& unit) {
  return FromName(kLengthNames, name, unit);
}
bool VORNUnitUtils::String_To_VORNTimeUnit(const VORNString& name, VORNTimeUnit& unit) {
  return FromName(kTimeNames, name, unit);
}
bool VORNUnitUtils::String_To_VORNTemperatureUnit(const VORNString& name,
                                                  VORNTemperatureUnit& unit) {
  return FromName(kTemperatureNames, name, unit);
}
