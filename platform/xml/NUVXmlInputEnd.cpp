#include <algorithm>
#include <cstring>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlInputEnd.h>

std::size_t NUVXmlInputEnd::Want(std::size_t room) const {
  if (taken_ > limit_) return 0;
  const std::size_t left = limit_ - taken_;
  return left < room ? left + 1 : room;
}

bool NUVXmlInputEnd::Take(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  taken_ += size;
  const bool nul = size != 0 && std::memchr(bytes, 0, size) != nullptr;
  if (!wideKnown_) {
    const std::size_t copied = std::min(size, sizeof head_ - headSize_);
    std::memcpy(head_ + headSize_, bytes, copied);
    headSize_ += copied;
    nulSeen_ = nulSeen_ || nul;
    // The kind of text is told by its first four bytes; until they came, a NUL
    // byte waits for it.
    if (headSize_ == sizeof head_) {
      wideKnown_ = true;
      wide_ = NUVXmlDocReader::IsWideText(head_, headSize_);
    }
    return TooLarge() || (wideKnown_ && !wide_ && nulSeen_);
  }
  return TooLarge() || (!wide_ && nul);
}
