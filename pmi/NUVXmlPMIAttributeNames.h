#pragma once

#include <cstddef>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Builds the names of the zone modifier attributes of a tolerance row:
// "ZoneModifier", the modifier's number k (1 for the first of the row) in decimal,
// then "Type" or "Magnitude". Writer and reader build the names here, so both
// spell k alike.
class KVOXML_EXPORT NUVXmlPMIAttributeNames {
 public:
  static constexpr std::size_t kBufferSize = 200;
  // Writes the name into buffer (NUL-terminated, cut to fit) and returns buffer.
  static const char* ZoneModifierName(char (&buffer)[kBufferSize], int k, const char* suffix);
};
