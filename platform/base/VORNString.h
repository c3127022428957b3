#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The data model's wide string. Records speak VORNString; the XML layer speaks
// UTF-8 (MOLUnicodeString), and every crossing converts with FromUtf8/ToUtf8.
//
// The text is immutable and shared between copies: handing a string from a
// reader to a record, from a record to a getter's caller or from one record to
// its copy never holds the text twice (a wide text takes four bytes a
// character, so a long one read from a file would otherwise weigh many times
// the file). Copies may be used on different threads.
class KVOXML_EXPORT VORNString {
 public:
  VORNString() = default;
  VORNString(const wchar_t* text)  // NOLINT: literals convert
      : text_(text && *text ? std::make_shared<const std::wstring>(text) : nullptr) {}
  explicit VORNString(std::wstring text)
      : text_(text.empty() ? nullptr : std::make_shared<const std::wstring>(std::move(text))) {}

  // Decodes UTF-8. Ill-formed sequences become U+FFFD, so no input is rejected.
  static VORNString FromUtf8(std::string_view utf8);
  // Encodes as UTF-8. Values that are not Unicode scalar values become U+FFFD.
  std::string ToUtf8() const;

  const std::wstring& GetText() const { return text_ ? *text_ : Empty(); }
  const wchar_t* c_str() const { return GetText().c_str(); }
  std::size_t GetLength() const { return GetText().size(); }
  bool IsEmpty() const { return GetText().empty(); }

  VORNString& operator+=(const VORNString& other) {
    if (!other.IsEmpty()) *this = VORNString(GetText() + other.GetText());
    return *this;
  }
  friend VORNString operator+(VORNString a, const VORNString& b) { return a += b; }
  friend bool operator==(const VORNString& a, const VORNString& b) {
    return a.GetText() == b.GetText();
  }
  friend bool operator!=(const VORNString& a, const VORNString& b) { return !(a == b); }
  friend bool operator<(const VORNString& a, const VORNString& b) {
    return a.GetText() < b.GetText();
  }

 private:
  static const std::wstring& Empty();

  std::shared_ptr<const std::wstring> text_;  // null for the empty text
};

template <>
struct std::hash<VORNString> {
  std::size_t operator()(const VORNString& s) const noexcept {
    return std::hash<std::wstring>()(s.GetText());
  }
};
