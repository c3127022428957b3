/*
 * Stores a policy: an optional name and product version, and the options in the order added.
 * Setters and getters meet in the optionals, the getters going through GetIfPresent; the adders
 * and the iterator share options_.
 */
#include <utility>

#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>

namespace {

VORNResult GetIfPresent(const std::optional<VORNString>& field, VORNString& value) {
  if (!field) return VORN_NO_DATA;
  value = *field;
  return VORN_SUCCESS;
}

}  // namespace

VORNKvoPolicyExchange::~VORNKvoPolicyExchange() = default;

VORNResult VORNKvoPolicyExchange::GetPolicyName(VORNString& name) const {
  return GetIfPresent(name_, name);
}

VORNResult VORNKvoPolicyExchange::GetProductVersion(VORNString& version) const {
  return GetIfPresent(productVersion_, version);
}

// Replaces an earlier name; an empty one counts as set.
VORNResult VORNKvoPolicyExchange::SetPolicyName(const VORNString& name) {
  name_ = name;
  return VORN_SUCCESS;
}

VORNResult VORNKvoPolicyExchange::SetProductVersion(const VORNString& version) {
  productVersion_ = version;
  return VORN_SUCCESS;
}

VORNResult VORNKvoPolicyExchange::AddOptionExchange(const VORNKvoOptionExchange& option) {
  options_.push_back(option);
  return VORN_SUCCESS;
}

VORNResult VORNKvoPolicyExchange::AddOptionExchange(VORNKvoOptionExchange&& option) {
  options_.push_back(std::move(option));
  return VORN_SUCCESS;
}

// The iterator points at options_ itself, so this policy must stay alive and unchanged during the
// walk.
VORNKvoOptionExchangeIter VORNKvoPolicyExchange::GetOptionExchangeIterator() const {
  return VORNKvoOptionExchangeIter(&options_);
}
