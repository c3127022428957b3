#include <cstring>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlItemRun.h>

namespace {

constexpr std::size_t kFlushSize = 256 * 1024;

}  // namespace

// Number texts hold nothing an attribute value must escape; the names are the
// generator's own, which the DOM takes unescaped as well.
bool NUVXmlItemRun::Write(const std::function<bool(const char*, std::size_t)>& sink) const {
  std::string text;
  text.reserve(kFlushSize + 4096);
  const std::string indent(std::size_t(depth_), '\t');
  bool ok = true;
  const auto format = [&](const char* data, std::size_t size) {
    const char* at = data;
    const char* const end = data + size;
    char number[NUVNumberText::kBufferSize];
    while (at < end) {
      const char kind = *at++;
      if (kind == kEnd) {
        text += " />\n";
        if (text.size() >= kFlushSize) {
          ok = sink(text.data(), text.size());
          text.clear();
          if (!ok) return false;
        }
        continue;
      }
      std::uint16_t id = 0;
      std::memcpy(&id, at, sizeof id);
      at += sizeof id;
      const std::string& name = names_[id];
      if (kind == kBegin) {
        text += indent;
        text += '<';
        text += name;
        continue;
      }
      std::size_t length = 0;
      if (kind == kInt) {
        int value = 0;
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
        length = NUVNumberText::Format(number, value);
      } else {
        double value = 0;
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
        length = NUVNumberText::Format(number, value);
      }
      text += ' ';
      text += name;
      text += "=\"";
      text.append(number, length);
      text += '"';
    }
    return true;
  };
  if (!records_.ForEach(format)) return false;
  return text.empty() || sink(text.data(), text.size());
}

void NUVXmlItemRun::ForEachName(
    const std::function<void(int, const char*, const char*)>& visit) const {
  const char* item = nullptr;
  records_.ForEach([&](const char* data, std::size_t size) {
    const char* at = data;
    const char* const end = data + size;
    while (at < end) {
      const char kind = *at++;
      if (kind == kEnd) continue;
      std::uint16_t id = 0;
      std::memcpy(&id, at, sizeof id);
      at += sizeof id;
      const char* const name = names_[id].c_str();
      if (kind == kBegin) {
        item = name;
        visit(depth_, item, nullptr);
        continue;
      }
      at += kind == kInt ? sizeof(int) : sizeof(double);
      visit(depth_, item, name);
    }
    return true;
  });
}
