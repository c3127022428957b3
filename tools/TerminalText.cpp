/*
 * Rewrites text byte by byte so that control characters and broken UTF-8 become visible escapes,
 * while printable ASCII and multi-byte sequences are copied through. TerminalTexts applies this
 * recursively to the keys and strings of a JSON value. TerminalJson works on JSON that is already
 * serialized, and so adds only escapes that JSON itself understands.
 */
#include "tools/TerminalText.h"

#include <cstdio>

namespace {

// value must fit in one byte: the longest prefix, four characters, with two digits and the
// terminator takes 7 of the 8 places.
void AppendHex(std::string& out, const char* prefix, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%s%02x", prefix, value);
  out += text;
}

// The length of the UTF-8 sequence at text[at], 0 when the bytes there are none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards would pass U+10FFFF, so none of
  // them counts as a lead byte.
  const std::size_t length = c >= 0xF0 && c <= 0xF4   ? 4
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xC2 && c <= 0xDF ? 2
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++at;
    } else if (c < 0x80) {
      AppendHex(out, "\\x", c);
      ++at;
    } else if (const std::size_t n = SequenceLength(text, at); n == 0) {
      // Only the one bad byte is consumed, so reading resumes right after it: E2 followed by "A"
      // gives \xe2A.
      AppendHex(out, "\\x", c);
      ++at;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      AppendHex(out, "\\u00", static_cast<unsigned char>(text[at + 1]));
      at += 2;
    } else {
      out.append(text.data() + at, n);
      at += n;
    }
  }
  return out;
}

nlohmann::ordered_json TerminalTexts(const nlohmann::ordered_json& value) {
  if (value.is_string()) return TerminalText(value.get_ref<const std::string&>());
  if (value.is_array()) {
    nlohmann::ordered_json copy = nlohmann::ordered_json::array();
    for (const auto& item : value) copy.push_back(TerminalTexts(item));
    return copy;
  }
  if (value.is_object()) {
    nlohmann::ordered_json copy = nlohmann::ordered_json::object();
    // Appending to the underlying container skips the key lookup, so two keys that become the same
    // text after escaping are both kept.
    auto& members = copy.get_ref<nlohmann::ordered_json::object_t&>();
    for (const auto& [key, item] : value.items()) {
      members.emplace_back(TerminalText(key), TerminalTexts(item));
    }
    return copy;
  }
  return value;
}

std::string TerminalJson(const std::string& json) {
  std::string out;
  out.reserve(json.size());
  for (std::size_t at = 0; at < json.size(); ++at) {
    const auto c = static_cast<unsigned char>(json[at]);
    if (c == 0x7F) {
      out += "\\u007f";
    } else if (c == 0xC2 && at + 1 < json.size() &&
               static_cast<unsigned char>(json[at + 1]) >= 0x80 &&
               static_cast<unsigned char>(json[at + 1]) < 0xA0) {
      // The increment inside the argument consumes the second byte of the pair.
      AppendHex(out, "\\u00", static_cast<unsigned char>(json[++at]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
