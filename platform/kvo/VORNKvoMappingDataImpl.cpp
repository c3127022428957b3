#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>

void VORNKvoMappingDataImpl::InitializeMappingData(int expectedCount) {
  if (expectedCount <= 0) return;
  targets_.reserve(static_cast<std::size_t>(expectedCount));
  originals_.reserve(static_cast<std::size_t>(expectedCount));
}

void VORNKvoMappingDataImpl::AddIdMapping(const VORNPersistentID& original,
                                          const VORNPersistentID& target) {
  const auto [it, inserted] = originals_.try_emplace(target, original);
  if (inserted) {
    targets_.push_back(target);
  } else {
    it->second = original;
  }
}

bool VORNKvoMappingDataImpl::FindOriginalId(const VORNPersistentID& target,
                                            VORNPersistentID& original) const {
  const auto it = originals_.find(target);
  if (it == originals_.end()) {
    original = VORNPersistentIDUndefined::Make();
    return false;
  }
  original = it->second;
  return true;
}
