#include <algorithm>
#include <cstdio>

#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

MOLUnicodeString& MOLUnicodeString::Strip() {
  constexpr const char* kSpace = " \t\r\n";
  const auto first = text_.find_first_not_of(kSpace);
  if (first == std::string::npos) {
    text_.clear();
  } else {
    text_ = text_.substr(first, text_.find_last_not_of(kSpace) - first + 1);
  }
  return *this;
}

void MOLUnicodeString::BuildFromNum(const char* format, int value) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format ? format : "%d", value);
  text_.assign(buffer, n > 0 ? std::min<std::size_t>(n, sizeof buffer - 1) : 0);
}

void MOLUnicodeString::BuildFromNum(const char* format, double value) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format ? format : "%g", value);
  text_.assign(buffer, n > 0 ? std::min<std::size_t>(n, sizeof buffer - 1) : 0);
}

bool MOLUnicodeString::ConvertToNum(int& value) const { return NUVNumberText::Parse(text_, value); }

bool MOLUnicodeString::ConvertToNum(double& value) const {
  return NUVNumberText::Parse(text_, value);
}
