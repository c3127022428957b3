/*
 * Converts four enumerations to and from text through one name table per enumeration. A name's
 * position in its table is the enumerator's number, so ToName is a bounded array lookup and
 * FromName a linear search whose index becomes the value. The public overloads mostly just pick
 * the table; the symmetry-mode AsString also copies its result to the heap, and the layer-filter
 * FromString falls back to reading a number.
 */
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include <kvoxml/platform/misc/VORNKvoMiscTypesUtil.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

// One row per enumerator, indexed by its number. These names are written into
// documents and must not be changed.
constexpr const char* kPropertyTypeNames[] = {"Unknown", "String",  "Integer",
                                              "Double",  "Boolean", "Date"};
constexpr const char* kValueTypeNames[] = {"Unknown", "Text", "Length", "Area", "Volume",
                                           "Angle",   "Mass", "Count",  "Ratio"};
constexpr const char* kTransformModeNames[] = {"Unknown", "Mirror", "Rotation", "Translation",
                                               "General"};
constexpr const char* kLayerFilterTypeNames[] = {"Unknown", "Include", "Exclude", "Visible",
                                                 "Selectable"};

template <typename E, std::size_t N>
const char* ToName(const char* const (&names)[N], E value) {
  const int index = static_cast<int>(value);
  // Row 0 serves any number outside the table: with the five layer-filter rows, 4 gives
  // "Selectable" while 5 and -1 give "Unknown".
  return names[index >= 0 && static_cast<std::size_t>(index) < N ? index : 0];
}

template <typename E, std::size_t N>
bool FromName(const char* const (&names)[N], const char* text, E& value) {
  // Set before the null check so that both failing returns leave 0 in value.
  value = static_cast<E>(0);
  if (!text) return false;
  for (std::size_t i = 0; i < N; ++i) {
    // The match is exact and case-sensitive. "Unknown" matches row 0 and returns true, so only the
    // return value tells it from a failed lookup.
    if (std::strcmp(text, names[i]) == 0) {
      value = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

const char* VORNKvoMiscTypesUtil::AsString(VORNKvoMiscPropertyType type) {
  return ToName(kPropertyTypeNames, type);
}
const char* VORNKvoMiscTypesUtil::AsString(VORNKvoMiscPropertyValueType type) {
  return ToName(kValueTypeNames, type);
}
char* VORNKvoMiscTypesUtil::AsString(VORNKvoMiscSymmetryTransformMode mode) {
  const char* name = ToName(kTransformModeNames, mode);
  // One more than the length, so that memcpy carries the terminating zero too.
  const std::size_t size = std::strlen(name) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  // When malloc fails, the caller receives null.
  if (copy) std::memcpy(copy, name, size);
  return copy;
}
const char* VORNKvoMiscTypesUtil::AsString(VORNKvoMiscLayerFilterType type) {
  return ToName(kLayerFilterTypeNames, type);
}

bool VORNKvoMiscTypesUtil::FromString(const char* text, VORNKvoMiscPropertyType& type) {
  return FromName(kPropertyTypeNames, text, type);
}
bool VORNKvoMiscTypesUtil::FromString(const char* text, VORNKvoMiscPropertyValueType& type) {
  return FromName(kValueTypeNames, text, type);
}
bool VORNKvoMiscTypesUtil::FromString(const char* text, VORNKvoMiscSymmetryTransformMode& mode) {
  return FromName(kTransformModeNames, text, mode);
}
bool VORNKvoMiscTypesUtil::FromString(const char* text, VORNKvoMiscLayerFilterType& type) {
  // A failed name lookup has already set kUnknown, which stands if the number is rejected as well.
  if (FromName(kLayerFilterTypeNames, text, type)) return true;
  // Documents carry the type as its decimal number; only numbers of the table count.
  int number = 0;
  // The null test must come first, because a string_view cannot be built from a null pointer. A
  // parsed 3 gives kVisible; 5 is past the last row and is refused.
  if (text && NUVNumberText::Parse(std::string_view(text), number) && number >= 0 &&
      static_cast<std::size_t>(number) < std::size(kLayerFilterTypeNames)) {
    type = static_cast<VORNKvoMiscLayerFilterType>(number);
    return true;
  }
  return false;
}
