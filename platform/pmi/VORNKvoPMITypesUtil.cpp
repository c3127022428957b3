/*
 * Converts PMI enumeration values to the text kept in documents and back. Each enumeration has a
 * constant table pairing values with names, and the macro near the end generates its AsString and
 * FromString, which pass that table to the shared templates Name and Value. A value missing from
 * its table travels as a decimal number. Nothing is stored besides the constant tables, so calls
 * can come in any order.
 */
#include <cstring>
#include <string_view>

#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

// One row of a table. The value is held as int so that one row type serves all the enumerations;
// Value casts it back to the type asked for. Names must be unique within a table, since a search
// stops at the first match.
struct Entry {
  int value;
  const char* name;
};

// The name tables. These names are written to documents and must not change.
constexpr Entry kCameraTypes[] = {
    {kPMICameraUnknown, "Unknown"},
    {kPMICameraOrthographic, "Orthographic"},
    {kPMICameraPerspective, "Perspective"},
};
constexpr Entry kOrientations[] = {
    {kPMIOrientationUndefined, "Undefined"},
    {kPMIOrientationHorizontal, "Horizontal"},
    {kPMIOrientationVertical, "Vertical"},
    {kPMIOrientationInclined, "Inclined"},
};
// "Chamfer" is also a name in kCalloutTypes and "Diameter" in kToleranceValueTypes. They do not
// clash, because a search sees just the table chosen by the type of the value.
constexpr Entry kDimensionMainTypes[] = {
    {kPMIDimensionUnknown, "Unknown"},       {kPMIDimensionDistance, "Distance"},
    {kPMIDimensionLength, "Length"},         {kPMIDimensionAngle, "Angle"},
    {kPMIDimensionCoordinate, "Coordinate"}, {kPMIDimensionRadius, "Radius"},
    {kPMIDimensionDiameter, "Diameter"},     {kPMIDimensionChamfer, "Chamfer"},
    {kPMIDimensionSlope, "Slope"},
};
constexpr Entry kDimensionSubTypes[] = {
    {kPMIDimensionSubUnknown, "Unknown"},         {kPMIDimensionSubLinear, "Linear"},
    {kPMIDimensionSubCurvilinear, "Curvilinear"}, {kPMIDimensionSubOffset, "Offset"},
    {kPMIDimensionSubCumulated, "Cumulated"},     {kPMIDimensionSubChained, "Chained"},
    {kPMIDimensionSubTangent, "Tangent"},         {kPMIDimensionSubCylindrical, "Cylindrical"},
};
constexpr Entry kCalloutTypes[] = {
    {kPMICalloutNone, "None"},
    {kPMICalloutHole, "Hole"},
    {kPMICalloutThread, "Thread"},
    {kPMICalloutChamfer, "Chamfer"},
    {kPMICalloutCounterbore, "Counterbore"},
    {kPMICalloutCountersink, "Countersink"},
};
constexpr Entry kUnits[] = {
    {kPMIUnitUnknown, "Unknown"},
    {kPMIUnitMillimeter, "Millimeter"},
    {kPMIUnitCentimeter, "Centimeter"},
    {kPMIUnitMeter, "Meter"},
    {kPMIUnitInch, "Inch"},
    {kPMIUnitFoot, "Foot"},
    {kPMIUnitDegree, "Degree"},
    {kPMIUnitRadian, "Radian"},
};
// The texts cannot be derived from the enumerators: kPMIArrowOpen is written "OpenArrow", but
// kPMIArrowDot is plain "Dot".
constexpr Entry kArrowSymbols[] = {
    {kPMIArrowNone, "None"},
    {kPMIArrowOpen, "OpenArrow"},
    {kPMIArrowClosed, "ClosedArrow"},
    {kPMIArrowFilled, "FilledArrow"},
    {kPMIArrowDot, "Dot"},
    {kPMIArrowSlash, "Slash"},
    {kPMIArrowCross, "Cross"},
    {kPMIArrowCircle, "Circle"},
};
constexpr Entry kToleranceTypes[] = {
    {kPMIToleranceUnknown, "Unknown"},
    {kPMIToleranceStraightness, "Straightness"},
    {kPMIToleranceFlatness, "Flatness"},
    {kPMIToleranceCircularity, "Circularity"},
    {kPMIToleranceCylindricity, "Cylindricity"},
    {kPMIToleranceLineProfile, "LineProfile"},
    {kPMIToleranceSurfaceProfile, "SurfaceProfile"},
    {kPMIToleranceAngularity, "Angularity"},
    {kPMITolerancePerpendicularity, "Perpendicularity"},
    {kPMIToleranceParallelism, "Parallelism"},
    {kPMITolerancePosition, "Position"},
    {kPMIToleranceConcentricity, "Concentricity"},
    {kPMIToleranceSymmetry, "Symmetry"},
    {kPMIToleranceCircularRunout, "CircularRunout"},
    {kPMIToleranceTotalRunout, "TotalRunout"},
};
constexpr Entry kToleranceValueTypes[] = {
    {kPMIToleranceValueNone, "None"},
    {kPMIToleranceValueDiameter, "Diameter"},
    {kPMIToleranceValueSpherical, "Spherical"},
    {kPMIToleranceValueSquare, "Square"},
};
constexpr Entry kToleranceModifiers[] = {
    {kPMIModifierNone, "None"},
    {kPMIModifierMaximumMaterial, "MaximumMaterial"},
    {kPMIModifierLeastMaterial, "LeastMaterial"},
    {kPMIModifierRegardlessOfFeatureSize, "RegardlessOfFeatureSize"},
    {kPMIModifierProjectedZone, "ProjectedZone"},
    {kPMIModifierTangentPlane, "TangentPlane"},
    {kPMIModifierFreeState, "FreeState"},
    {kPMIModifierStatistical, "Statistical"},
    {kPMIModifierUnequalBilateral, "UnequalBilateral"},
};
constexpr Entry kDatumTargetTypes[] = {
    {kPMIDatumTargetUnknown, "Unknown"}, {kPMIDatumTargetPoint, "Point"},
    {kPMIDatumTargetLine, "Line"},       {kPMIDatumTargetRectangle, "Rectangle"},
    {kPMIDatumTargetCircle, "Circle"},   {kPMIDatumTargetArea, "Area"},
};
constexpr Entry kObtentionTypes[] = {
    {kPMIObtentionNotDefined, "NotDefined"},
    {kPMIObtentionMachiningMandatory, "MachiningMandatory"},
    {kPMIObtentionMachiningForbidden, "MachiningForbidden"},
    {kPMIObtentionMachiningAllowed, "MachiningAllowed"},
};
constexpr Entry kApplicabilityTypes[] = {
    {kPMIApplicabilityNotDefined, "NotDefined"},
    {kPMIApplicabilitySpecifiedSurface, "SpecifiedSurface"},
    {kPMIApplicabilitySurroundingSurfaces, "SurroundingSurfaces"},
    {kPMIApplicabilityBasicSurface, "BasicSurface"},
};
constexpr Entry kFonts[] = {
    {kPMIFontUnknown, "Unknown"},
    {kPMIFontTrueType, "TrueType"},
    {kPMIFontStroke, "Stroke"},
    {kPMIFontBitmap, "Bitmap"},
};
constexpr Entry kFakeTypes[] = {
    {kPMIFakeNone, "None"},
    {kPMIFakeNumerical, "Numerical"},
    {kPMIFakeAlphanumerical, "Alphanumerical"},
};

// N is deduced from the table, so a table can gain rows without a count to update.
template <std::size_t N>
MOLUnicodeString Name(const Entry (&table)[N], int value) {
  for (const Entry& entry : table) {
    if (entry.value == value) return entry.name;
  }
  // No row has this value, so its number is written instead. With a value of 42 and no such row
  // the result is "42", which Value reads back through its numeric branch. The length Format
  // returns tells how much of the buffer is text.
  char buffer[NUVNumberText::kBufferSize];
  const std::size_t length = NUVNumberText::Format(buffer, value);
  return MOLUnicodeString(buffer, length);
}

// Reads either form, names first and numbers second. The output is assigned on the successful
// paths only, so a caller can preset a default and keep it when the result is false.
template <typename T, std::size_t N>
bool Value(const Entry (&table)[N], const char* text, T& value) {
  // A null text must be stopped here, because both strcmp and the string_view constructor need a
  // valid C string.
  if (!text) return false;
  for (const Entry& entry : table) {
    // The match is exact and case-sensitive: "Hole" is found in kCalloutTypes, while "hole" falls
    // through to the number parser.
    if (std::strcmp(entry.name, text) == 0) {
      value = static_cast<T>(entry.value);
      return true;
    }
  }
  // Parsing into a local int keeps a failed parse from disturbing the output. The number is not
  // checked against the table, so a document that holds a number can still be read after a named
  // row is added for that value.
  int number = 0;
  if (!NUVNumberText::Parse(std::string_view(text), number)) return false;
  value = static_cast<T>(number);
  return true;
}

}  // namespace

// Defines both overloads for one enumeration. They are given the same table, which keeps writing
// and reading in step. The expansion ends with a complete function body, so the uses below take no
// semicolon, and each Type needs its two declarations in the header.
#define KVOXML_PMI_TYPE_TABLE(Type, table)                                                  \
  MOLUnicodeString VORNKvoPMITypesUtil::AsString(Type value) { return Name(table, value); } \
  bool VORNKvoPMITypesUtil::FromString(const char* text, Type& value) {                     \
    return Value(table, text, value);                                                       \
  }

KVOXML_PMI_TYPE_TABLE(NUVPMICameraType, kCameraTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIOrientation, kOrientations)
KVOXML_PMI_TYPE_TABLE(NUVPMIDimensionMainType, kDimensionMainTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIDimensionSubType, kDimensionSubTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMICalloutFeatureAnnotationType, kCalloutTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIUnit, kUnits)
KVOXML_PMI_TYPE_TABLE(NUVPMIArrowSymbol, kArrowSymbols)
KVOXML_PMI_TYPE_TABLE(NUVPMIToleranceType, kToleranceTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIToleranceValueType, kToleranceValueTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIToleranceModifier, kToleranceModifiers)
KVOXML_PMI_TYPE_TABLE(NUVPMIDatumTargetType, kDatumTargetTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIRoughnessObtentionType, kObtentionTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIRoughnessApplicabilityType, kApplicabilityTypes)
KVOXML_PMI_TYPE_TABLE(NUVPMIFont, kFonts)
KVOXML_PMI_TYPE_TABLE(NUVPMIDimensionFakeType, kFakeTypes)

#undef KVOXML_PMI_TYPE_TABLE
