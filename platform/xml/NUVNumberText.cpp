#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

template <typename T>
std::size_t FormatInteger(char* buffer, T value) {
  const auto r = std::to_chars(buffer, buffer + NUVNumberText::kBufferSize - 1, value);
  *r.ptr = '\0';
  return static_cast<std::size_t>(r.ptr - buffer);
}

template <typename T>
std::size_t FormatFloating(char* buffer, T value) {
  // to_chars writes "inf", "-inf", "nan" and "-nan" for the special values; one
  // spelling of NaN keeps the reader simple.
  if (std::isnan(value)) {
    std::memcpy(buffer, "nan", 4);
    return 3;
  }
  const auto r = std::to_chars(buffer, buffer + NUVNumberText::kBufferSize - 1, value);
  *r.ptr = '\0';
  return static_cast<std::size_t>(r.ptr - buffer);
}

template <typename T>
bool ParseInteger(std::string_view text, T& value) {
  if (text.empty() || text.front() == '+') return false;
  T parsed{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, parsed);
  if (r.ec != std::errc() || r.ptr != end) return false;
  value = parsed;
  return true;
}

template <typename T>
bool ParseFloating(std::string_view text, T& value) {
  if (text.empty() || text.front() == '+') return false;
  T parsed{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, parsed, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != end) return false;
  value = parsed;
  return true;
}

}  // namespace

std::size_t NUVNumberText::Format(char* b, int v) { return FormatInteger(b, v); }
std::size_t NUVNumberText::Format(char* b, unsigned int v) { return FormatInteger(b, v); }
std::size_t NUVNumberText::Format(char* b, long long v) { return FormatInteger(b, v); }
std::size_t NUVNumberText::Format(char* b, unsigned long long v) { return FormatInteger(b, v); }
std::size_t NUVNumberText::Format(char* b, double v) { return FormatFloating(b, v); }
std::size_t NUVNumberText::Format(char* b, float v) { return FormatFloating(b, v); }

bool NUVNumberText::Parse(std::string_view t, int& v) { return ParseInteger(t, v); }
bool NUVNumberText::Parse(std::string_view t, unsigned int& v) { return ParseInteger(t, v); }
bool NUVNumberText::Parse(std::string_view t, unsigned short& v) { return ParseInteger(t, v); }
bool NUVNumberText::Parse(std::string_view t, long long& v) { return ParseInteger(t, v); }
bool NUVNumberText::Parse(std::string_view t, unsigned long long& v) { return ParseInteger(t, v); }
bool NUVNumberText::Parse(std::string_view t, double& v) { return ParseFloating(t, v); }
bool NUVNumberText::Parse(std::string_view t, float& v) { return ParseFloating(t, v); }

bool NUVNumberText::Parse(std::string_view t, bool& v) {
  if (t == "true" || t == "True") {
    v = true;
    return true;
  }
  if (t == "false" || t == "False") {
    v = false;
    return true;
  }
  return false;
}
