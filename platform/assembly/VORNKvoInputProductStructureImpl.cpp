/*
 * Stores references and root instances in deques, hands out pointers into them, and answers PID
 * lookups from a map rebuilt on demand. Changing a PID only marks the map stale, so several
 * changes in a row cost one rebuild at the next lookup.
 */
#include <kvoxml/platform/assembly/VORNKvoInputProductStructureImpl.h>

VORNKvoInputProductStructureImpl::~VORNKvoInputProductStructureImpl() = default;

bool VORNKvoInputProductStructureImpl::GetMiscData(VORNKvoPSReferenceMiscDataImpl& miscData) const {
  if (!rootMiscData_) return false;
  miscData = *rootMiscData_;
  return true;
}

VORNKvoInputPSReferenceImpl* VORNKvoInputProductStructureImpl::AddReference(
    bool isPart, const VORNString& name) {
  // With two references stored the new one gets 3: the identifier is the index plus one, and 0
  // stays free for empty handles.
  const unsigned int id = static_cast<unsigned int>(references_.size()) + 1;
  return &references_.emplace_back(id, isPart, name);
}

VORNKvoInputPSReferenceImpl* VORNKvoInputProductStructureImpl::GetReference(int index) {
  if (index < 0 || index >= GetReferencesCount()) return nullptr;
  return &references_[static_cast<std::size_t>(index)];
}

VORNKvoInputPSInstanceImpl* VORNKvoInputProductStructureImpl::AddRootInstance(
    const VORNString& name, VORNKvoInputPSReferenceImpl* reference) {
  return &rootInstances_.emplace_back(name, reference);
}

VORNKvoInputPSInstanceImpl* VORNKvoInputProductStructureImpl::GetRootInstance(int index) {
  if (index < 0 || index >= GetRootInstancesCount()) return nullptr;
  return &rootInstances_[static_cast<std::size_t>(index)];
}

VORNKvoInputPSReferenceImpl* VORNKvoInputProductStructureImpl::FindReferenceByPID(
    const VORNString& pid) {
  if (byPIDStale_) {
    byPID_.clear();
    for (VORNKvoInputPSReferenceImpl& reference : references_) {
      // emplace keeps an entry that already exists, so of two references with the same PID the
      // earlier one is found.
      if (reference.pid) byPID_.emplace(*reference.pid, &reference);
    }
    byPIDStale_ = false;
  }
  const auto found = byPID_.find(pid);
  return found == byPID_.end() ? nullptr : found->second;
}

void VORNKvoInputProductStructureImpl::SetReferencePID(VORNKvoInputPSReferenceImpl& reference,
                                                       const VORNString& pid) {
  reference.pid = pid;
  // AddReference can do without this step, as a new reference has no PID yet.
  byPIDStale_ = true;
}
