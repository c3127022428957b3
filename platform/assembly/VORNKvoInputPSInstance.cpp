/*
 * Reads and writes one instance record through a raw pointer, while a counted handle on the owning
 * structure keeps that record reachable. The accessors test the pointer first, so an empty handle
 * reads as unset and drops writes. Optional values report through a bool whether they were ever
 * set, and GetReference passes the same structure on to the handle it returns.
 */
#include <utility>

#include <kvoxml/platform/assembly/VORNKvoInputPSInstance.h>

// Without a record the structure is dropped too, so an empty handle does not keep a structure
// alive.
VORNKvoInputPSInstance::VORNKvoInputPSInstance(VORNKvoInputProductStructureImpl* structure,
                                               VORNKvoInputPSInstanceImpl* instance)
    : structure_(instance ? structure : nullptr), instance_(instance) {}

VORNString VORNKvoInputPSInstance::GetInstanceName() const {
  return instance_ ? instance_->name : VORNString();
}

void VORNKvoInputPSInstance::SetInstanceName(const VORNString& name) {
  if (instance_) instance_->name = name;
}

bool VORNKvoInputPSInstance::GetPersistentName(VORNString& name) const {
  // Presence decides, not content: a name set to an empty string still returns true.
  if (!instance_ || !instance_->persistentName) return false;
  name = *instance_->persistentName;
  return true;
}

void VORNKvoInputPSInstance::SetPersistentName(const VORNString& name) {
  if (instance_) instance_->persistentName = name;
}

bool VORNKvoInputPSInstance::GetRGBColor(unsigned short& red, unsigned short& green,
                                         unsigned short& blue) const {
  if (!instance_ || !instance_->color) return false;
  red = instance_->color->red;
  green = instance_->color->green;
  blue = instance_->color->blue;
  return true;
}

void VORNKvoInputPSInstance::SetRGBColor(unsigned short red, unsigned short green,
                                         unsigned short blue) {
  // The three channels are stored as one value, so GetRGBColor never finds only some of them set;
  // alpha is set separately.
  if (instance_) instance_->color = VORNKvoInputPSInstanceImpl::Color{red, green, blue};
}

bool VORNKvoInputPSInstance::GetAlphaColor(unsigned short& alpha) const {
  // Tests whether an alpha is stored, not its value, so a stored 0 returns true.
  if (!instance_ || !instance_->alpha) return false;
  alpha = *instance_->alpha;
  return true;
}

void VORNKvoInputPSInstance::SetAlphaColor(unsigned short alpha) {
  if (instance_) instance_->alpha = alpha;
}

bool VORNKvoInputPSInstance::GetHidden(bool& hidden) const {
  // After SetHidden(false) this returns true and hidden becomes false; a false return means that
  // no value was set.
  if (!instance_ || !instance_->hidden) return false;
  hidden = *instance_->hidden;
  return true;
}

void VORNKvoInputPSInstance::SetHidden(bool hidden) {
  if (instance_) instance_->hidden = hidden;
}

bool VORNKvoInputPSInstance::GetSuppressed(bool& suppressed) const {
  if (!instance_ || !instance_->suppressed) return false;
  suppressed = *instance_->suppressed;
  return true;
}

void VORNKvoInputPSInstance::SetSuppressed(bool suppressed) {
  if (instance_) instance_->suppressed = suppressed;
}

void VORNKvoInputPSInstance::GetInstancePositionMatrix(double (*const matrix)[3],
                                                       double* const translation) const {
  // A fresh record supplies the placement for empty handles, so they read the same defaults a new
  // instance starts with.
  static const VORNKvoInputPSInstanceImpl kIdentity(VORNString(), nullptr);
  const VORNKvoInputPSInstanceImpl& source = instance_ ? *instance_ : kIdentity;
  for (int i = 0; i < 3; ++i) {
    if (matrix) {
      for (int j = 0; j < 3; ++j) matrix[i][j] = source.matrix[i][j];
    }
    if (translation) translation[i] = source.translation[i];
  }
}

void VORNKvoInputPSInstance::SetInstancePositionMatrix(const double (*matrix)[3],
                                                       const double* translation) {
  if (!instance_) return;
  for (int i = 0; i < 3; ++i) {
    // Null leaves that half unchanged: a null matrix with translation {5, 0, 0} moves the instance
    // to x = 5 and keeps its rotation.
    if (matrix) {
      for (int j = 0; j < 3; ++j) instance_->matrix[i][j] = matrix[i][j];
    }
    if (translation) instance_->translation[i] = translation[i];
  }
}

VORNKvoPSInstanceMiscDataImpl* VORNKvoInputPSInstance::GetMiscDataImpl() const {
  return instance_ ? instance_->miscData.GetImpl() : nullptr;
}

void VORNKvoInputPSInstance::SetMiscDataImpl(VORNKvoPSInstanceMiscDataImpl* miscData) {
  // Taking the use first means an empty handle drops a new object instead of leaking it.
  VORNUseCountedHolder<VORNKvoPSInstanceMiscDataImpl> held(miscData);
  if (instance_) instance_->miscData = std::move(held);
}

VORNKvoInputPSReference VORNKvoInputPSInstance::GetReference() const {
  if (!instance_) return VORNKvoInputPSReference();
  return VORNKvoInputPSReference(structure_.GetImpl(), instance_->reference);
}
