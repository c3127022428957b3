#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

// Finished document text held until it is saved: fixed blocks that are filled in
// turn, so that the text never moves and never needs twice its room while it
// grows, as one string would when it doubles.
class NUVXmlTextBlocks {
 public:
  static constexpr std::size_t kBlockSize = std::size_t(1) << 20;

  // Appends size bytes, leaving room in the block for keep more (size + keep at
  // most kBlockSize), so that an append of keep bytes that follows cannot fail.
  void Append(const char* data, std::size_t size, std::size_t keep = 0) {
    if (room_ < size + keep) AddBlock();
    std::memcpy(next_, data, size);
    next_ += size;
    room_ -= size;
    blocks_.back().used += size;
  }

  // Hands each filled part to write(data, size) in order; stops at the first
  // false and returns it.
  template <typename Write>
  bool ForEach(Write&& write) const {
    for (const Block& block : blocks_) {
      if (block.used > 0 && !write(block.data.get(), block.used)) return false;
    }
    return true;
  }

  bool IsEmpty() const { return blocks_.empty(); }
  std::size_t Count() const { return blocks_.size(); }
  // The filled part of block i (of Count), as ForEach hands it on.
  const char* PartData(std::size_t i) const { return blocks_[i].data.get(); }
  std::size_t PartSize(std::size_t i) const { return blocks_[i].used; }

 private:
  void AddBlock() {
    Block block{std::unique_ptr<char[]>(new char[kBlockSize]), 0};
    blocks_.push_back(std::move(block));
    next_ = blocks_.back().data.get();
    room_ = kBlockSize;
  }

  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t used;
  };
  std::vector<Block> blocks_;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};
