/*
 * Defines the table that turns a line style number into its document text and back. The position
 * in the table is the style number, so the writer's lookup and the reader's search rely on the
 * same order.
 */
#include <kvoxml/visualization/NUVXmlVizLineStyles.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

// Moving an entry changes the meaning of its number: Name(9) gives LineStyle_PHANTOM, the last
// style the reader accepts, and Name(10) gives LineStyle_CURVE_BATTING, which is only written. The
// array has kCount places, so a new style needs a larger kCount, and a place without a text would
// be null.
const char* const NUVXmlVizLineStyles::kNames[kCount] = {S::LineStyle_UNDEFINED,
                                                         S::LineStyle_SOLID,
                                                         S::LineStyle_DASH_DOT,
                                                         S::LineStyle_DASH,
                                                         S::LineStyle_DOT,
                                                         S::LineStyle_DASH_DOT_DOT,
                                                         S::LineStyle_DASH_DOT_DOT_DOT,
                                                         S::LineStyle_LONG_DASH,
                                                         S::LineStyle_CENTER,
                                                         S::LineStyle_PHANTOM,
                                                         S::LineStyle_CURVE_BATTING,
                                                         S::LineStyle_FENCE_CIRCLE,
                                                         S::LineStyle_FENCE_SQUARE,
                                                         S::LineStyle_SUPPLY_LINE_GAS,
                                                         S::LineStyle_SUPPLY_LINE_HOT_WATER,
                                                         S::LineStyle_TRACKS};
