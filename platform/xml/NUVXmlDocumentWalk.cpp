/*
 * Reads a loaded pugixml tree for callers: child nodes and attributes one at a time, header
 * records, single values, and a depth-limited walk over elements. The First functions hand out an
 * item that carries its position in the tree, and the Next functions resume from it until an item
 * without a position marks the end. Nothing here changes the tree, and a missing node or attribute
 * comes back as an empty result, false or the caller's fallback.
 */
#include <cstring>
#include <pugixml.hpp>
#include <utility>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

// pugixml answers queries on a null node with empty results, so the functions below do not test
// the node before using it.
pugi::xml_node NodeOf(const MOLIDOMElement_var& element) {
  return pugi::xml_node(element.GetNode());
}

NUVXmlDocumentWalk::NodeKind KindOf(pugi::xml_node_type type) {
  switch (type) {
    case pugi::node_element:
      return NUVXmlDocumentWalk::NodeKind::kElement;
    case pugi::node_pcdata:
      return NUVXmlDocumentWalk::NodeKind::kText;
    case pugi::node_cdata:
      return NUVXmlDocumentWalk::NodeKind::kCData;
    default:
      return NUVXmlDocumentWalk::NodeKind::kOther;
  }
}

}  // namespace

// One place turns a DOM node into what the walk hands out, for the first child and
// every next one alike. Each DOM call here is a call into the DOM library, and the
// comparison of documents makes these for every node: no more calls than needed.
template <class DomNode>
NUVXmlDocumentWalk::ChildNode NUVXmlDocumentWalk::MakeChildNode(const DomNode& node) {
  ChildNode child;
  pugi::xml_node_struct* const position = node.internal_object();
  if (!position) return child;
  child.position_ = position;
  // A node of kind kOther gets neither name nor text but keeps its position, so that iteration can
  // continue past it.
  child.kind_ = KindOf(node.type());
  if (child.kind_ == NodeKind::kElement) {
    child.element_ = MOLIDOMElement_var(position);
    child.name_ = node.name();
  } else if (child.kind_ != NodeKind::kOther) {
    child.text_ = node.value();
  }
  return child;
}

NUVXmlDocumentWalk::ChildNode NUVXmlDocumentWalk::FirstChildNode(
    const MOLIDOMElement_var& element) {
  return MakeChildNode(NodeOf(element).first_child());
}

NUVXmlDocumentWalk::ChildNode NUVXmlDocumentWalk::NextChildNode(const ChildNode& node) {
  if (!node.position_) return ChildNode();
  const pugi::xml_node current(static_cast<pugi::xml_node_struct*>(node.position_));
  return MakeChildNode(current.next_sibling());
}

template <class DomAttribute>
NUVXmlDocumentWalk::Attribute NUVXmlDocumentWalk::MakeAttribute(const DomAttribute& found) {
  Attribute attribute;
  pugi::xml_attribute_struct* const position = found.internal_object();
  if (!position) return attribute;
  attribute.position_ = position;
  attribute.name_ = found.name();
  attribute.value_ = found.value();
  return attribute;
}

NUVXmlDocumentWalk::Attribute NUVXmlDocumentWalk::FirstAttribute(
    const MOLIDOMElement_var& element) {
  return MakeAttribute(NodeOf(element).first_attribute());
}

NUVXmlDocumentWalk::Attribute NUVXmlDocumentWalk::NextAttribute(const Attribute& attribute) {
  if (!attribute.position_) return Attribute();
  const pugi::xml_attribute current(static_cast<pugi::xml_attribute_struct*>(attribute.position_));
  return MakeAttribute(current.next_attribute());
}

// With nothing loaded the root is empty, so is its parent, and records ends up empty.
void NUVXmlDocumentWalk::GetHeaderRecords(const NUVXmlDocReader& document,
                                          std::vector<HeaderRecord>& records) {
  records.clear();
  const pugi::xml_node root = NodeOf(document.GetRootElement());
  for (pugi::xml_node node = root.parent().first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_pi) records.push_back(HeaderRecord{node.name(), node.value()});
  }
}

bool NUVXmlDocumentWalk::GetHeaderFields(const NUVXmlDocReader& document, const char* name,
                                         NUVXmlHeaderText::Fields& fields) {
  if (!name) return false;
  // The records stand before the root element, as children of the document itself.
  const pugi::xml_node root = NodeOf(document.GetRootElement());
  for (pugi::xml_node node = root.parent().first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_pi || std::strcmp(node.name(), name) != 0) continue;
    // Decoding into a local keeps the caller's fields unchanged unless a record decodes. One that
    // does not is passed over, and a later record of the same name may still serve.
    NUVXmlHeaderText::Fields decoded;
    if (!NUVXmlHeaderText::Decode(node.value(), decoded)) continue;
    fields = std::move(decoded);
    return true;
  }
  return false;
}

// The view points into the document's own memory, so it must not outlive the loaded document.
std::string_view NUVXmlDocumentWalk::GetName(const MOLIDOMElement_var& element) {
  return NodeOf(element).name();
}

MOLIDOMElement_var NUVXmlDocumentWalk::GetChild(const MOLIDOMElement_var& element,
                                                const char* name) {
  if (!name) return MOLIDOMElement_var();
  return MOLIDOMElement_var(NodeOf(element).child(name).internal_object());
}

bool NUVXmlDocumentWalk::HasChildNodes(const MOLIDOMElement_var& element) {
  return static_cast<bool>(NodeOf(element).first_child());
}

// Gives the first text or CDATA child alone: for an element holding "a", a child element and "c",
// the result is "a".
std::string_view NUVXmlDocumentWalk::GetText(const MOLIDOMElement_var& element) {
  return NodeOf(element).child_value();
}

// Tells a missing attribute, which gives false and leaves value as it was, from one whose value is
// empty; GetAttributeText returns an empty view for both.
bool NUVXmlDocumentWalk::GetAttribute(const MOLIDOMElement_var& element, const char* name,
                                      std::string_view& value) {
  if (!name) return false;
  const pugi::xml_attribute attribute = NodeOf(element).attribute(name);
  if (!attribute) return false;
  value = attribute.value();
  return true;
}

std::string_view NUVXmlDocumentWalk::GetAttributeText(const MOLIDOMElement_var& element,
                                                      const char* name) {
  std::string_view value;
  GetAttribute(element, name, value);
  return value;
}

// The fallback stands for a missing attribute, not for bad text: a value such as "abc" gives 0.
int NUVXmlDocumentWalk::GetIntAttribute(const MOLIDOMElement_var& element, const char* name,
                                        int fallback) {
  if (!name) return fallback;
  return NodeOf(element).attribute(name).as_int(fallback);
}

double NUVXmlDocumentWalk::GetDoubleAttribute(const MOLIDOMElement_var& element, const char* name,
                                              double fallback) {
  if (!name) return fallback;
  return NodeOf(element).attribute(name).as_double(fallback);
}

// The starting element is not visited; its child elements have depth 1. When visit returns false
// the node's subtree is skipped, which does not count as truncation. With maxDepth 1 the children
// are visited, and the result is true if a child that visit wanted to enter has children of its
// own.
bool NUVXmlDocumentWalk::Walk(const MOLIDOMElement_var& element, std::size_t maxDepth,
                              const Visit& visit) {
  bool truncated = false;
  std::vector<std::pair<pugi::xml_node, std::size_t>> stack;
  // Children go on the stack last first, so that they come off in document order.
  const auto pushChildren = [&](const pugi::xml_node& parent, std::size_t depth) {
    if (depth >= maxDepth) {
      if (parent.first_child()) truncated = true;
      return;
    }
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.emplace_back(child, depth + 1);
    }
  };
  pushChildren(NodeOf(element), 0);
  while (!stack.empty()) {
    // Copied out before pop_back, which destroys the entry; pushChildren may also reallocate the
    // stack.
    const auto [node, depth] = stack.back();
    stack.pop_back();
    if (visit(MOLIDOMElement_var(node.internal_object()), depth)) pushChildren(node, depth);
  }
  return truncated;
}
