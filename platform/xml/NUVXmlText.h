#pragma once

#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The one rule for text that goes into a document (attribute values, element
// texts, header fields): what XML 1.0 cannot carry is replaced, so that every
// document written is well-formed.
//
// Replaced, each by U+FFFD: NUL and the other control characters below U+0020
// except tab, line feed and carriage return; U+FFFE and U+FFFF; surrogate code
// points (which UTF-8 cannot hold); and every byte that does not start a valid
// UTF-8 sequence (one U+FFFD per maximal invalid part). Everything else is kept
// as it is. The writers that apply the rule report a changed text with the code
// of a failed attribute (VORN_NO_DATA) after writing the replaced text, so that
// the caller learns of the change.
class KVOXML_EXPORT NUVXmlText {
 public:
  // True when text can be written as it is.
  static bool IsWritable(std::string_view text);
  // text with the rule applied; the same text when IsWritable.
  static std::string Writable(std::string_view text);
};
