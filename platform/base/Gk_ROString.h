/*
 * Keeps its own copy of 8-bit text and converts implicitly to and from const char*. A null pointer
 * counts as empty text, both when constructing and when comparing.
 */
#pragma once

#include <cstring>
#include <string>
#include <string_view>

// A read-only 8-bit string.
class Gk_ROString {
 public:
  Gk_ROString() = default;
  Gk_ROString(const char* text) : text_(text ? text : "") {}  // NOLINT: literals convert
  explicit Gk_ROString(std::string text) : text_(std::move(text)) {}

  const char* c_str() const { return text_.c_str(); }
  // The pointer is valid only while this object lives and is not assigned to.
  operator const char*() const { return text_.c_str(); }  // NOLINT: reads as 8-bit text
  const std::string& GetText() const { return text_; }
  std::size_t GetLength() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }

  // Text with an embedded NUL equals no C string, which ends at its first NUL.
  bool operator==(const char* other) const { return text_ == (other ? other : ""); }
  bool operator!=(const char* other) const { return !(*this == other); }
  bool operator==(const Gk_ROString& other) const { return text_ == other.text_; }
  bool operator!=(const Gk_ROString& other) const { return text_ != other.text_; }

 private:
  std::string text_;
};
