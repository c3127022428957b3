/*
 * Holds one option as four optional fields and an owned list of parameters. Setters fill the
 * optionals, getters copy them out through GetIfPresent, and the adders append to the list that
 * the iterator then reads in place.
 */
#include <utility>

#include <kvoxml/platform/policy/VORNKvoOptionExchange.h>

namespace {

// A template because status_ holds a VORNKvoStatusExchange while the other optional fields hold
// strings.
template <typename T>
VORNResult GetIfPresent(const std::optional<T>& field, T& value) {
  if (!field) return VORN_NO_DATA;
  value = *field;
  return VORN_SUCCESS;
}

}  // namespace

VORNResult VORNKvoOptionExchange::GetGroupType(VORNString& groupType) const {
  return GetIfPresent(groupType_, groupType);
}

VORNResult VORNKvoOptionExchange::GetFormatType(VORNString& formatType) const {
  return GetIfPresent(formatType_, formatType);
}

VORNResult VORNKvoOptionExchange::GetFunctionName(VORNString& functionName) const {
  return GetIfPresent(functionName_, functionName);
}

VORNResult VORNKvoOptionExchange::GetStatus(VORNKvoStatusExchange& status) const {
  return GetIfPresent(status_, status);
}

VORNResult VORNKvoOptionExchange::SetGroupType(const VORNString& groupType) {
  groupType_ = groupType;
  return VORN_SUCCESS;
}

VORNResult VORNKvoOptionExchange::SetFormatType(const VORNString& formatType) {
  formatType_ = formatType;
  return VORN_SUCCESS;
}

VORNResult VORNKvoOptionExchange::SetFunctionName(const VORNString& functionName) {
  functionName_ = functionName;
  return VORN_SUCCESS;
}

VORNResult VORNKvoOptionExchange::SetStatus(const VORNKvoStatusExchange& status) {
  status_ = status;
  return VORN_SUCCESS;
}

// push_back may move the whole list to new storage, so references taken from an iterator's Current
// must not be kept across an add.
VORNResult VORNKvoOptionExchange::AddOptionParameterExchange(
    const VORNKvoParameterExchange& parameter) {
  parameters_.push_back(parameter);
  return VORN_SUCCESS;
}

// Moves the argument into the list instead of copying its nested lists; the caller should not rely
// on its values afterwards.
VORNResult VORNKvoOptionExchange::AddOptionParameterExchange(VORNKvoParameterExchange&& parameter) {
  parameters_.push_back(std::move(parameter));
  return VORN_SUCCESS;
}

VORNKvoParameterExchangeIter VORNKvoOptionExchange::GetOptionParameterExchangeIterator() const {
  return VORNKvoParameterExchangeIter(&parameters_);
}
