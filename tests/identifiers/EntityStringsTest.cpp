/*
 * Checks the entity texts of VORNKvoEntityStrings from two sides: the converter that turns a
 * line-type value into a text, and the members themselves. Both tests compare against kLineTypes,
 * where a text sits at its value minus one, so a changed line-type text is corrected there once
 * and is then expected on both sides. The second test lays the members out in one array and walks
 * it with a single running index, so the order of that array and of the expected texts has to
 * agree.
 */
#include <gtest/gtest.h>

#include <string>

#include <kvoxml/identifiers/VORNKvoEntityStrings.h>

namespace {

using S = VORNKvoEntityStrings;

// The line-type texts by value, 1 to 27.
const char* const kLineTypes[] = {"Solid",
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
                                  "FenceSquare ",
                                  "SupplyLineGas",
                                  "SupplyLineHotWater",
                                  "Tracks"};

// The values are cast from plain integers, which pins the numbering of the enumeration and not
// only its names: 1 must give kLineTypes[0], "Solid", and 27 must give kLineTypes[26], "Tracks".
TEST(EntityStringsTest, LineTypeToStringCoversEveryValue) {
  for (int value = 1; value <= 27; ++value) {
    EXPECT_STREQ(S::LineTypeToString(static_cast<VORN_Attribute_Line_Font>(value)),
                 kLineTypes[value - 1])
        << value;
  }
  // 0 and 28 are the direct neighbours of the valid range 1 to 27; the others lie further out on
  // both sides.
  for (int value : {0, 28, 29, -1, 1000}) {
    EXPECT_STREQ(S::LineTypeToString(static_cast<VORN_Attribute_Line_Font>(value)), "Unknown")
        << value;
  }
  // The members and the converter hand out the same table.
  EXPECT_EQ(S::LineTypeToString(VORN_Line_Font_FenceSquare), S::LineTypeFenceSquare);
  // EXPECT_EQ compares the two pointers here, not the characters, so an equal text held in a
  // second place would fail.
  EXPECT_EQ(S::LineTypeToString(VORN_Line_Font_Unknown), S::LineTypeUnknown);
}

TEST(EntityStringsTest, MembersHoldTheirDocumentTexts) {
  const char* const members[] = {
      S::EntityInspector,
      S::IsShow,
      S::EntityName,
      S::LineType,
      S::LineThickness,
      S::SheetMetalThickness,
      S::PersistentNames,
      S::PersistentName,
      S::PersistentNameCount,
      S::LineTypeUnknown,
      S::LineTypeSolid,
      S::LineTypeDash,
      S::LineTypeDot,
      S::LineTypeDashDot,
      S::LineTypeDashDotDot,
      S::LineTypeDashDotDotDot,
      S::LineTypeDashDashDot,
      S::LineTypeDashDashDotDot,
      S::LineTypeDashDashDotDotDot,
      S::LineTypeShortDash,
      S::LineTypeLongDash,
      S::LineTypeMediumDashLongDash,
      S::LineTypeMediumDashShortDashShortDash,
      S::LineTypeLongDashShortDash,
      S::LineTypeLongDashShortDashShortDash,
      S::LineTypeLongDashDotDot,
      S::LineTypeLongDashDot,
      S::LineTypeMediumDashDotShortDashDot,
      S::LineTypeSparseDot,
      S::LineTypeVisibleInvisible,
      S::LineTypeZigZag,
      S::LineTypeCurveBatting,
      S::LineTypeFenceCircle,
      S::LineTypeFenceSquare,
      S::LineTypeSupplyLineGas,
      S::LineTypeSupplyLineHotWater,
      S::LineTypeTracks,
      S::Alias,
      S::ColorInheritanceFlag,
      S::TopologicalEntities,
      S::TopologicalEntity,
      S::TopologicalEntityCount,
      S::UntranslatedEntities,
      S::UntranslatedEntity,
      S::UntranslatedEntityCount,
  };
  // The three loops below compare exactly 45 texts. With one member fewer they would read past the
  // end of the array, and an extra one at the end would go uncompared.
  static_assert(sizeof members / sizeof *members == 45, "the table has 45 members");
  // "Unknown" closes this list because kLineTypes starts at value 1 and has no entry for the
  // fallback text.
  const char* const head[] = {"EntityInspector", "IsShow",         "EntityName",
                              "LineType",        "LineThickness",  "SheetMetalThickness",
                              "PersistentNames", "PersistentName", "PersistentNameCount",
                              "Unknown"};
  const char* const tail[] = {"Alias",
                              "ColorInheritanceFlag",
                              "TopologicalEntities",
                              "TopologicalEntity",
                              "TopologicalEntityCount",
                              "UntranslatedEntities",
                              "UntranslatedEntity",
                              "UntranslatedEntityCount"};
  // The index runs on through all three loops: head takes 0 to 9, kLineTypes 10 to 36 and tail 37
  // to 44.
  int i = 0;
  for (const char* text : head) EXPECT_STREQ(members[i++], text);
  for (const char* text : kLineTypes) EXPECT_STREQ(members[i++], text);
  for (const char* text : tail) EXPECT_STREQ(members[i++], text);
}

}  // namespace
