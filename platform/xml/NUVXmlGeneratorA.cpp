/*
 * Writes typed values into a pugixml tree as attributes, elements and text nodes. Every appended
 * attribute ends in AppendAttribute and every AddValueNode overload in the string_view one; both
 * check the arguments, ask the fault hook, touch the DOM and then hand any text to SetText, in
 * that order. A DOM refusal goes through Refused, which counts it for the document writer, while
 * bad arguments, hook failures and replaced characters give a failure code without being counted.
 */
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlText.h>

namespace {

using Op = NUVXmlFaultHook::Operation;

// Appends and value changes the XML layer refused on this thread. On an element
// handle that is not empty, the DOM refuses only when it cannot allocate, so that
// the document writer can tell a document that ran out of memory from one whose
// generator left something out.
thread_local unsigned long long t_allocationFailures = 0;

// A hook failure and a replaced text return the same code, so only the counter marks a DOM
// refusal.
VORNResult Refused() {
  ++t_allocationFailures;
  return VORN_NO_DATA;
}

// Gives node or attribute the text value under the text rule of NUVXmlText: a
// text the rule changed is written changed and reported as a failed write.
template <typename Target>
VORNResult SetText(Target target, std::string_view value) {
  if (NUVXmlText::IsWritable(value)) {
    return target.set_value(value.data(), value.size()) ? VORNResult(VORN_SUCCESS) : Refused();
  }
  const std::string writable = NUVXmlText::Writable(value);
  if (!target.set_value(writable.data(), writable.size())) return Refused();
  // The changed text is already in the tree at this point, so repeating the call after this code
  // would append a second attribute or element.
  return VORN_NO_DATA;
}

// Appends an attribute with the given text; the single place that writes attributes.
VORNResult AppendAttribute(const MOLIDOMElement_var& element, const char* name,
                           std::string_view value) {
  if (element.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  // append_attribute does not look for an existing attribute of that name, so callers must add
  // each name once per element to keep the XML well-formed.
  pugi::xml_attribute attribute = pugi::xml_node(element.GetNode()).append_attribute(name);
  if (!attribute) return Refused();
  return SetText(attribute, value);
}

// The text of a wide string, and whether its conversion had to replace a code
// point (a lone surrogate, or one beyond U+10FFFF), which the caller is told of as
// of any replaced text.
std::string Utf8Of(const VORNString& value, bool& replaced) { return value.ToUtf8(replaced); }

template <typename T>
VORNResult AppendNumberAttribute(const MOLIDOMElement_var& element, const char* name, T value) {
  char buffer[NUVNumberText::kBufferSize];
  NUVNumberText::Format(buffer, value);
  // The view takes its length from the terminating NUL, so this relies on Format ending the text
  // with one.
  return AppendAttribute(element, name, std::string_view(buffer));
}

template <typename T>
MOLUnicodeString NumberText(T value) {
  char buffer[NUVNumberText::kBufferSize];
  const std::size_t n = NUVNumberText::Format(buffer, value);
  return MOLUnicodeString(buffer, n);
}

}  // namespace

NUVXmlGeneratorA::~NUVXmlGeneratorA() = default;

VORNResult NUVXmlGeneratorA::AddNode(const MOLIDOMElement_var& parent, const char* name,
                                     MOLIDOMElement_var& child) const {
  // Clearing comes first so that each early return leaves child empty. The two handles must
  // therefore be separate variables: with one variable for both, parent is already empty at the
  // check below and the call returns VORN_NULL_ARGUMENT.
  child = MOLIDOMElement_var();
  if (parent.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNode, name)) return VORN_NO_DATA;
  pugi::xml_node node = pugi::xml_node(parent.GetNode()).append_child(name);
  if (!node) return Refused();
  child = MOLIDOMElement_var(node.internal_object());
  return VORN_SUCCESS;
}

VORNResult NUVXmlGeneratorA::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                              const char* value) const {
  // A null value becomes an empty text, so the attribute is still written, with nothing between
  // its quotes.
  return AppendAttribute(element, name, value ? std::string_view(value) : std::string_view());
}

VORNResult NUVXmlGeneratorA::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                              const std::string& value) const {
  return AppendAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorA::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                              const VORNString& value) const {
  bool replaced = false;
  const std::string text = Utf8Of(value, replaced);
  VORNResult result = AppendAttribute(element, name, text);
  // The replacement is reported only over a success, so that an earlier code such as
  // VORN_NULL_ARGUMENT reaches the caller unchanged.
  if (replaced && result.IsSuccess()) result = VORN_NO_DATA;
  return result;
}

VORNResult NUVXmlGeneratorA::AddIntAttribute(const MOLIDOMElement_var& element, const char* name,
                                             int value) const {
  return AppendNumberAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorA::SetIntAttribute(const MOLIDOMElement_var& element, const char* name,
                                             int value) const {
  if (element.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  pugi::xml_attribute attribute = pugi::xml_node(element.GetNode()).attribute(name);
  if (!attribute) return AppendNumberAttribute(element, name, value);
  // The appending path above asks the hook inside AppendAttribute, so asking here covers the
  // replacing path and each call asks once.
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  char buffer[NUVNumberText::kBufferSize];
  NUVNumberText::Format(buffer, value);
  // Decimal digits and a minus sign are all writable in XML, so the value goes in without SetText.
  return attribute.set_value(buffer) ? VORNResult(VORN_SUCCESS) : Refused();
}

VORNResult NUVXmlGeneratorA::AddBoolAttribute(const MOLIDOMElement_var& element, const char* name,
                                              bool value) const {
  return AppendAttribute(element, name, std::string_view(value ? "true" : "false"));
}

VORNResult NUVXmlGeneratorA::AddDoubleAttribute(const MOLIDOMElement_var& element, const char* name,
                                                double value) const {
  return AppendNumberAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorA::AddULongLongAttribute(const MOLIDOMElement_var& element,
                                                   const char* name,
                                                   unsigned long long value) const {
  return AppendNumberAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorA::AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                                          const char* value, MOLIDOMElement_var& child) const {
  return AddValueNode(parent, name, value ? std::string_view(value) : std::string_view(), child);
}

VORNResult NUVXmlGeneratorA::AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                                          const std::string& value,
                                          MOLIDOMElement_var& child) const {
  // The explicit view selects the private overload; passing value itself would select this
  // overload again and recurse without end.
  return AddValueNode(parent, name, std::string_view(value), child);
}

VORNResult NUVXmlGeneratorA::AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                                          const VORNString& value,
                                          MOLIDOMElement_var& child) const {
  bool replaced = false;
  const std::string text = Utf8Of(value, replaced);
  VORNResult result = AddValueNode(parent, name, std::string_view(text), child);
  if (replaced && result.IsSuccess()) result = VORN_NO_DATA;
  return result;
}

VORNResult NUVXmlGeneratorA::AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                                          std::string_view value, MOLIDOMElement_var& child) const {
  child = MOLIDOMElement_var();
  if (parent.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddValueNode, name)) return VORN_NO_DATA;
  pugi::xml_node node = pugi::xml_node(parent.GetNode()).append_child(name);
  if (!node) return Refused();
  // An empty value adds no text child and returns this default-constructed result, which therefore
  // has to mean success.
  VORNResult result;
  if (!value.empty()) {
    pugi::xml_node text = node.append_child(pugi::node_pcdata);
    result = text ? SetText(text, value) : Refused();
    if (!text) {
      // Takes the new element out again, so that a refused text node leaves no element without its
      // text; child is still empty from the start of the call.
      pugi::xml_node(parent.GetNode()).remove_child(node);
      return result;
    }
  }
  // Reached after every outcome of SetText, so an element whose text was changed is kept and
  // handed out along with VORN_NO_DATA.
  child = MOLIDOMElement_var(node.internal_object());
  return result;
}

// The count is not reset here, so its reader has to compare two values taken on the same thread.
unsigned long long NUVXmlGeneratorA::AllocationFailures() { return t_allocationFailures; }

MOLUnicodeString NUVXmlGeneratorA::AsString(int value) { return NumberText(value); }
// A pointer argument converts to bool and lands here, giving "true" for any non-null pointer, so
// text must not be passed to AsString.
MOLUnicodeString NUVXmlGeneratorA::AsString(bool value) { return value ? "true" : "false"; }
MOLUnicodeString NUVXmlGeneratorA::AsString(unsigned long long value) { return NumberText(value); }
MOLUnicodeString NUVXmlGeneratorA::AsString(double value) { return NumberText(value); }

MOLUnicodeString NUVXmlGeneratorA::ColorAsString(unsigned int r, unsigned int g, unsigned int b,
                                                 unsigned int a) {
  std::string text;
  char buffer[NUVNumberText::kBufferSize];
  for (unsigned int c : {r, g, b, a}) {
    // Each formatted number has at least one digit, so text is empty only before the first
    // component: 255, 128, 0, 255 gives "255,128,0,255". Components are not clamped, and 300 is
    // written as 300.
    if (!text.empty()) text += ',';
    // Format fills buffer while the arguments are evaluated, before append copies from it, which
    // lets one buffer serve all four components.
    text.append(buffer, NUVNumberText::Format(buffer, c));
  }
  return MOLUnicodeString(std::move(text));
}

MOLUnicodeString NUVXmlGeneratorA::VORNStringToMOLUnicodeString(const VORNString& text) {
  // This ToUtf8 call takes no replaced flag, so the caller is not told of a replaced code point as
  // it is by AddNodeAttribute.
  return MOLUnicodeString(text.ToUtf8());
}

VORNResult NUVXmlGeneratorA::UseSharedDocWriter(NUVXmlDocWriter& writer) {
  // Only the address is kept: a later call replaces it, and a copy of the generator shares the
  // same writer.
  docWriter_ = &writer;
  return VORN_SUCCESS;
}
