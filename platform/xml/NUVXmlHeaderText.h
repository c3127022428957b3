#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The content of the header processing instructions: name="value" pairs, escaped
// so that the text can never end the instruction early.
class KVOXML_EXPORT NUVXmlHeaderText {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  static std::string Encode(const Fields& fields);
  // Reads what Encode wrote; false for text that is not such a list.
  static bool Decode(std::string_view text, Fields& fields);
};
