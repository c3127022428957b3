#pragma once

// The line font of an entity. Values outside 1 to 27 (0 among them) name no known
// font; the enumeration has a fixed underlying type so that such values can be held
// and passed on as they are.
enum VORN_Attribute_Line_Font : int {
  VORN_Line_Font_Unknown = 0,
  VORN_Line_Font_Solid = 1,
  VORN_Line_Font_Dash = 2,
  VORN_Line_Font_Dot = 3,
  VORN_Line_Font_DashDot = 4,
  VORN_Line_Font_DashDotDot = 5,
  VORN_Line_Font_DashDotDotDot = 6,
  VORN_Line_Font_DashDashDot = 7,
  VORN_Line_Font_DashDashDotDot = 8,
  VORN_Line_Font_DashDashDotDotDot = 9,
  VORN_Line_Font_ShortDash = 10,
  VORN_Line_Font_LongDash = 11,
  VORN_Line_Font_MediumDashLongDash = 12,
  VORN_Line_Font_MediumDashShortDashShortDash = 13,
  VORN_Line_Font_LongDashShortDash = 14,
  VORN_Line_Font_LongDashShortDashShortDash = 15,
  VORN_Line_Font_LongDashDotDot = 16,
  VORN_Line_Font_LongDashDot = 17,
  VORN_Line_Font_MediumDashDotShortDashDot = 18,
  VORN_Line_Font_SparseDot = 19,
  VORN_Line_Font_VisibleInvisible = 20,
  VORN_Line_Font_ZigZag = 21,
  VORN_Line_Font_CurveBatting = 22,
  VORN_Line_Font_FenceCircle = 23,
  VORN_Line_Font_FenceSquare = 24,
  VORN_Line_Font_SupplyLineGas = 25,
  VORN_Line_Font_SupplyLineHotWater = 26,
  VORN_Line_Font_Tracks = 27,
};
