#include <tsl/robin_set.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>

// The table holds places in targets_, not identifiers: making and freeing it then
// touches no identifier, and a place is a quarter of the size. A target is looked
// up by the identifier itself. The hash of each place is kept beside it, so that
// growing the table never asks an identifier for its hash again and a probe
// compares identifiers only when their hashes agree. The table has a prime number
// of buckets: the identifiers' hashes keep the low bits of their tags, and tags a
// power of two apart would crowd a table of a power-of-two size into a few buckets.
struct VORNKvoMappingDataImpl::Index {
  using Targets = std::vector<VORNPersistentID>;
  struct Hash {
    using is_transparent = void;
    const Targets* targets;
    std::size_t operator()(std::uint32_t place) const { return (*targets)[place].Hash(); }
    std::size_t operator()(const VORNPersistentID& id) const { return id.Hash(); }
  };
  struct Equal {
    using is_transparent = void;
    const Targets* targets;
    bool operator()(std::uint32_t a, std::uint32_t b) const { return a == b; }
    bool operator()(std::uint32_t place, const VORNPersistentID& id) const {
      return (*targets)[place] == id;
    }
    bool operator()(const VORNPersistentID& id, std::uint32_t place) const {
      return id == (*targets)[place];
    }
  };

  explicit Index(const Targets& targets) : places(0, Hash{&targets}, Equal{&targets}) {}

  tsl::robin_set<std::uint32_t, Hash, Equal, std::allocator<std::uint32_t>, true,
                 tsl::rh::prime_growth_policy>
      places;
};

VORNKvoMappingDataImpl::VORNKvoMappingDataImpl() = default;
VORNKvoMappingDataImpl::~VORNKvoMappingDataImpl() = default;

VORNKvoMappingDataImpl::VORNKvoMappingDataImpl(const VORNKvoMappingDataImpl& other)
    : VORNUseCounted(other), targets_(other.targets_), originals_(other.originals_) {
  Reindex();
}

VORNKvoMappingDataImpl& VORNKvoMappingDataImpl::operator=(const VORNKvoMappingDataImpl& other) {
  if (this == &other) return *this;
  VORNUseCounted::operator=(other);
  targets_ = other.targets_;
  originals_ = other.originals_;
  Reindex();
  return *this;
}

// The other's index looks into the other's targets: a copy indexes its own.
void VORNKvoMappingDataImpl::Reindex() {
  index_.reset();
  if (targets_.empty()) return;
  index_ = std::make_unique<Index>(targets_);
  index_->places.reserve(targets_.size());
  for (std::size_t place = 0; place < targets_.size(); ++place) {
    index_->places.insert(static_cast<std::uint32_t>(place));
  }
}

void VORNKvoMappingDataImpl::AddIdMappings(const VORNKvoMappingDataImpl& other) {
  if (&other == this) return;
  InitializeMappingData(GetCount() + other.GetCount());
  for (std::size_t i = 0; i < other.targets_.size(); ++i) {
    AddIdMapping(other.originals_[i], other.targets_[i]);
  }
}

void VORNKvoMappingDataImpl::InitializeMappingData(int expectedCount) {
  if (expectedCount <= 0) return;
  const auto count = static_cast<std::size_t>(expectedCount);
  targets_.reserve(count);
  originals_.reserve(count);
  if (!index_) index_ = std::make_unique<Index>(targets_);
  index_->places.reserve(count);
}

template <typename Identifier>
void VORNKvoMappingDataImpl::Add(Identifier&& original, Identifier&& target) {
  if (!index_) index_ = std::make_unique<Index>(targets_);
  const std::size_t hash = target.Hash();
  const auto it = index_->places.find(target, hash);
  if (it != index_->places.end()) {
    originals_[*it] = std::forward<Identifier>(original);
    return;
  }
  const std::size_t place = targets_.size();
  try {
    targets_.push_back(std::forward<Identifier>(target));
    originals_.push_back(std::forward<Identifier>(original));
    index_->places.insert(static_cast<std::uint32_t>(place));
  } catch (...) {
    // A pair is in all three or in none.
    targets_.resize(place);
    originals_.resize(std::min(originals_.size(), place));
    throw;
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
    const auto it = index_->places.find(target);
    if (it != index_->places.end()) {
      original = originals_[*it];
      return true;
    }
  }
  original = VORNPersistentIDUndefined::Make();
  return false;
}
