#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlTextBlocks.h>

// A run of item elements of a streamed document, held as compact records (the
// item's name, each numeric attribute's name and binary value) rather than as
// text, and formatted into text only when the document is saved: a record takes
// a fraction of the room of its text, so that a document being built stays far
// smaller than the file it becomes.
class NUVXmlItemRun {
 public:
  explicit NUVXmlItemRun(int depth) : depth_(depth) {}

  void Begin(const char* name) {
    MarkCut();
    Record(kBegin, name, nullptr, 0);
  }
  void AddInt(const char* name, int value) { Record(kInt, name, &value, sizeof value); }
  void AddDouble(const char* name, double value) { Record(kDouble, name, &value, sizeof value); }
  // Never allocates: every record before it kept the room.
  void End() noexcept {
    const char end = kEnd;
    records_.Append(&end, 1);
  }

  // Hands the run's text to sink in order; false when sink refused. A long run
  // is formatted on up to threads - 1 threads of its own beside the calling one,
  // which hands the text on; 1 formats on the calling thread alone.
  bool Write(const std::function<bool(const char*, std::size_t)>& sink, unsigned threads) const;

  // Calls visit(depth, item, nullptr) for each item in order and then
  // visit(depth, item, attribute) for each of its attributes.
  void ForEachName(const std::function<void(int, const char*, const char*)>& visit) const;

 private:
  enum : char { kBegin = 'B', kInt = 'I', kDouble = 'D', kEnd = 'E' };

  // Calls visit(kind, name, value) for each of the size bytes of records at data
  // in order, the name and the binary value null for an end record, the value
  // null for a begin record too; stops when visit returns false.
  template <typename Visit>
  void ForEachRecord(const char* data, std::size_t size, Visit&& visit) const;
  // Appends the text of size bytes of records to text; with flush, hands text on
  // (and empties it) after an item once it is long, stopping when flush refuses.
  void Format(const char* data, std::size_t size, const std::string& indent, std::string& text,
              const std::function<bool(std::string&)>& flush) const;

  void Record(char kind, const char* name, const void* value, std::size_t size) {
    char record[1 + sizeof(std::uint16_t) + sizeof(double)];
    record[0] = kind;
    const std::uint16_t id = NameId(name);
    std::memcpy(record + 1, &id, sizeof id);
    // A begin record carries no value (and no pointer to one).
    if (size != 0) std::memcpy(record + 1 + sizeof id, value, size);
    records_.Append(record, 1 + sizeof id + size, 1);
  }

  // Where the text of a long run may be cut, so that its parts can be formatted
  // apart: at the start of an item, about every kCutSize bytes of records.
  static constexpr std::size_t kCutSize = 256 * 1024;
  struct Cut {
    std::size_t block;
    std::size_t offset;
  };
  void MarkCut() {
    if (records_.IsEmpty()) return;
    const std::size_t block = records_.Count() - 1;
    const std::size_t offset = records_.PartSize(block);
    const std::size_t from =
        !cuts_.empty() && cuts_.back().block == block ? cuts_.back().offset : 0;
    if (offset - from >= kCutSize) cuts_.push_back({block, offset});
  }
  // The run's records in parts of about kCutSize bytes, in order.
  std::vector<std::pair<const char*, std::size_t>> Parts() const;

  // The generators pass the same few names again and again: the last one found
  // is tried first, by address.
  std::uint16_t NameId(const char* name) {
    if (last_ < names_.size() && addresses_[last_] == name) return std::uint16_t(last_);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (addresses_[i] == name || names_[i] == name) {
        addresses_[i] = name;
        last_ = i;
        return std::uint16_t(i);
      }
    }
    if (names_.size() >= 0xFFFF) throw std::length_error("too many item names");
    names_.emplace_back(name);
    addresses_.push_back(name);
    last_ = names_.size() - 1;
    return std::uint16_t(last_);
  }

  int depth_;
  NUVXmlTextBlocks records_;
  std::vector<Cut> cuts_;
  std::vector<std::string> names_;
  std::vector<const char*> addresses_;
  std::size_t last_ = 0;
};
