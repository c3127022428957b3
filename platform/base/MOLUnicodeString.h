#pragma once

#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The XML layer's string: UTF-8 text.
class KVOXML_EXPORT MOLUnicodeString {
 public:
  MOLUnicodeString() = default;
  MOLUnicodeString(const char* text) : text_(text ? text : "") {}  // NOLINT: literals convert
  MOLUnicodeString(std::string text) : text_(std::move(text)) {}   // NOLINT
  MOLUnicodeString(const char* text, std::size_t length) : text_(text, length) {}

  operator const char*() const { return text_.c_str(); }  // NOLINT: reads as 8-bit text
  const char* c_str() const { return text_.c_str(); }
  const std::string& GetText() const { return text_; }
  std::size_t GetLength() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }

  MOLUnicodeString operator+(const char* other) const { return text_ + (other ? other : ""); }
  MOLUnicodeString operator+(const MOLUnicodeString& other) const { return text_ + other.text_; }
  MOLUnicodeString& operator+=(const char* other) {
    text_ += other ? other : "";
    return *this;
  }
  bool operator==(const char* other) const { return text_ == (other ? other : ""); }
  bool operator!=(const char* other) const { return !(*this == other); }
  bool operator==(const MOLUnicodeString& other) const { return text_ == other.text_; }
  bool operator!=(const MOLUnicodeString& other) const { return text_ != other.text_; }

  // Removes leading and trailing white space (space, tab, CR, LF).
  MOLUnicodeString& Strip();

  // Replaces the text by a number formatted with a printf-style format holding one
  // conversion for the value's type ("%d" for int; "%g", "%f" or "%e" with an
  // optional precision for double), with the format's text around it. Always a
  // point as decimal separator, whatever the locale; flags and widths are ignored.
  // The format is the library's own, never text from a document.
  void BuildFromNum(const char* format, int value);
  void BuildFromNum(const char* format, double value);

  // Reads the whole text as a number; false (and value unchanged) for empty text,
  // trailing characters or an out-of-range value.
  bool ConvertToNum(int& value) const;
  bool ConvertToNum(double& value) const;

 private:
  std::string text_;
};
