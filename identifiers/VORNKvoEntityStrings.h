/*
 * Gathers in one class the fixed texts that the entity inspector document is built from, together
 * with the lookup that turns a line font value into its text. The constants hold no state and the
 * lookup is static, so no object is needed to use either. A new line type touches two places: a
 * constant here and the choice made in LineTypeToString.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/entity/VORN_Attribute_Line_Font.h>

// Element names and line-type texts of the entity inspector document.
class KVOXML_EXPORT VORNKvoEntityStrings {
 public:
  // Each member is a pointer to characters, so == between a member and a string taken from a
  // document compares addresses. Compare the characters instead.
  static const char* const EntityInspector;
  static const char* const IsShow;
  static const char* const EntityName;
  static const char* const LineType;
  static const char* const LineThickness;
  static const char* const SheetMetalThickness;
  static const char* const PersistentNames;
  static const char* const PersistentName;
  static const char* const PersistentNameCount;
  // The line-type texts; every value outside 1 to 27 is written as LineTypeUnknown.
  static const char* const LineTypeUnknown;
  // From here to LineTypeTracks stand 27 texts, as many as there are values from 1 to 27.
  // LineTypeUnknown is not among them.
  static const char* const LineTypeSolid;
  static const char* const LineTypeDash;
  static const char* const LineTypeDot;
  static const char* const LineTypeDashDot;
  static const char* const LineTypeDashDotDot;
  static const char* const LineTypeDashDotDotDot;
  static const char* const LineTypeDashDashDot;
  static const char* const LineTypeDashDashDotDot;
  static const char* const LineTypeDashDashDotDotDot;
  static const char* const LineTypeShortDash;
  static const char* const LineTypeLongDash;
  static const char* const LineTypeMediumDashLongDash;
  static const char* const LineTypeMediumDashShortDashShortDash;
  static const char* const LineTypeLongDashShortDash;
  static const char* const LineTypeLongDashShortDashShortDash;
  static const char* const LineTypeLongDashDotDot;
  static const char* const LineTypeLongDashDot;
  static const char* const LineTypeMediumDashDotShortDashDot;
  static const char* const LineTypeSparseDot;
  static const char* const LineTypeVisibleInvisible;
  static const char* const LineTypeZigZag;
  static const char* const LineTypeCurveBatting;
  static const char* const LineTypeFenceCircle;
  // "FenceSquare " with a trailing blank, as documents have always carried it.
  static const char* const LineTypeFenceSquare;
  static const char* const LineTypeSupplyLineGas;
  static const char* const LineTypeSupplyLineHotWater;
  static const char* const LineTypeTracks;
  // The members from here on are document names again and not line-type texts, so LineTypeToString
  // returns none of them.
  static const char* const Alias;
  static const char* const ColorInheritanceFlag;
  static const char* const TopologicalEntities;
  static const char* const TopologicalEntity;
  static const char* const TopologicalEntityCount;
  static const char* const UntranslatedEntities;
  static const char* const UntranslatedEntity;
  static const char* const UntranslatedEntityCount;

  // The text of a line type: one of the LineType members, never null.
  static const char* LineTypeToString(VORN_Attribute_Line_Font lineType);
};
