/*
 * Keeps each field in an optional, so a field set to an empty text stays distinct from one never
 * set. The getters copy a value out only when it is present, while the configuration names leave
 * through an iterator.
 */
#include <utility>

#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>

VORNKvoDocumentInformation::VORNKvoDocumentInformation() = default;
VORNKvoDocumentInformation::VORNKvoDocumentInformation(const VORNKvoDocumentInformation& other) =
    default;
VORNKvoDocumentInformation& VORNKvoDocumentInformation::operator=(
    const VORNKvoDocumentInformation& other) = default;
VORNKvoDocumentInformation::~VORNKvoDocumentInformation() = default;

bool VORNKvoDocumentInformation::GetText(TextField field, VORNString& value) const {
  if (!texts_[field]) return false;
  value = *texts_[field];
  return true;
}

bool VORNKvoDocumentInformation::GetTolerance(double& value) const {
  if (!tolerance_) return false;
  value = *tolerance_;
  return true;
}

VORNKvoConfigurationIter* VORNKvoDocumentInformation::GetConfigurationIterator() const {
  if (!configurations_) return nullptr;
  // The iterator copies the list as it is now; names added to the record later do not reach it.
  return new VORNKvoConfigurationIter(*configurations_);
}

void VORNKvoDocumentInformation::AddConfiguration(const VORNString& name) {
  // The optional must hold a vector before push_back can reach through it.
  if (!configurations_) configurations_.emplace();
  configurations_->push_back(name);
}

void VORNKvoDocumentInformation::SetConfigurations(std::vector<VORNString> names) {
  // Assigning even an empty vector makes HasConfigurations true; only RemoveConfigurations clears
  // it.
  configurations_ = std::move(names);
}

void VORNKvoDocumentInformation::RemoveConfigurations() { configurations_.reset(); }
