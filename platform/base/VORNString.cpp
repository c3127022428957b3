#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include <kvoxml/platform/base/VORNString.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendWide(std::wstring& out, char32_t c) {
  if constexpr (sizeof(wchar_t) >= 4) {
    out += static_cast<wchar_t>(c);
  } else {
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (c >> 10));
      out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
}

// The length of the well-formed UTF-8 sequence at in[i] (the decoder's rules:
// shortest form, no surrogate, at most U+10FFFF), with its code point in code; or 0.
std::size_t SequenceAt(std::string_view in, std::size_t i, char32_t& code) {
  const auto b0 = static_cast<unsigned char>(in[i]);
  if (b0 < 0x80) {
    code = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t c = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > in.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(in[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  code = c;
  return len;
}

std::size_t SequenceAt(std::string_view in, std::size_t i) {
  char32_t code = 0;
  return SequenceAt(in, i, code);
}

std::wstring Decode(std::string_view in);

}  // namespace

// A text made wide owns its wide form. A text made from UTF-8 keeps its bytes
// after the header in the same block, and its wide form is made on first use:
// whichever thread finishes widening first publishes it, the others drop theirs.
struct VORNString::Text {
  explicit Text(bool utf8) : fromUtf8(utf8) {}
  mutable std::atomic<int> uses{1};
  const bool fromUtf8;
};

struct VORNString::WideText : Text {
  explicit WideText(std::wstring text) : Text(false), wide(std::move(text)) {}
  const std::wstring wide;
};

struct VORNString::Utf8Text : Text {
  explicit Utf8Text(std::size_t n) : Text(true), size(n) {}
  ~Utf8Text() { delete wide.load(std::memory_order_acquire); }
  Utf8Text(const Utf8Text&) = delete;
  Utf8Text& operator=(const Utf8Text&) = delete;

  // Well-formed UTF-8 of size bytes, made by Make.
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(this + 1), size}; }

  static Utf8Text* Make(std::string_view bytes) {
    void* block = ::operator new(sizeof(Utf8Text) + bytes.size());
    auto* text = new (block) Utf8Text(bytes.size());
    std::memcpy(static_cast<void*>(text + 1), bytes.data(), bytes.size());
    return text;
  }
  static void Destroy(const Utf8Text* text) {
    text->~Utf8Text();
    ::operator delete(const_cast<Utf8Text*>(text));
  }

  const std::size_t size;
  mutable std::atomic<const std::wstring*> wide{nullptr};
};

const VORNString::Text* VORNString::Retain(const Text* text) noexcept {
  if (text) text->uses.fetch_add(1, std::memory_order_relaxed);
  return text;
}

void VORNString::Release(const Text* text) noexcept {
  if (!text || text->uses.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  if (text->fromUtf8) {
    Utf8Text::Destroy(static_cast<const Utf8Text*>(text));
  } else {
    delete static_cast<const WideText*>(text);
  }
}

VORNString::VORNString(const VORNString& other) noexcept : text_(Retain(other.text_)) {}

VORNString& VORNString::operator=(const VORNString& other) noexcept {
  const Text* previous = text_;
  text_ = Retain(other.text_);
  Release(previous);
  return *this;
}

VORNString::~VORNString() { Release(text_); }

VORNString::VORNString(const wchar_t* text)
    : text_(text && *text ? new WideText(std::wstring(text)) : nullptr) {}

VORNString::VORNString(std::wstring text)
    : text_(text.empty() ? nullptr : new WideText(std::move(text))) {}

const std::wstring& VORNString::GetText() const {
  static const std::wstring empty;
  if (!text_) return empty;
  if (!text_->fromUtf8) return static_cast<const WideText*>(text_)->wide;
  const auto& text = *static_cast<const Utf8Text*>(text_);
  const std::wstring* wide = text.wide.load(std::memory_order_acquire);
  if (wide) return *wide;
  auto* made = new std::wstring(Decode(text.Bytes()));
  if (text.wide.compare_exchange_strong(wide, made, std::memory_order_acq_rel,
                                        std::memory_order_acquire)) {
    return *made;
  }
  delete made;
  return *wide;
}

VORNString VORNString::FromUtf8(std::string_view in) {
  if (in.empty()) return VORNString();
  // Kept as UTF-8: as it is when well-formed (the usual case), else with each
  // ill-formed byte replaced as the decoder would.
  std::size_t i = 0;
  while (i < in.size() && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  while (i < in.size()) {
    const std::size_t len = SequenceAt(in, i);
    if (len == 0) break;
    i += len;
  }
  if (i == in.size()) return VORNString(Utf8Text::Make(in));
  std::string out(in.substr(0, i));
  while (i < in.size()) {
    const std::size_t len = SequenceAt(in, i);
    if (len == 0) {
      AppendUtf8(out, kReplacement);
      ++i;
    } else {
      out.append(in.data() + i, len);
      i += len;
    }
  }
  return VORNString(Utf8Text::Make(out));
}

namespace {

std::wstring Decode(std::string_view in) {
  const std::size_t n = in.size();
  // Most texts are plain ASCII: widen the leading run of it in one go.
  std::size_t i = 0;
  while (i < n && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  std::wstring out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(i));
  if (i == n) return out;
  out.reserve(n);
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(in[i]);
    if (b0 < 0x80) {
      out += static_cast<wchar_t>(b0);
      ++i;
      continue;
    }
    char32_t c = 0;
    const std::size_t len = SequenceAt(in, i, c);
    if (len == 0) {
      AppendWide(out, kReplacement);
      ++i;
      continue;
    }
    AppendWide(out, c);
    i += len;
  }
  return out;
}

}  // namespace

int VORNString::Compare(const VORNString& other) const {
  if (text_ == other.text_) return 0;
  if (text_ && other.text_ && text_->fromUtf8 && other.text_->fromUtf8) {
    // UTF-8 orders as its code points do.
    return static_cast<const Utf8Text*>(text_)->Bytes().compare(
        static_cast<const Utf8Text*>(other.text_)->Bytes());
  }
  return GetText().compare(other.GetText());
}

std::size_t VORNString::Hash() const noexcept {
  // FNV-1a over the code points, one round a code point: the hash is asked for
  // every name and identifier text a reader indexes, so a round a byte of each
  // code point would cost four times as much for nothing a table needs.
  std::size_t hash = 14695981039346656037ull;
  const auto mix = [&hash](char32_t c) {
    hash ^= static_cast<std::size_t>(c);
    hash *= 1099511628211ull;
  };
  if (!text_) return hash;
  if (!text_->fromUtf8) {
    for (const wchar_t c : static_cast<const WideText*>(text_)->wide) {
      mix(static_cast<char32_t>(c));
    }
    return hash;
  }
  const std::string_view in = static_cast<const Utf8Text*>(text_)->Bytes();  // well-formed
  for (std::size_t i = 0; i < in.size();) {
    char32_t c = 0;
    const std::size_t len = SequenceAt(in, i, c);
    mix(c);
    i += len > 0 ? len : 1;
  }
  return hash;
}

std::string VORNString::ToUtf8(bool& replaced) const {
  replaced = false;
  if (!text_ || text_->fromUtf8) return ToUtf8();
  for (const wchar_t c : static_cast<const WideText*>(text_)->wide) {
    const auto code = static_cast<std::make_unsigned_t<wchar_t>>(c);
    if constexpr (sizeof(wchar_t) >= 4) {
      if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) replaced = true;
    }
  }
  return ToUtf8();
}

std::string VORNString::ToUtf8() const {
  if (text_ && text_->fromUtf8) return std::string(static_cast<const Utf8Text*>(text_)->Bytes());
  const std::wstring& text = GetText();
  // Most texts are plain ASCII: narrow the leading run of it in one go.
  std::size_t i = 0;
  while (i < text.size() && static_cast<std::make_unsigned_t<wchar_t>>(text[i]) < 0x80) ++i;
  std::string out(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(i));
  if (i == text.size()) return out;
  out.reserve(text.size());
  for (; i < text.size(); ++i) {
    char32_t c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(text[i]));
    if constexpr (sizeof(wchar_t) < 4) {
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
        const char32_t low = static_cast<char32_t>(text[i + 1]);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}
