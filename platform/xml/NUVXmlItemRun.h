#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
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

  void Begin(const char* name) { Record(kBegin, name, nullptr, 0); }
  void AddInt(const char* name, int value) { Record(kInt, name, &value, sizeof value); }
  void AddDouble(const char* name, double value) { Record(kDouble, name, &value, sizeof value); }
  // Never allocates: every record before it kept the room.
  void End() noexcept {
    const char end = kEnd;
    records_.Append(&end, 1);
  }

  // Hands the run's text to sink in order; false when sink refused.
  bool Write(const std::function<bool(const char*, std::size_t)>& sink) const;

  // Calls visit(depth, item, nullptr) for each item in order and then
  // visit(depth, item, attribute) for each of its attributes.
  void ForEachName(const std::function<void(int, const char*, const char*)>& visit) const;

 private:
  enum : char { kBegin = 'B', kInt = 'I', kDouble = 'D', kEnd = 'E' };

  void Record(char kind, const char* name, const void* value, std::size_t size) {
    char record[1 + sizeof(std::uint16_t) + sizeof(double)];
    record[0] = kind;
    const std::uint16_t id = NameId(name);
    std::memcpy(record + 1, &id, sizeof id);
    // A begin record carries no value (and no pointer to one).
    if (size != 0) std::memcpy(record + 1 + sizeof id, value, size);
    records_.Append(record, 1 + sizeof id + size, 1);
  }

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
  std::vector<std::string> names_;
  std::vector<const char*> addresses_;
  std::size_t last_ = 0;
};
