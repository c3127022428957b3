/*
 * Implements a handle made of a use on the structure and a bare pointer to one of the references
 * that structure owns. Both are set together or both are null, so testing reference_ is enough
 * before either is used. Setters write straight into the shared state, which makes a change
 * visible through other copies of the handle. Only the PID goes through the structure, because a
 * lookup table there depends on it.
 */
#include <memory>
#include <utility>

#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// A null reference, such as the result of a failed index lookup, also drops the structure, so an
// empty handle keeps nothing alive.
VORNKvoInputPSReference::VORNKvoInputPSReference(VORNKvoInputProductStructureImpl* structure,
                                                 VORNKvoInputPSReferenceImpl* reference)
    : structure_(reference ? structure : nullptr), reference_(reference) {}

// structure_ is declared before reference_ and so is initialized first, which the AddReference
// call relies on.
VORNKvoInputPSReference::VORNKvoInputPSReference(const VORNString& name)
    : structure_(new VORNKvoInputProductStructureImpl(VORNString())),
      reference_(structure_->AddReference(true, name)) {}

VORNKvoInputPSReference::VORNKvoInputPSReference(const VORNKvoInputPSReference& other)
    : VORNUseCounted(other), structure_(other.structure_), reference_(other.reference_) {}

// Only the target of the handle changes; the VORNUseCounted base is left alone, since uses of this
// handle object are separate from what it refers to.
VORNKvoInputPSReference& VORNKvoInputPSReference::operator=(const VORNKvoInputPSReference& other) {
  structure_ = other.structure_;
  reference_ = other.reference_;
  return *this;
}

VORNKvoInputPSReference::~VORNKvoInputPSReference() = default;

bool VORNKvoInputPSReference::IsPart() const { return reference_ && reference_->isPart; }

unsigned int VORNKvoInputPSReference::GetUniqueID() const {
  return reference_ ? reference_->uniqueID : 0;
}

VORNString VORNKvoInputPSReference::GetReferenceName() const {
  return reference_ ? reference_->name : VORNString();
}

void VORNKvoInputPSReference::SetReferenceName(const VORNString& name) {
  if (reference_) reference_->name = name;
}

bool VORNKvoInputPSReference::GetPID(VORNString& pid) const {
  if (!reference_ || !reference_->pid) return false;
  pid = *reference_->pid;
  return true;
}

void VORNKvoInputPSReference::SetPID(const VORNString& pid) {
  if (reference_) structure_->SetReferencePID(*reference_, pid);
}

VORNKvoPartDocument VORNKvoInputPSReference::GetDocument() const {
  return reference_ ? reference_->document : VORNKvoPartDocument();
}

void VORNKvoInputPSReference::SetDocument(const VORNKvoPartDocument& document) {
  if (reference_) reference_->document = document;
}

VORNKvoPSReferenceMiscDataImpl* VORNKvoInputPSReference::GetMiscDataImpl() const {
  return reference_ ? reference_->miscData.GetImpl() : nullptr;
}

void VORNKvoInputPSReference::SetMiscDataImpl(VORNKvoPSReferenceMiscDataImpl* miscData) {
  // Taking the use first means an empty handle drops a new object instead of leaking it.
  VORNUseCountedHolder<VORNKvoPSReferenceMiscDataImpl> held(miscData);
  if (reference_) reference_->miscData = std::move(held);
}

void VORNKvoInputPSReference::SetVisualization(
    const VORNDefaultVisualizationExporter& visualization) {
  if (reference_) {
    reference_->visualization = std::make_shared<VORNDefaultVisualizationExporter>(visualization);
  }
}

bool VORNKvoInputPSReference::GetVisualization(
    VORNDefaultVisualizationExporter& visualization) const {
  if (!reference_ || !reference_->visualization) return false;
  visualization = *reference_->visualization;
  return true;
}

int VORNKvoInputPSReference::GetInstancesCount() const {
  return reference_ ? static_cast<int>(reference_->instances.size()) : 0;
}

VORNKvoInputPSInstance VORNKvoInputPSReference::GetInstance(int index) const {
  if (!reference_ || index < 0 || index >= GetInstancesCount()) return VORNKvoInputPSInstance();
  return VORNKvoInputPSInstance(structure_.GetImpl(),
                                &reference_->instances[static_cast<std::size_t>(index)]);
}

VORNKvoInputPSInstance VORNKvoInputPSReference::AddInstance(
    const VORNString& name, const VORNKvoInputPSReference& reference) {
  // An instance keeps a bare pointer to its reference, which lives only as long as the structure
  // that owns it, so one from another structure could dangle.
  if (!reference_ || reference_->isPart || !reference.reference_ ||
      reference.structure_.GetImpl() != structure_.GetImpl()) {
    return VORNKvoInputPSInstance();
  }
  // A deque leaves its existing elements in place when it grows at the end, so this address and
  // those in earlier handles stay valid.
  return VORNKvoInputPSInstance(structure_.GetImpl(),
                                &reference_->instances.emplace_back(name, reference.reference_));
}
