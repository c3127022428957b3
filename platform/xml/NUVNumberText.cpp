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

// Whether a decimal text that from_chars read whole, and found out of range, stands
// for a magnitude below 1 (an underflow) rather than a huge one (an overflow). Such a
// text is "[-][digits][.digits][(e|E)[+|-]digits]" with a nonzero digit in its
// mantissa.
bool BelowOne(std::string_view text) {
  if (text.front() == '-') text.remove_prefix(1);
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  std::size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  // The power of ten of the first significant digit, before the exponent.
  const long long order = first < point ? static_cast<long long>(point - first - 1)
                                        : -static_cast<long long>(first - point);
  if (e == std::string_view::npos) return order < 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  long long exponent = 0;
  const char* end = exponentText.data() + exponentText.size();
  const auto r = std::from_chars(exponentText.data(), end, exponent);
  // An exponent beyond long long decides alone; the mantissa's order is bounded by the
  // length of the text.
  if (r.ec != std::errc()) return exponentText.front() == '-';
  constexpr long long kBound = 1LL << 62;
  if (exponent < -kBound || exponent > kBound) return exponent < 0;
  return order + exponent < 0;
}

template <typename T>
bool ParseFloating(std::string_view text, T& value) {
  if (text.empty() || text.front() == '+') return false;
  T parsed{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, parsed, std::chars_format::general);
  if (r.ptr != end) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars gives subnormal results itself and reports out of range only when the
    // nearest value is zero or infinite. A value too small for the type reads as that
    // zero, with its sign; one too large stays unreadable rather than clamped.
    if (!BelowOne(text)) return false;
    parsed = text.front() == '-' ? -T(0) : T(0);
  } else if (r.ec != std::errc()) {
    return false;
  }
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
