#pragma once

#include <cstddef>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Where the reading of a document from a stream ends, for the reader and for
// whoever keeps a copy of an input before it is read: at the first NUL byte of a
// text that is not UTF-16 or UTF-32 (NUVXmlDocReader::IsWideText), which cannot be
// a document and may never end (a device of zeros), or once more bytes than the
// limit have come, which tells an input too large. It is fed the bytes in order.
class KVOXML_EXPORT NUVXmlInputEnd {
 public:
  explicit NUVXmlInputEnd(std::size_t limit) : limit_(limit) {}

  // How many bytes to ask for next, at most room: never more than one byte past
  // the limit, which is enough to tell an input that goes on past it.
  std::size_t Want(std::size_t room) const;
  // Takes the next size bytes; true when the reading ends with them.
  bool Take(const void* data, std::size_t size);
  // More bytes than the limit came.
  bool TooLarge() const { return taken_ > limit_; }

 private:
  std::size_t limit_;
  std::size_t taken_ = 0;
  unsigned char head_[4] = {};
  std::size_t headSize_ = 0;
  bool nulSeen_ = false;  // before the kind of text is known
  bool wideKnown_ = false;
  bool wide_ = false;
};
