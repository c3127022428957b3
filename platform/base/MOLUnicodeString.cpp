/*
 * Trims text and converts between text and numbers. BuildFromNum splits its format with
 * ParseFormat, then joins the literal text before, the number and the literal text after. Doubles
 * go through FormatDouble, which picks a style from the conversion letter; integers and all
 * parsing go to NUVNumberText.
 */
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

MOLUnicodeString& MOLUnicodeString::Strip() {
  constexpr const char* kSpace = " \t\r\n";
  const auto first = text_.find_first_not_of(kSpace);
  if (first == std::string::npos) {
    text_.clear();
  } else {
    // At least one other character exists here, so the backward search succeeds. For two spaces,
    // "ab" and a space, first is 2 and the last is 3, giving length 3 - 2 + 1 = 2.
    text_ = text_.substr(first, text_.find_last_not_of(kSpace) - first + 1);
  }
  return *this;
}

namespace {

// The one conversion of a printf-style format: its literal text before and after,
// the precision (-1 when none is given) and the conversion letter.
struct Conversion {
  std::string_view before, after;
  int precision = -1;
  char letter = 0;
};

// For "x=%.3f mm" this gives before "x=", precision 3, letter 'f' and after " mm". Without a
// percent sign the whole format is before and letter stays 0, so the number follows the text.
Conversion ParseFormat(std::string_view format) {
  Conversion conversion;
  const std::size_t percent = format.find('%');
  if (percent == std::string_view::npos) {
    conversion.before = format;
    return conversion;
  }
  conversion.before = format.substr(0, percent);
  std::size_t at = percent + 1;
  // Flags and a width change only padding; they are skipped.
  while (at < format.size() && std::strchr("-+ #0123456789", format[at])) ++at;
  // A point with no digits after it gives precision 0, not the -1 that stands for no precision.
  if (at < format.size() && format[at] == '.') {
    int precision = 0;
    for (++at; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
      // Capping at every digit keeps a long run of digits from overflowing: the largest
      // intermediate value is 64 * 10 + 9 = 649.
      precision = std::min(precision * 10 + (format[at] - '0'), 64);
    }
    conversion.precision = precision;
  }
  while (at < format.size() && std::strchr("hlLqjzt", format[at])) ++at;
  if (at < format.size()) conversion.letter = format[at++];
  conversion.after = format.substr(std::min(at, format.size()));
  return conversion;
}

// Formats with std::to_chars, which never consults the locale: the text a
// printf-style format gives in the "C" locale, whatever locale the host uses.
std::string FormatDouble(const Conversion& conversion, double value) {
  char buffer[128];
  std::to_chars_result done{buffer, std::errc()};
  // 6 is the precision printf uses when none is given.
  const int precision = conversion.precision < 0 ? 6 : conversion.precision;
  switch (conversion.letter) {
    case 'f':
    case 'F':
      done =
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
      break;
    case 'e':
    case 'E':
      done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           precision);
      break;
    case 'g':
    case 'G':
      done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                           precision);
      break;
    default:
      // With no precision argument, to_chars writes the shortest text that reads back as the same
      // value.
      done = std::to_chars(buffer, buffer + sizeof buffer, value);
      break;
  }
  // Fixed notation can outgrow the buffer: 1e200 has 201 digits before the point, more than 128.
  // to_chars then reports an error and the number is formatted afresh, without the requested
  // style.
  if (done.ec != std::errc()) return std::string(buffer, NUVNumberText::Format(buffer, value));
  return std::string(buffer, done.ptr);
}

}  // namespace

void MOLUnicodeString::BuildFromNum(const char* format, int value) {
  // Only the literal text matters for an int; precision and letter are not used.
  const Conversion conversion = ParseFormat(format ? format : "%d");
  char buffer[NUVNumberText::kBufferSize];
  text_.assign(conversion.before);
  text_.append(buffer, NUVNumberText::Format(buffer, value));
  text_.append(conversion.after);
}

void MOLUnicodeString::BuildFromNum(const char* format, double value) {
  const Conversion conversion = ParseFormat(format ? format : "%g");
  text_.assign(conversion.before);
  text_.append(FormatDouble(conversion, value));
  text_.append(conversion.after);
}

bool MOLUnicodeString::ConvertToNum(int& value) const { return NUVNumberText::Parse(text_, value); }

bool MOLUnicodeString::ConvertToNum(double& value) const {
  return NUVNumberText::Parse(text_, value);
}
