/*
 * Builds the "Policy" element tree: Generate writes the option list, then the policy's own name
 * and version attributes. An option holds its parameters and, when it has one, a status.
 * AddParameterExchangeNode and AddClassFunctionExchangeNode call each other, since a class
 * function's parameters may hold class parameters and functions in turn. Text attributes come from
 * the NUVXmlPolicyFields tables, which the reader walks too. Results travel upwards through the
 * counted lists, whose loops go on to the next item whatever the last one returned.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlPolicyFields.h>
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

using S = VORNKvoPolicyExchangeStrings;

namespace {

// Adds attribute name with the text the getter reports; nothing (and success)
// when the getter fails.
template <typename Object, typename Getter>
VORNResult AddTextIfPresent(const NUVXmlGeneratorA& generator, const MOLIDOMElement_var& element,
                            const char* name, const Object& object, Getter getter) {
  // The getter's result decides, not the text: an empty string from a getter that succeeds is
  // still passed on as an attribute.
  VORNString text;
  if ((object.*getter)(text).IsFailure()) return VORN_SUCCESS;
  return generator.AddNodeAttribute(element, name, text);
}

}  // namespace

NUVXmlGeneratorPolicyExchange::NUVXmlGeneratorPolicyExchange(const VORNKvoPolicyExchange& policy)
    : policy_(new VORNKvoPolicyExchange(policy)) {}
NUVXmlGeneratorPolicyExchange::NUVXmlGeneratorPolicyExchange(
    const NUVXmlGeneratorPolicyExchange& other) = default;
NUVXmlGeneratorPolicyExchange::~NUVXmlGeneratorPolicyExchange() = default;

MOLUnicodeString NUVXmlGeneratorPolicyExchange::GetMainNodeName() const { return S::MainNodeName; }

VORNResult NUVXmlGeneratorPolicyExchange::Generate(MOLIDOMElement_var& mainElement) {
  // The pointer is borrowed from the holder, which keeps the policy alive for as long as this
  // generator exists.
  const VORNKvoPolicyExchange* policy = policy_.GetImpl();
  if (!policy) return VORN_NO_DATA;
  // The bracket is a local made before the first write and destroyed on return, so all the writing
  // below, nested elements included, happens inside it.
  NUVXmlLocaleBracket bracket;

  // The iterator is handed on by reference and used up by the list, so it serves for a single
  // pass.
  VORNKvoOptionExchangeIter options = policy->GetOptionExchangeIterator();
  VORNResult written = AddOptionExchangesNode(mainElement, options);
  written &= AddTextIfPresent(*this, mainElement, S::PolicyName, *policy,
                              &VORNKvoPolicyExchange::GetPolicyName);
  written &= AddTextIfPresent(*this, mainElement, S::ProductVersion, *policy,
                              &VORNKvoPolicyExchange::GetProductVersion);
  VORNResult result;
  result &= written;
  return result;
}

VORNResult NUVXmlGeneratorPolicyExchange::AddOptionExchangesNode(
    const MOLIDOMElement_var& policyElement, VORNKvoOptionExchangeIter& options) {
  // Make supplies the "Options" element that the items go under, so its failure has to be checked
  // before GetElement is used. The lists built by constructor further down put their items under
  // an element that already exists.
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, policyElement, S::Options, S::OptionCount);
  if (list.HasFailed()) return list.GetResult();
  while (options.Next()) list.Add(AddOptionExchangeNode(list.GetElement(), options.Current()));
  return list.Close();
}

VORNResult NUVXmlGeneratorPolicyExchange::AddOptionExchangeNode(
    const MOLIDOMElement_var& optionsElement, const VORNKvoOptionExchange& option) {
  VORNResult result;
  MOLIDOMElement_var optionElement;
  // Without its element the option has nowhere to put attributes or children, so the failure goes
  // straight back to the list in AddOptionExchangesNode, which moves on to the next option.
  VORNResult element = AddNode(optionsElement, S::Option, optionElement);
  if (element.IsFailure()) {
    result &= element;
    return result;
  }
  for (const auto& text : NUVXmlPolicyFields::kOption) {
    element &= AddTextIfPresent(*this, optionElement, text.name, option, text.get);
  }

  // The number of parameters comes back from the helper through count and is then given to this
  // list, which carries the attribute name "ParameterCount". The helper must run before AddCount:
  // for an option with three parameters written, count is still 0 until it returns.
  int count = 0;
  VORNKvoParameterExchangeIter parameterIter = option.GetOptionParameterExchangeIterator();
  NUVXmlCountedList parameters(*this, optionElement, S::ParameterCount);
  parameters.Fold(AddOptionParameterExchangesNode(optionElement, parameterIter, count));
  parameters.AddCount(count);
  element &= parameters.Close();

  // The status is optional. When GetStatus does not succeed the option gets no "Status" element,
  // which the reader accepts as well.
  VORNKvoStatusExchange status;
  if (option.GetStatus(status).IsSuccess()) {
    element &= AddStatusExchangeNode(optionElement, status);
  }
  result &= element;
  return result;
}

// The same code writes "OptionParameter", "ClassParameter" and "FunctionParameter" elements; only
// name differs. It calls itself for class parameters and comes back through
// AddClassFunctionExchangeNode for function parameters, so the recursion ends at a parameter whose
// two iterators yield nothing.
VORNResult NUVXmlGeneratorPolicyExchange::AddParameterExchangeNode(
    const MOLIDOMElement_var& parent, const char* name, const VORNKvoParameterExchange& parameter) {
  VORNResult result;
  MOLIDOMElement_var parameterElement;
  VORNResult element = AddNode(parent, name, parameterElement);
  if (element.IsFailure()) {
    result &= element;
    return result;
  }
  // The starting value is not written: when the getter fails the attribute is left out altogether.
  int ordinality = -1;
  if (parameter.GetOrdinality(ordinality).IsSuccess()) {
    element &= AddIntAttribute(parameterElement, S::Ordinality, ordinality);
  }
  for (const auto& text : NUVXmlPolicyFields::kParameter) {
    element &= AddTextIfPresent(*this, parameterElement, text.name, parameter, text.get);
  }

  // The counts are written once, after their lists, and only for lists that have
  // items; the items report before the element's own attributes and counts.
  NUVXmlCountedList classParameters(*this, parameterElement, S::ParameterCount);
  VORNKvoParameterExchangeIter parameterIter = parameter.GetClassParameterExchangeIterator();
  while (parameterIter.Next()) {
    classParameters.Add(
        AddParameterExchangeNode(parameterElement, S::ClassParameter, parameterIter.Current()));
  }
  result |= classParameters.GetResult();
  if (classParameters.GetCount() > 0) {
    element &= classParameters.AddCount(classParameters.GetCount());
  }

  // Functions are counted apart from class parameters, under "FunctionCount". A parameter with two
  // class parameters and no function gets a "ParameterCount" but no "FunctionCount".
  NUVXmlCountedList classFunctions(*this, parameterElement, S::FunctionCount);
  VORNKvoFunctionExchangeIter functionIter = parameter.GetClassFunctionExchangeIterator();
  while (functionIter.Next()) {
    classFunctions.Add(
        AddClassFunctionExchangeNode(parameterElement, S::ClassFunction, functionIter.Current()));
  }
  result |= classFunctions.GetResult();
  if (classFunctions.GetCount() > 0) element &= classFunctions.AddCount(classFunctions.GetCount());
  result &= element;
  return result;
}

VORNResult NUVXmlGeneratorPolicyExchange::AddClassFunctionExchangeNode(
    const MOLIDOMElement_var& parent, const char* name, const VORNKvoFunctionExchange& function) {
  VORNResult result;
  MOLIDOMElement_var functionElement;
  VORNResult element = AddNode(parent, name, functionElement);
  if (element.IsFailure()) {
    result &= element;
    return result;
  }
  for (const auto& text : NUVXmlPolicyFields::kFunction) {
    element &= AddTextIfPresent(*this, functionElement, text.name, function, text.get);
  }
  NUVXmlCountedList parameters(*this, functionElement, S::ParameterCount);
  VORNKvoParameterExchangeIter parameterIter = function.GetFunctionParameterExchangeIterator();
  while (parameterIter.Next()) {
    parameters.Add(
        AddParameterExchangeNode(functionElement, S::FunctionParameter, parameterIter.Current()));
  }
  result |= parameters.GetResult();
  // The count is passed on even when it is 0, unlike the counts of a parameter element, which are
  // skipped when their list is empty.
  element &= parameters.AddCount(parameters.GetCount());
  result &= element;
  return result;
}

// A status is a leaf with text attributes only, so one result is enough and no list is needed.
VORNResult NUVXmlGeneratorPolicyExchange::AddStatusExchangeNode(
    const MOLIDOMElement_var& optionElement, const VORNKvoStatusExchange& status) {
  MOLIDOMElement_var statusElement;
  VORNResult element = AddNode(optionElement, S::Status, statusElement);
  if (element.IsFailure()) return element;
  for (const auto& text : NUVXmlPolicyFields::kStatus) {
    element &= AddTextIfPresent(*this, statusElement, text.name, status, text.get);
  }
  return element;
}

VORNResult NUVXmlGeneratorPolicyExchange::AddOptionParameterExchangesNode(
    const MOLIDOMElement_var& optionElement, VORNKvoParameterExchangeIter& parameters, int& count) {
  // This list gets no count name, because the caller owns the "ParameterCount" attribute and
  // receives the number through count instead.
  NUVXmlCountedList items(*this, optionElement, nullptr);
  while (parameters.Next()) {
    items.Add(AddParameterExchangeNode(optionElement, S::OptionParameter, parameters.Current()));
  }
  // Set after the loop whatever the items returned, so the caller has a number even when some of
  // them failed.
  count = items.GetCount();
  return items.Close();
}
