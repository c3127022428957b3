/*
 * Translates texture enumeration numbers into document texts through constant tables, one for each
 * enumeration. Every public method passes its table and the number to the same Lookup template,
 * which checks the range and returns the entry. Null comes back both for a number outside the
 * table and for a gap inside it, so callers need a single test. The returned pointers refer to
 * string literals and must not be freed.
 */
#include <cstddef>

#include <kvoxml/visualization/VORNKvoVizTextureTypesUtil.h>

namespace {

// The texts are written into documents: they must not change. Each table is
// indexed by the enumeration's number; null marks a number without a text.
constexpr const char* kMethods[] = {"UNDEFINED", "DECAL", "MODULATE", "ADD", "REPLACE"};
// Numbers run from 0 to 5 here, so 5 gives MIRROR and 6 gives null.
constexpr const char* kWrapModes[] = {"UNDEFINED", "REPEAT", "CLAMP", "BORDER", "EDGE", "MIRROR"};
constexpr const char* kMappingModes[] = {"UNDEFINED",        "UV",          "PLANER",
                                         "SPHERICAL",        "CYLINDRICAL", "ENVIRONMENT_SPHERICAL",
                                         "ENVIRONMENT_CUBIC"};
constexpr const char* kFilters[] = {"UNDEFINED",
                                    "NEAREST",
                                    "LINEAR",
                                    "NEARESTMIPMAPNEAREST",
                                    "NEARESTMIPMAPLINEAR",
                                    "LINEARMIPMAPNEAREST",
                                    "LINEARMIPMAPLINEAR"};

// Format 6 is written with the text of 4, and 12 has none.
constexpr const char* kPixelFormats[] = {"UNDEFINED", "RGB",  "RGBA",  "LUM",          "LUMA",
                                         "STENCIL",   "LUMA", "RED",   "GREEN",        "BLUE",
                                         "ALPA",      "BGR",  nullptr, "DEPTH_STENCIL"};
// Type 8 has no text.
constexpr const char* kPixelDataTypes[] = {
    "UNDEFINED", "INT8",  "FLOAT32", "UINT8", "UINT8_SINGLEBITS",
    "UINT16",    "INT16", "UINT32",  nullptr, "FLOAT16_IEEE754"};
// Number 0 is a gap, not UNDEFINED as in the tables above, so it yields no text.
constexpr const char* kDimensions[] = {nullptr, "ONEDTEXTURE", "TWODTEXTURE", "THREEDTEXTURE"};
// The index is the alignment itself, which is why the table has gaps: 4 gives FOUR, 8 gives EIGHT,
// and 3 gives null.
constexpr const char* kRowAlignments[] = {nullptr, "ONE",   "TWO",   nullptr, "FOUR",
                                          nullptr, nullptr, nullptr, "EIGHT"};

// N is deduced from the array, so the limit follows when a table grows. The negative test must
// come before the cast, which would turn -1 into a huge unsigned number. For the 14 pixel formats,
// 13 gives DEPTH_STENCIL and 14 gives null.
template <std::size_t N>
const char* Lookup(const char* const (&table)[N], int value) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) return nullptr;
  return table[value];
}

}  // namespace

const char* VORNKvoVizTextureTypesUtil::MethodAsString(int value) {
  return Lookup(kMethods, value);
}
const char* VORNKvoVizTextureTypesUtil::WrapModeAsString(int value) {
  return Lookup(kWrapModes, value);
}
const char* VORNKvoVizTextureTypesUtil::MappingModeAsString(int value) {
  return Lookup(kMappingModes, value);
}
const char* VORNKvoVizTextureTypesUtil::FilterAsString(int value) {
  return Lookup(kFilters, value);
}
const char* VORNKvoVizTextureTypesUtil::PixelFormatAsString(int value) {
  return Lookup(kPixelFormats, value);
}
const char* VORNKvoVizTextureTypesUtil::PixelDataTypeAsString(int value) {
  return Lookup(kPixelDataTypes, value);
}
const char* VORNKvoVizTextureTypesUtil::DimensionAsString(int value) {
  return Lookup(kDimensions, value);
}
const char* VORNKvoVizTextureTypesUtil::RowAlignmentAsString(int value) {
  return Lookup(kRowAlignments, value);
}
