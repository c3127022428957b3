#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The data model's wide string. Records speak VORNString; the XML layer speaks
// UTF-8 (MOLUnicodeString), and every crossing converts with FromUtf8/ToUtf8.
//
// The text is immutable and shared between copies: handing a string from a
// reader to a record, from a record to a getter's caller or from one record to
// its copy never holds the text twice. A text made from UTF-8 (FromUtf8, as
// every reader makes them) is kept as UTF-8 and widened only when GetText is
// first asked for it, so that a long text read from a file and written back
// weighs about as much as in the file, not four times (a wchar_t a character).
// Copies may be used on different threads; the widening happens once.
class KVOXML_EXPORT VORNString {
 public:
  VORNString() = default;
  VORNString(const wchar_t* text);  // NOLINT: literals convert
  explicit VORNString(std::wstring text);
  VORNString(const VORNString& other) noexcept;
  VORNString(VORNString&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
  VORNString& operator=(const VORNString& other) noexcept;
  VORNString& operator=(VORNString&& other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~VORNString();

  // Decodes UTF-8. Ill-formed sequences become U+FFFD, so no input is rejected.
  static VORNString FromUtf8(std::string_view utf8);
  // Encodes as UTF-8. Values that are not Unicode scalar values become U+FFFD.
  std::string ToUtf8() const;

  // The wide text; valid while this string or a copy of it lives.
  const std::wstring& GetText() const;
  const wchar_t* c_str() const { return GetText().c_str(); }
  std::size_t GetLength() const { return GetText().size(); }
  bool IsEmpty() const { return !text_; }

  VORNString& operator+=(const VORNString& other) {
    if (!other.IsEmpty()) *this = VORNString(GetText() + other.GetText());
    return *this;
  }
  friend VORNString operator+(VORNString a, const VORNString& b) { return a += b; }
  // By code point, without widening a text kept as UTF-8 where both are.
  friend bool operator==(const VORNString& a, const VORNString& b) { return a.Compare(b) == 0; }
  friend bool operator!=(const VORNString& a, const VORNString& b) { return a.Compare(b) != 0; }
  friend bool operator<(const VORNString& a, const VORNString& b) { return a.Compare(b) < 0; }
  // A hash of the code points, the same for equal strings however they were made;
  // allocates nothing.
  std::size_t Hash() const noexcept;
  // The UTF-8 text, and whether a code point had to be replaced by U+FFFD on the way
  // (a lone surrogate or a value beyond U+10FFFF of a wide text).
  std::string ToUtf8(bool& replaced) const;

 private:
  int Compare(const VORNString& other) const;

  // The shared text: one block, use-counted, with the UTF-8 bytes of a text read
  // from a document in the block itself, so that a short text costs one small
  // allocation (a document holds many of them: every identifier text, every name).
  struct Text;
  struct WideText;
  struct Utf8Text;
  explicit VORNString(const Text* text) noexcept : text_(text) {}
  static const Text* Retain(const Text* text) noexcept;
  static void Release(const Text* text) noexcept;

  const Text* text_ = nullptr;  // null for the empty text
};

template <>
struct std::hash<VORNString> {
  std::size_t operator()(const VORNString& s) const noexcept { return s.Hash(); }
};
