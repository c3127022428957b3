#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// The texts of the line styles of a "LineAttribute", by the style number of the
// model, the one list the writer and the reader walk: the writer names every
// style 1 to 15 (any other as "LineStyle_UNDEFINED", style 0); the reader takes
// back the styles 1 to kReadable, those the viewer draws.
class KVOXML_EXPORT NUVXmlVizLineStyles {
 public:
  static constexpr int kCount = 16;
  static constexpr int kReadable = 9;
  static const char* const kNames[kCount];
  // The text of style; "LineStyle_UNDEFINED" outside 1 to 15.
  static const char* Name(int style) {
    return style >= 1 && style < kCount ? kNames[style] : kNames[0];
  }
};
