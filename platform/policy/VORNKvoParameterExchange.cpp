/*
 * Holds one parameter and, through its two lists, a whole tree: class parameters are of this same
 * type, and class functions hold parameters again. Copying a parameter therefore copies everything
 * below it. Single values are kept as optionals, written by the setters and read through
 * GetIfPresent; children are appended by the adders and read in place through the iterators.
 */
#include <utility>

#include <kvoxml/platform/policy/VORNKvoFunctionExchange.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>

namespace {

// T covers both kinds of optional field kept here, int for the ordinality and VORNString for the
// rest.
template <typename T>
VORNResult GetIfPresent(const std::optional<T>& field, T& value) {
  if (!field) return VORN_NO_DATA;
  value = *field;
  return VORN_SUCCESS;
}

}  // namespace

// Defined where VORNKvoFunctionExchange is complete; the class can just rely on a forward
// declaration, since each type holds a list of the other.
VORNKvoParameterExchange::VORNKvoParameterExchange() = default;
VORNKvoParameterExchange::VORNKvoParameterExchange(const VORNKvoParameterExchange& other) = default;
// Because the move is noexcept, a growing vector moves its elements instead of copying each one's
// subtree.
VORNKvoParameterExchange::VORNKvoParameterExchange(VORNKvoParameterExchange&& other) noexcept =
    default;
VORNKvoParameterExchange& VORNKvoParameterExchange::operator=(
    const VORNKvoParameterExchange& other) = default;
VORNKvoParameterExchange& VORNKvoParameterExchange::operator=(
    VORNKvoParameterExchange&& other) noexcept = default;
VORNKvoParameterExchange::~VORNKvoParameterExchange() = default;

VORNResult VORNKvoParameterExchange::GetOrdinality(int& ordinality) const {
  return GetIfPresent(ordinality_, ordinality);
}

VORNResult VORNKvoParameterExchange::GetType(VORNString& type) const {
  return GetIfPresent(type_, type);
}

VORNResult VORNKvoParameterExchange::GetTypeName(VORNString& typeName) const {
  return GetIfPresent(typeName_, typeName);
}

VORNResult VORNKvoParameterExchange::GetValue(VORNString& value) const {
  return GetIfPresent(value_, value);
}

// The value is not range-checked, and 0 is not the same as unset: after SetOrdinality(0) the
// getter returns VORN_SUCCESS with 0, while on a new object it returns VORN_NO_DATA.
VORNResult VORNKvoParameterExchange::SetOrdinality(int ordinality) {
  ordinality_ = ordinality;
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::SetType(const VORNString& type) {
  type_ = type;
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::SetTypeName(const VORNString& typeName) {
  typeName_ = typeName;
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::SetValue(const VORNString& value) {
  value_ = value;
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::AddClassParameterExchange(
    const VORNKvoParameterExchange& parameter) {
  classParameters_.push_back(parameter);
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::AddClassFunctionExchange(
    const VORNKvoFunctionExchange& function) {
  classFunctions_.push_back(function);
  return VORN_SUCCESS;
}

VORNKvoParameterExchangeIter VORNKvoParameterExchange::GetClassParameterExchangeIterator() const {
  return VORNKvoParameterExchangeIter(&classParameters_);
}

VORNKvoFunctionExchangeIter VORNKvoParameterExchange::GetClassFunctionExchangeIterator() const {
  return VORNKvoFunctionExchangeIter(&classFunctions_);
}

VORNResult VORNKvoParameterExchange::AddClassParameterExchange(
    VORNKvoParameterExchange&& parameter) {
  classParameters_.push_back(std::move(parameter));
  return VORN_SUCCESS;
}

VORNResult VORNKvoParameterExchange::AddClassFunctionExchange(VORNKvoFunctionExchange&& function) {
  classFunctions_.push_back(std::move(function));
  return VORN_SUCCESS;
}
