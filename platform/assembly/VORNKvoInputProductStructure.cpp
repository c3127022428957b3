/*
 * Forwards the calls of the product handle to the shared implementation and wraps the bare
 * pointers that come back in handles that keep it alive. Without an implementation, getters fall
 * back to empty values or zero and adders return empty handles, while the lookup by PID throws. A
 * product is built by adding references first and then placing them, since a placement needs an
 * existing reference of the same structure; the last method then gathers the references that have
 * a visualization.
 */
#include <kvoxml/platform/assembly/MOLError.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>

VORNKvoInputProductStructure::VORNKvoInputProductStructure(const VORNString& productName)
    : impl_(new VORNKvoInputProductStructureImpl(productName)) {}

VORNKvoInputProductStructure::VORNKvoInputProductStructure(
    const VORNKvoInputProductStructure& other)
    : VORNUseCounted(other), impl_(other.impl_) {}

VORNKvoInputProductStructure& VORNKvoInputProductStructure::operator=(
    const VORNKvoInputProductStructure& other) {
  impl_ = other.impl_;
  return *this;
}

VORNKvoInputProductStructure::~VORNKvoInputProductStructure() = default;

VORNString VORNKvoInputProductStructure::GetProductName() const {
  return impl_ ? impl_->GetProductName() : VORNString();
}

void VORNKvoInputProductStructure::SetProductName(const VORNString& name) {
  if (impl_) impl_->SetProductName(name);
}

VORNString VORNKvoInputProductStructure::GetProductConfigurationName() const {
  return impl_ ? impl_->GetProductConfigurationName() : VORNString();
}

void VORNKvoInputProductStructure::SetProductConfigurationName(const VORNString& name) {
  if (impl_) impl_->SetProductConfigurationName(name);
}

bool VORNKvoInputProductStructure::GetPID(VORNString& pid) const {
  if (!impl_ || !impl_->GetPID()) return false;
  pid = *impl_->GetPID();
  return true;
}

void VORNKvoInputProductStructure::SetPID(const VORNString& pid) {
  if (impl_) impl_->SetPID(pid);
}

void VORNKvoInputProductStructure::SetMiscDataImpl(VORNKvoPSReferenceMiscDataImpl* miscData) {
  // Taking the use first means a structure without implementation drops a new
  // object instead of leaking it.
  VORNUseCountedHolder<VORNKvoPSReferenceMiscDataImpl> held(miscData);
  // The implementation takes a use of its own here, so the object outlives held, whose use ends
  // with this method.
  if (impl_) impl_->SetMiscData(miscData);
}

VORNKvoInputPSReference VORNKvoInputProductStructure::AddPartReference(const VORNString& name) {
  if (!impl_) return VORNKvoInputPSReference();
  return VORNKvoInputPSReference(impl_.GetImpl(), impl_->AddReference(true, name));
}

VORNKvoInputPSReference VORNKvoInputProductStructure::AddSubAssemblyReference(
    const VORNString& name) {
  if (!impl_) return VORNKvoInputPSReference();
  return VORNKvoInputPSReference(impl_.GetImpl(), impl_->AddReference(false, name));
}

int VORNKvoInputProductStructure::GetReferencesCount() const {
  return impl_ ? impl_->GetReferencesCount() : 0;
}

VORNKvoInputPSReference VORNKvoInputProductStructure::GetReference(int index) const {
  if (!impl_) return VORNKvoInputPSReference();
  // An index out of range comes back as null, which the handle's constructor turns into an empty
  // handle.
  return VORNKvoInputPSReference(impl_.GetImpl(), impl_->GetReference(index));
}

VORNKvoInputPSInstance VORNKvoInputProductStructure::AddRootInstance(
    const VORNString& name, const VORNKvoInputPSReference& reference) {
  // Comparing implementations rather than handle objects lets a reference made through another
  // copy of this structure pass.
  if (!impl_ || !reference.reference_ || reference.structure_.GetImpl() != impl_.GetImpl()) {
    return VORNKvoInputPSInstance();
  }
  return VORNKvoInputPSInstance(impl_.GetImpl(),
                                impl_->AddRootInstance(name, reference.reference_));
}

int VORNKvoInputProductStructure::GetRootInstancesCount() const {
  return impl_ ? impl_->GetRootInstancesCount() : 0;
}

VORNKvoInputPSInstance VORNKvoInputProductStructure::GetRootInstance(int index) const {
  if (!impl_) return VORNKvoInputPSInstance();
  return VORNKvoInputPSInstance(impl_.GetImpl(), impl_->GetRootInstance(index));
}

VORNKvoInputPSReference VORNKvoInputProductStructure::FindExistingReferenceFor(
    const VORNString& identifier) const {
  // A missing implementation and an unknown identifier both end up as null, so one test covers
  // them.
  VORNKvoInputPSReferenceImpl* found = impl_ ? impl_->FindReferenceByPID(identifier) : nullptr;
  if (!found) throw MOLError("no reference has the identifier " + identifier.ToUtf8());
  return VORNKvoInputPSReference(impl_.GetImpl(), found);
}

// The array skips references without a visualization, so its indexes need not match those of
// GetReference: with three references of which the second has none, the third becomes entry 1.
// Without references the loop does not run and the caller gets an empty array, not null.
VORNVisualizationAsmReferenceArrayHandle VORNKvoInputProductStructure::MakeVisualizationReferences()
    const {
  VORNVisualizationAsmReferenceArrayHandle references(new VORNVisualizationAsmReferenceArray());
  const int count = GetReferencesCount();
  for (int i = 0; i < count; ++i) {
    const VORNKvoInputPSReference reference = GetReference(i);
    VORNDefaultVisualizationExporter visualization;
    if (!reference.GetVisualization(visualization)) continue;
    // Declared inside the loop because GetPID leaves its argument alone when no PID is set; a
    // string kept across passes would give such a reference the previous one's PID.
    VORNString pid;
    reference.GetPID(pid);
    VORNDefaultVisualizationAsmReference* entry =
        new VORNDefaultVisualizationAsmReference(pid, visualization);
    entry->SetReferenceName(reference.GetReferenceName());
    references->Add(VORNVisualizationAsmReferenceHandle(entry));
  }
  return references;
}
