/*
 * Stores one function record: optional type, type name and value, plus an owned list of
 * parameters. The setters fill the optionals and the getters read them through GetIfPresent, while
 * the adders append to the list that the iterator walks.
 */
#include <utility>

#include <kvoxml/platform/policy/VORNKvoFunctionExchange.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>

namespace {

// A string that was set to empty still counts as present; just an unset field gives VORN_NO_DATA.
VORNResult GetIfPresent(const std::optional<VORNString>& field, VORNString& value) {
  if (!field) return VORN_NO_DATA;
  value = *field;
  return VORN_SUCCESS;
}

}  // namespace

// The special members are defined here, where the included headers make VORNKvoParameterExchange
// complete. The class itself sees just a forward declaration of it, because the two types hold
// lists of each other.
VORNKvoFunctionExchange::VORNKvoFunctionExchange() = default;
VORNKvoFunctionExchange::VORNKvoFunctionExchange(const VORNKvoFunctionExchange& other) = default;
VORNKvoFunctionExchange::VORNKvoFunctionExchange(VORNKvoFunctionExchange&& other) noexcept =
    default;
VORNKvoFunctionExchange& VORNKvoFunctionExchange::operator=(const VORNKvoFunctionExchange& other) =
    default;
VORNKvoFunctionExchange& VORNKvoFunctionExchange::operator=(
    VORNKvoFunctionExchange&& other) noexcept = default;
VORNKvoFunctionExchange::~VORNKvoFunctionExchange() = default;

VORNResult VORNKvoFunctionExchange::GetType(VORNString& type) const {
  return GetIfPresent(type_, type);
}

VORNResult VORNKvoFunctionExchange::GetTypeName(VORNString& typeName) const {
  return GetIfPresent(typeName_, typeName);
}

VORNResult VORNKvoFunctionExchange::GetValue(VORNString& value) const {
  return GetIfPresent(value_, value);
}

VORNResult VORNKvoFunctionExchange::SetType(const VORNString& type) {
  type_ = type;
  return VORN_SUCCESS;
}

VORNResult VORNKvoFunctionExchange::SetTypeName(const VORNString& typeName) {
  typeName_ = typeName;
  return VORN_SUCCESS;
}

VORNResult VORNKvoFunctionExchange::SetValue(const VORNString& value) {
  value_ = value;
  return VORN_SUCCESS;
}

VORNResult VORNKvoFunctionExchange::AddFunctionParameterExchange(
    const VORNKvoParameterExchange& parameter) {
  parameters_.push_back(parameter);
  return VORN_SUCCESS;
}

// The iterator keeps the address of parameters_, so it does not follow the contents when this
// object is moved from.
VORNKvoParameterExchangeIter VORNKvoFunctionExchange::GetFunctionParameterExchangeIterator() const {
  return VORNKvoParameterExchangeIter(&parameters_);
}

VORNResult VORNKvoFunctionExchange::AddFunctionParameterExchange(
    VORNKvoParameterExchange&& parameter) {
  parameters_.push_back(std::move(parameter));
  return VORN_SUCCESS;
}
