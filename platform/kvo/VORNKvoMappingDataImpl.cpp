#include <tsl/robin_map.h>

#include <cstdint>
#include <functional>
#include <utility>

#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>

// The hash of each key is kept beside it, so that growing the table never asks an
// identifier for its hash again and a probe compares identifiers only when their
// hashes agree.
struct VORNKvoMappingDataImpl::Index
    : tsl::robin_map<VORNPersistentID, std::uint32_t, std::hash<VORNPersistentID>,
                     std::equal_to<VORNPersistentID>,
                     std::allocator<std::pair<VORNPersistentID, std::uint32_t>>, true> {};

VORNKvoMappingDataImpl::VORNKvoMappingDataImpl() = default;
VORNKvoMappingDataImpl::~VORNKvoMappingDataImpl() = default;

void VORNKvoMappingDataImpl::InitializeMappingData(int expectedCount) {
  if (expectedCount <= 0) return;
  const auto count = static_cast<std::size_t>(expectedCount);
  targets_.reserve(count);
  originals_.reserve(count);
  if (!index_) index_ = std::make_unique<Index>();
  index_->reserve(count);
}

template <typename Identifier>
void VORNKvoMappingDataImpl::Add(Identifier&& original, Identifier&& target) {
  if (!index_) index_ = std::make_unique<Index>();
  const auto [it, inserted] =
      index_->try_emplace(target, static_cast<std::uint32_t>(targets_.size()));
  if (inserted) {
    targets_.push_back(std::forward<Identifier>(target));
    originals_.push_back(std::forward<Identifier>(original));
  } else {
    originals_[it->second] = std::forward<Identifier>(original);
  }
}

void VORNKvoMappingDataImpl::AddIdMapping(const VORNPersistentID& original,
                                          const VORNPersistentID& target) {
  Add(original, target);
}

void VORNKvoMappingDataImpl::AddIdMapping(VORNPersistentID&& original, VORNPersistentID&& target) {
  Add(std::move(original), std::move(target));
}

bool VORNKvoMappingDataImpl::FindOriginalId(const VORNPersistentID& target,
                                            VORNPersistentID& original) const {
  if (index_) {
    const auto it = index_->find(target);
    if (it != index_->end()) {
      original = originals_[it->second];
      return true;
    }
  }
  original = VORNPersistentIDUndefined::Make();
  return false;
}
