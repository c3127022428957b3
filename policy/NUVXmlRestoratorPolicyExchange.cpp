/*
 * Rebuilds options from the "Options" element and adds them to the caller's policy. Reading goes
 * down from option to parameter, and from there through class parameters and class functions,
 * which call back into RestoreParameterExchange with a growing depth. Each object is filled as a
 * local and moved into its parent only after its own read succeeded. The tooDeep_ member is shared
 * by all levels: once set, it ends the nested loops and makes RestoreOptionExchanges return before
 * the policy is touched.
 */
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
  // An absent attribute never reaches the setter, so the object keeps the value it was constructed
  // with.
  VORNString text;
  if (!restorator.GetNodeAttribute(element, name, text)) return VORN_SUCCESS;
  const VORNResult set = (object.*setter)(text);
  // The refusal is reported here, where the attribute name is known; callers only fold the
  // returned result into their own.
  if (set.IsFailure()) return restorator.ReportAttribute(element, set, name);
  return set;
}

// An item whose read failed is left out of its parent; the inner cause is recorded
// first. Nothing more is said while a nesting refusal unwinds.
void LeftOut(const NUVXmlRestoratorA& restorator, const MOLIDOMElement_var& element,
             VORNResult read, bool tooDeep, const char* what) {
  if (!tooDeep) restorator.Report(element, read, what);
}

}  // namespace

// Only the pointer is kept, so copies of a restorator fill the same policy, while each copy has
// its own tooDeep_ flag.
NUVXmlRestoratorPolicyExchange::NUVXmlRestoratorPolicyExchange(VORNKvoPolicyExchange& policy)
    : policy_(&policy) {}
NUVXmlRestoratorPolicyExchange::NUVXmlRestoratorPolicyExchange(
    const NUVXmlRestoratorPolicyExchange& other) = default;
NUVXmlRestoratorPolicyExchange::~NUVXmlRestoratorPolicyExchange() = default;

MOLUnicodeString NUVXmlRestoratorPolicyExchange::GetMainNodeName() const { return S::MainNodeName; }

VORNResult NUVXmlRestoratorPolicyExchange::Restore(const MOLIDOMElement_var& mainElement) {
  VORNResult result;
  NUVXmlLocaleBracket bracket;
  // Cleared on each call, otherwise one refused document would make the same restorator refuse the
  // next one too.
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
    // The option is read into a local of its own, so a failed one can be dropped without a trace
    // in the list.
    const VORNResult optionRead = RestoreOptionExchange(options.Current(), option);
    if (optionRead.IsSuccess()) {
      read.push_back(std::move(option));
    } else {
      LeftOut(*this, options.Current(), optionRead, tooDeep_, "option left out");
    }
    // Tested after every option, even one that was just stored. If the second of three options
    // nests too deep, the first is discarded with the vector, the third is not read, and the
    // policy gains none.
    if (tooDeep_) return VORN_NO_DATA;
  }
  // From here on the policy changes. The loop neither stops at an option that AddOptionExchange
  // refuses nor takes back those added before it.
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

  // This loop does not look at tooDeep_: after a refusal the remaining parameters are still
  // visited, but their nested loops end at once, and RestoreOptionExchanges discards the option
  // anyway.
  NUVXmlChildIterator parameters(element, S::OptionParameter);
  while (parameters.Next()) {
    VORNKvoParameterExchange parameter;
    const VORNResult read = RestoreParameterExchange(parameters.Current(), parameter);
    if (read.IsSuccess()) {
      result |= option.AddOptionParameterExchange(std::move(parameter));
    } else {
      LeftOut(*this, parameters.Current(), read, tooDeep_, "parameter left out");
    }
  }

  // Filled completely before SetStatus, so a status that failed to read leaves the option without
  // one rather than with half of it.
  MOLIDOMElement_var statusElement;
  if (GetNode(element, S::Status, statusElement)) {
    VORNKvoStatusExchange status;
    const VORNResult read = RestoreStatusExchange(statusElement, status);
    if (read.IsSuccess()) {
      result &= option.SetStatus(status);
    } else {
      LeftOut(*this, statusElement, read, tooDeep_, "status left out");
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorPolicyExchange::RestoreParameterExchange(
    const MOLIDOMElement_var& element, VORNKvoParameterExchange& parameter, int depth) {
  // A hostile document may nest parameters without end; stop well before the stack
  // would.
  if (depth >= NUVXmlLimits::kMaxNestingDepth) {
    // The flag carries the refusal, not the return value: the levels above drop only the item that
    // failed and may themselves return success, so without the flag a cut-off tree would be added
    // to the policy.
    tooDeep_ = true;
    return Report(element, VORN_NO_DATA, "parameters nested too deep");
  }
  VORNResult result;
  // The 0 is not a default for the parameter: SetOrdinality is called only when the attribute was
  // read.
  int ordinality = 0;
  if (GetNodeAttribute(element, S::Ordinality, ordinality)) {
    const VORNResult set = parameter.SetOrdinality(ordinality);
    if (set.IsFailure()) result &= ReportAttribute(element, set, S::Ordinality);
  }
  for (const auto& text : NUVXmlPolicyFields::kParameter) {
    result &= SetTextIfPresent(*this, element, text.name, parameter, text.set);
  }

  // Each step down adds one to depth, class functions included. An option parameter is at 0, its
  // class function at 1 and that function's parameter at 2, so nesting through functions uses up
  // the limit twice as fast as nesting class parameters directly.
  NUVXmlChildIterator classParameters(element, S::ClassParameter);
  while (classParameters.Next() && !tooDeep_) {
    VORNKvoParameterExchange classParameter;
    const VORNResult read =
        RestoreParameterExchange(classParameters.Current(), classParameter, depth + 1);
    if (read.IsSuccess()) {
      result |= parameter.AddClassParameterExchange(std::move(classParameter));
    } else {
      LeftOut(*this, classParameters.Current(), read, tooDeep_, "class parameter left out");
    }
  }
  NUVXmlChildIterator classFunctions(element, S::ClassFunction);
  while (classFunctions.Next() && !tooDeep_) {
    VORNKvoFunctionExchange classFunction;
    const VORNResult read =
        RestoreClassFunctionExchange(classFunctions.Current(), classFunction, depth + 1);
    if (read.IsSuccess()) {
      result |= parameter.AddClassFunctionExchange(std::move(classFunction));
    } else {
      LeftOut(*this, classFunctions.Current(), read, tooDeep_, "class function left out");
    }
  }
  return result;
}

// There is no depth test here; depth is only passed on, and the check is made when
// RestoreParameterExchange is entered for a function parameter.
VORNResult NUVXmlRestoratorPolicyExchange::RestoreClassFunctionExchange(
    const MOLIDOMElement_var& element, VORNKvoFunctionExchange& function, int depth) {
  VORNResult result;
  for (const auto& text : NUVXmlPolicyFields::kFunction) {
    result &= SetTextIfPresent(*this, element, text.name, function, text.set);
  }
  NUVXmlChildIterator parameters(element, S::FunctionParameter);
  while (parameters.Next() && !tooDeep_) {
    VORNKvoParameterExchange parameter;
    const VORNResult read = RestoreParameterExchange(parameters.Current(), parameter, depth + 1);
    if (read.IsSuccess()) {
      result |= function.AddFunctionParameterExchange(std::move(parameter));
    } else {
      LeftOut(*this, parameters.Current(), read, tooDeep_, "function parameter left out");
    }
  }
  return result;
}

// A status has no nested elements, so it needs no depth and cannot set tooDeep_.
VORNResult NUVXmlRestoratorPolicyExchange::RestoreStatusExchange(const MOLIDOMElement_var& element,
                                                                 VORNKvoStatusExchange& status) {
  VORNResult result;
  for (const auto& text : NUVXmlPolicyFields::kStatus) {
    result &= SetTextIfPresent(*this, element, text.name, status, text.set);
  }
  return result;
}
