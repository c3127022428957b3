/*
 * Holds the element and attribute names for entity data and translates line-type values to their
 * texts. The line-type texts live in one table indexed by the numeric value; the named constants
 * point into that table and LineTypeToString reads from it, so both give the same text for a
 * value. The other names are separate literals that the table does not affect.
 */
#include <kvoxml/identifiers/VORNKvoEntityStrings.h>

// These texts are written to documents and must not change.

namespace {

// The line-type texts by value: index 0 is the text of every value without one.
constexpr const char* kLineTypeTexts[] = {
    "Unknown",
    "Solid",
    "Dash",
    "Dot",
    "DashDot",
    "DashDotDot",
    "DashDotDotDot",
    "DashDashDot",
    "DashDashDotDot",
    "DashDashDotDotDot",
    "ShortDash",
    "LongDash",
    "MediumDashLongDash",
    "MediumDashShortDashShortDash",
    "LongDashShortDash",
    "LongDashShortDashShortDash",
    "LongDashDotDot",
    "LongDashDot",
    "MediumDashDotShortDashDot",
    "SparseDot",
    "VisibleInvisible",
    "ZigZag",
    "CurveBatting",
    "FenceCircle",
    "FenceSquare ",  // trailing blank kept
    "SupplyLineGas",
    "SupplyLineHotWater",
    "Tracks",
};

// Follows the table, which now has 28 entries, so the valid indexes are 0 to 27 and an appended
// text is covered without a change here.
constexpr int kLineTypeCount = static_cast<int>(sizeof kLineTypeTexts / sizeof *kLineTypeTexts);

}  // namespace

// These pointers, including the ones taken from the constexpr table, are set from constant
// expressions, so they are ready before any constructor of a static object runs and may be used
// there.
const char* const VORNKvoEntityStrings::EntityInspector = "EntityInspector";
const char* const VORNKvoEntityStrings::IsShow = "IsShow";
const char* const VORNKvoEntityStrings::EntityName = "EntityName";
const char* const VORNKvoEntityStrings::LineType = "LineType";
const char* const VORNKvoEntityStrings::LineThickness = "LineThickness";
const char* const VORNKvoEntityStrings::SheetMetalThickness = "SheetMetalThickness";
const char* const VORNKvoEntityStrings::PersistentNames = "PersistentNames";
const char* const VORNKvoEntityStrings::PersistentName = "PersistentName";
const char* const VORNKvoEntityStrings::PersistentNameCount = "PersistentNameCount";
// From here to LineTypeTracks each constant is tied to a table position by number. A text inserted
// in the middle of the table would shift every later constant to its neighbour's text, and would
// also change what LineTypeToString returns for those values.
const char* const VORNKvoEntityStrings::LineTypeUnknown = kLineTypeTexts[0];
const char* const VORNKvoEntityStrings::LineTypeSolid = kLineTypeTexts[1];
const char* const VORNKvoEntityStrings::LineTypeDash = kLineTypeTexts[2];
const char* const VORNKvoEntityStrings::LineTypeDot = kLineTypeTexts[3];
const char* const VORNKvoEntityStrings::LineTypeDashDot = kLineTypeTexts[4];
const char* const VORNKvoEntityStrings::LineTypeDashDotDot = kLineTypeTexts[5];
const char* const VORNKvoEntityStrings::LineTypeDashDotDotDot = kLineTypeTexts[6];
const char* const VORNKvoEntityStrings::LineTypeDashDashDot = kLineTypeTexts[7];
const char* const VORNKvoEntityStrings::LineTypeDashDashDotDot = kLineTypeTexts[8];
const char* const VORNKvoEntityStrings::LineTypeDashDashDotDotDot = kLineTypeTexts[9];
const char* const VORNKvoEntityStrings::LineTypeShortDash = kLineTypeTexts[10];
const char* const VORNKvoEntityStrings::LineTypeLongDash = kLineTypeTexts[11];
const char* const VORNKvoEntityStrings::LineTypeMediumDashLongDash = kLineTypeTexts[12];
const char* const VORNKvoEntityStrings::LineTypeMediumDashShortDashShortDash = kLineTypeTexts[13];
const char* const VORNKvoEntityStrings::LineTypeLongDashShortDash = kLineTypeTexts[14];
const char* const VORNKvoEntityStrings::LineTypeLongDashShortDashShortDash = kLineTypeTexts[15];
const char* const VORNKvoEntityStrings::LineTypeLongDashDotDot = kLineTypeTexts[16];
const char* const VORNKvoEntityStrings::LineTypeLongDashDot = kLineTypeTexts[17];
const char* const VORNKvoEntityStrings::LineTypeMediumDashDotShortDashDot = kLineTypeTexts[18];
const char* const VORNKvoEntityStrings::LineTypeSparseDot = kLineTypeTexts[19];
const char* const VORNKvoEntityStrings::LineTypeVisibleInvisible = kLineTypeTexts[20];
const char* const VORNKvoEntityStrings::LineTypeZigZag = kLineTypeTexts[21];
const char* const VORNKvoEntityStrings::LineTypeCurveBatting = kLineTypeTexts[22];
const char* const VORNKvoEntityStrings::LineTypeFenceCircle = kLineTypeTexts[23];
// This text ends in a blank, so comparing it with "FenceSquare" typed without one fails;
// comparisons should go through this constant.
const char* const VORNKvoEntityStrings::LineTypeFenceSquare = kLineTypeTexts[24];
const char* const VORNKvoEntityStrings::LineTypeSupplyLineGas = kLineTypeTexts[25];
const char* const VORNKvoEntityStrings::LineTypeSupplyLineHotWater = kLineTypeTexts[26];
// The highest index in use, 27, equals kLineTypeCount - 1. Removing a table entry means removing
// its constant and renumbering the ones after it.
const char* const VORNKvoEntityStrings::LineTypeTracks = kLineTypeTexts[27];
const char* const VORNKvoEntityStrings::Alias = "Alias";
const char* const VORNKvoEntityStrings::ColorInheritanceFlag = "ColorInheritanceFlag";
const char* const VORNKvoEntityStrings::TopologicalEntities = "TopologicalEntities";
const char* const VORNKvoEntityStrings::TopologicalEntity = "TopologicalEntity";
const char* const VORNKvoEntityStrings::TopologicalEntityCount = "TopologicalEntityCount";
const char* const VORNKvoEntityStrings::UntranslatedEntities = "UntranslatedEntities";
const char* const VORNKvoEntityStrings::UntranslatedEntity = "UntranslatedEntity";
const char* const VORNKvoEntityStrings::UntranslatedEntityCount = "UntranslatedEntityCount";

// Returns a pointer to static text, never null, which the caller must not free.
const char* VORNKvoEntityStrings::LineTypeToString(VORN_Attribute_Line_Font lineType) {
  const int value = static_cast<int>(lineType);
  // Both bounds are checked before the table is indexed, because an enumeration variable can hold
  // a value without a text. So 17 gives "LongDashDot" and 27 gives "Tracks", while 28, 0 and -1
  // all give "Unknown". A document therefore does not show which value without a text stood behind
  // "Unknown".
  return value > 0 && value < kLineTypeCount ? kLineTypeTexts[value] : kLineTypeTexts[0];
}
