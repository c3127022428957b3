#pragma once

#include <cstddef>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The text forms of numbers in every document: shortest round-trip text written
// with std::to_chars and read with std::from_chars, independent of the locale.
//
// Parse reads the whole text. It returns false, and leaves the value unchanged,
// for empty text, leading or trailing characters, a sign where the type has none
// ("-1" for an unsigned type, any leading '+') and values out of the type's range.
// A floating-point value too small for its type is not out of range: it reads as
// the nearest value of the type, a subnormal or a zero of the same sign ("1e-50" as
// a float is 0, "-1e-50" is -0); a value too large stays out of range.
// Floating-point text also takes "inf", "-inf" and "nan", which Format writes for
// such values.
class KVOXML_EXPORT NUVNumberText {
 public:
  // Room for the longest text Format writes, with its terminating NUL.
  static constexpr std::size_t kBufferSize = 32;

  // Write the text of value into buffer (at least kBufferSize characters), NUL
  // terminated, and return its length.
  static std::size_t Format(char* buffer, int value);
  static std::size_t Format(char* buffer, unsigned int value);
  static std::size_t Format(char* buffer, long long value);
  static std::size_t Format(char* buffer, unsigned long long value);
  static std::size_t Format(char* buffer, double value);
  static std::size_t Format(char* buffer, float value);

  static bool Parse(std::string_view text, int& value);
  static bool Parse(std::string_view text, unsigned int& value);
  static bool Parse(std::string_view text, unsigned short& value);
  static bool Parse(std::string_view text, long long& value);
  static bool Parse(std::string_view text, unsigned long long& value);
  static bool Parse(std::string_view text, double& value);
  static bool Parse(std::string_view text, float& value);
  // "true" and "True" read as true, "false" and "False" as false.
  static bool Parse(std::string_view text, bool& value);
};
