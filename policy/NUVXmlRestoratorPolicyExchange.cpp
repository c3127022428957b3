#include <utility>
#include <vector>

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/policy/NUVXmlPolicyFields.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

using S = VORNKvoPolicyExchangeStrings;

namespace {

// Hands attribute name to the setter when it is present; success when absent.
template <typename Object, typename Setter>
VORNResult SetTextIfPresent(const NUVXmlRestoratorA& restorator, const MOLIDOMElement_var& element,
                            const char* name, Object& object, Setter setter) {
  VORNString text;
  if (!restorator.GetNodeAttribute(element, name, text)) return VORN_SUCCESS;
  return (object.*setter)(text);
}

}  // namespace

NUVXmlRestoratorPolicyExchange::NUVXmlRestoratorPolicyExchange(VORNKvoPolicyExchange& policy)
    : policy_(&policy) {}
NUVXmlRestoratorPolicyExchange::NUVXmlRestoratorPolicyExchange(
    const NUVXmlRestoratorPolicyExchange& other) = default;
NUVXmlRestoratorPolicyExchange::~NUVXmlRestoratorPolicyExchange() = default;

MOLUnicodeString NUVXmlRestoratorPolicyExchange::GetMainNodeName() const { return S::MainNodeName; }

VORNResult NUVXmlRestoratorPolicyExchange::Restore(const MOLIDOMElement_var& mainElement) {
  VORNResult result;
  NUVXmlLocaleBracket bracket;
  tooDeep_ = false;
  MOLIDOMElement_var options;
  if (GetNode(mainElement, S::Options, options)) result &= RestoreOptionExchanges(options);
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreOptionExchanges(
    const MOLIDOMElement_var& element) {
  // The options are read first and added once the whole list has been read, so
  // that a document refused for its nesting leaves the policy as it was.
  std::vector<VORNKvoOptionExchange> read;
  NUVXmlChildIterator options(element, S::Option);
  while (options.Next()) {
    VORNKvoOptionExchange option;
    if (RestoreOptionExchange(options.Current(), option).IsSuccess()) {
      read.push_back(std::move(option));
    }
    if (tooDeep_) return VORN_NO_DATA;
  }
  VORNResult result;
  for (VORNKvoOptionExchange& option : read)
    result |= policy_->AddOptionExchange(std::move(option));
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreOptionExchange(const MOLIDOMElement_var& element,
                                                                 VORNKvoOptionExchange& option) {
  VORNResult result;
  for (const auto& text : NUVXmlPolicyFields::kOption) {
    result &= SetTextIfPresent(*this, element, text.name, option, text.set);
  }

  NUVXmlChildIterator parameters(element, S::OptionParameter);
  while (parameters.Next()) {
    VORNKvoParameterExchange parameter;
    if (RestoreParameterExchange(parameters.Current(), parameter).IsSuccess()) {
      result |= option.AddOptionParameterExchange(std::move(parameter));
    }
  }

  MOLIDOMElement_var statusElement;
  if (GetNode(element, S::Status, statusElement)) {
    VORNKvoStatusExchange status;
    if (RestoreStatusExchange(statusElement, status).IsSuccess()) {
      result &= option.SetStatus(status);
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreParameterExchange(
    const MOLIDOMElement_var& element, VORNKvoParameterExchange& parameter, int depth) {
  // A hostile document may nest parameters without end; stop well before the stack
  // would.
  if (depth >= NUVXmlLimits::kMaxNestingDepth) {
    tooDeep_ = true;
    return VORN_NO_DATA;
  }
  VORNResult result;
  int ordinality = 0;
  if (GetNodeAttribute(element, S::Ordinality, ordinality)) {
    result &= parameter.SetOrdinality(ordinality);
  }
  for (const auto& text : NUVXmlPolicyFields::kParameter) {
    result &= SetTextIfPresent(*this, element, text.name, parameter, text.set);
  }

  NUVXmlChildIterator classParameters(element, S::ClassParameter);
  while (classParameters.Next() && !tooDeep_) {
    VORNKvoParameterExchange classParameter;
    if (RestoreParameterExchange(classParameters.Current(), classParameter, depth + 1)
            .IsSuccess()) {
      result |= parameter.AddClassParameterExchange(std::move(classParameter));
    }
  }
  NUVXmlChildIterator classFunctions(element, S::ClassFunction);
  while (classFunctions.Next() && !tooDeep_) {
    VORNKvoFunctionExchange classFunction;
    if (RestoreClassFunctionExchange(classFunctions.Current(), classFunction, depth + 1)
            .IsSuccess()) {
      result |= parameter.AddClassFunctionExchange(std::move(classFunction));
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreClassFunctionExchange(
    const MOLIDOMElement_var& element, VORNKvoFunctionExchange& function, int depth) {
  VORNResult result;
  for (const auto& text : NUVXmlPolicyFields::kFunction) {
    result &= SetTextIfPresent(*this, element, text.name, function, text.set);
  }
  NUVXmlChildIterator parameters(element, S::FunctionParameter);
  while (parameters.Next() && !tooDeep_) {
    VORNKvoParameterExchange parameter;
    if (RestoreParameterExchange(parameters.Current(), parameter, depth + 1).IsSuccess()) {
      result |= function.AddFunctionParameterExchange(std::move(parameter));
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreStatusExchange(const MOLIDOMElement_var& element,
                                                                 VORNKvoStatusExchange& status) {
  VORNResult result;
  for (const auto& text : NUVXmlPolicyFields::kStatus) {
    result &= SetTextIfPresent(*this, element, text.name, status, text.set);
  }
  return result;
}
