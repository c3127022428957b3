#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The data model's wide string. Records speak VORNString; the XML layer speaks
// UTF-8 (MOLUnicodeString), and every crossing converts with FromUtf8/ToUtf8.
class KVOXML_EXPORT VORNString {
 public:
  VORNString() = default;
  VORNString(const wchar_t* text) : text_(text ? text : L"") {}  // NOLINT: literals convert
  explicit VORNString(std::wstring text) : text_(std::move(text)) {}

  // Decodes UTF-8. Ill-formed sequences become U+FFFD, so no input is rejected.
  static VORNString FromUtf8(std::string_view utf8);
  // Encodes as UTF-8. Values that are not Unicode scalar values become U+FFFD.
  std::string ToUtf8() const;

  const std::wstring& GetText() const { return text_; }
  const wchar_t* c_str() const { return text_.c_str(); }
  std::size_t GetLength() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }

  VORNString& operator+=(const VORNString& other) {
    text_ += other.text_;
    return *this;
  }
  friend VORNString operator+(VORNString a, const VORNString& b) { return a += b; }
  friend bool operator==(const VORNString& a, const VORNString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const VORNString& a, const VORNString& b) { return a.text_ != b.text_; }
  friend bool operator<(const VORNString& a, const VORNString& b) { return a.text_ < b.text_; }

 private:
  std::wstring text_;
};

template <>
struct std::hash<VORNString> {
  std::size_t operator()(const VORNString& s) const noexcept {
    return std::hash<std::wstring>()(s.GetText());
  }
};
