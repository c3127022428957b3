#include <kvoxml/platform/xml/NUVXmlText.h>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the valid, writable UTF-8 sequence at text[at], or 0 when the
// bytes there must be replaced; invalid is then the number of bytes the
// replacement stands for (at least 1).
std::size_t Sequence(std::string_view text, std::size_t at, std::size_t& invalid) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(at);
  invalid = 1;
  if (c < 0x80) return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A surrogate written in UTF-8 form is one code point to replace as a whole.
  if (c == 0xED && at + 2 < text.size() && byte(at + 1) >= 0xA0 && byte(at + 1) <= 0xBF &&
      byte(at + 2) >= 0x80 && byte(at + 2) <= 0xBF) {
    invalid = 3;
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return 0;
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    invalid = i + 1;
  }
  // U+FFFE and U+FFFF are no characters of XML.
  if (length == 3 && c == 0xEF && byte(at + 1) == 0xBF && byte(at + 2) >= 0xBE) {
    invalid = 3;
    return 0;
  }
  return length;
}

}  // namespace

bool NUVXmlText::IsWritable(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x80) {
      ++at;
      continue;
    }
    std::size_t invalid = 0;
    const std::size_t n = Sequence(text, at, invalid);
    if (n == 0) return false;
    at += n;
  }
  return true;
}

std::string NUVXmlText::Writable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t invalid = 0;
    const std::size_t n = Sequence(text, at, invalid);
    if (n > 0) {
      out.append(text.data() + at, n);
      at += n;
    } else {
      out += kReplacement;
      at += invalid;
    }
  }
  return out;
}
