#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

namespace {

using Op = NUVXmlFaultHook::Operation;

// Appends an attribute with the given text; the single place that writes attributes.
VORNResult AppendAttribute(const MOLIDOMElement_var& element, const char* name, const char* value) {
  if (element.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  pugi::xml_attribute attribute = pugi::xml_node(element.GetNode()).append_attribute(name);
  if (!attribute || !attribute.set_value(value ? value : "")) return VORN_NO_DATA;
  return VORN_SUCCESS;
}

template <typename T>
VORNResult AppendNumberAttribute(const MOLIDOMElement_var& element, const char* name, T value) {
  char buffer[NUVNumberText::kBufferSize];
  NUVNumberText::Format(buffer, value);
  return AppendAttribute(element, name, buffer);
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
  child = MOLIDOMElement_var();
  if (parent.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNode, name)) return VORN_NO_DATA;
  pugi::xml_node node = pugi::xml_node(parent.GetNode()).append_child(name);
  if (!node) return VORN_NO_DATA;
  child = MOLIDOMElement_var(node.internal_object());
  return VORN_SUCCESS;
}

VORNResult NUVXmlGeneratorA::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                              const char* value) const {
  return AppendAttribute(element, name, value);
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
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  char buffer[NUVNumberText::kBufferSize];
  NUVNumberText::Format(buffer, value);
  return attribute.set_value(buffer) ? VORN_SUCCESS : VORN_NO_DATA;
}

VORNResult NUVXmlGeneratorA::AddBoolAttribute(const MOLIDOMElement_var& element, const char* name,
                                              bool value) const {
  return AppendAttribute(element, name, value ? "true" : "false");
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
  child = MOLIDOMElement_var();
  if (parent.IsNull() || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddValueNode, name)) return VORN_NO_DATA;
  pugi::xml_node node = pugi::xml_node(parent.GetNode()).append_child(name);
  if (!node) return VORN_NO_DATA;
  if (value && *value && !node.append_child(pugi::node_pcdata).set_value(value)) {
    pugi::xml_node(parent.GetNode()).remove_child(node);
    return VORN_NO_DATA;
  }
  child = MOLIDOMElement_var(node.internal_object());
  return VORN_SUCCESS;
}

MOLUnicodeString NUVXmlGeneratorA::AsString(int value) { return NumberText(value); }
MOLUnicodeString NUVXmlGeneratorA::AsString(bool value) { return value ? "true" : "false"; }
MOLUnicodeString NUVXmlGeneratorA::AsString(unsigned long long value) { return NumberText(value); }
MOLUnicodeString NUVXmlGeneratorA::AsString(double value) { return NumberText(value); }

MOLUnicodeString NUVXmlGeneratorA::ColorAsString(unsigned int r, unsigned int g, unsigned int b,
                                                 unsigned int a) {
  std::string text;
  char buffer[NUVNumberText::kBufferSize];
  for (unsigned int c : {r, g, b, a}) {
    if (!text.empty()) text += ',';
    text.append(buffer, NUVNumberText::Format(buffer, c));
  }
  return MOLUnicodeString(std::move(text));
}

MOLUnicodeString NUVXmlGeneratorA::VORNStringToMOLUnicodeString(const VORNString& text) {
  return MOLUnicodeString(text.ToUtf8());
}

VORNResult NUVXmlGeneratorA::UseSharedDocWriter(NUVXmlDocWriter& writer) {
  docWriter_ = &writer;
  return VORN_SUCCESS;
}
