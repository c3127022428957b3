#include <cstring>
#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVXmlItemReader.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

NUVXmlItemReader::NUVXmlItemReader(const MOLIDOMElement_var& list, const char* itemName,
                                   const char* const* names, int nameCount, Direction direction)
    : list_(list),
      itemName_(itemName ? itemName : ""),
      names_(names),
      nameCount_(names ? (nameCount < 0 ? 0 : (nameCount > kMaxNames ? kMaxNames : nameCount)) : 0),
      backward_(direction == Direction::kFromLast) {}

namespace {

// The sibling of node named name after it, or before it when backward; any
// sibling for an empty name.
pugi::xml_node Step(const pugi::xml_node& node, const char* name, bool backward) {
  if (backward) return *name ? node.previous_sibling(name) : node.previous_sibling();
  return *name ? node.next_sibling(name) : node.next_sibling();
}

}  // namespace

bool NUVXmlItemReader::Next() {
  if (list_.IsNull()) return false;
  pugi::xml_node node;
  if (!started_) {
    started_ = true;
    const pugi::xml_node list(list_.GetNode());
    node = backward_ ? list.last_child() : list.first_child();
    if (node && *itemName_ && std::strcmp(node.name(), itemName_) != 0) {
      node = Step(node, itemName_, backward_);
    }
  } else if (!current_.IsNull()) {
    node = Step(pugi::xml_node(current_.GetNode()), itemName_, backward_);
  }
  // The library's search by name also finds instructions of that name.
  while (node && node.type() != pugi::node_element) node = Step(node, itemName_, backward_);
  current_ = MOLIDOMElement_var(node.internal_object());
  gathered_ = false;
  if (current_.IsNull()) return false;
  ++items_;
  return true;
}

// Attributes written in the order asked are taken by the XML library's search
// from a hint, one comparison each. Its result is the first of the name only when
// found at the hint itself (every attribute before it was asked for under another
// name); otherwise one walk over all attributes takes the first of each name.
void NUVXmlItemReader::Gather() const {
  gathered_ = true;
  for (int k = 0; k < nameCount_; ++k) values_[k] = nullptr;
  if (current_.IsNull()) return;
  const pugi::xml_node item(current_.GetNode());
  pugi::xml_attribute hint = item.first_attribute();
  int k = 0;
  for (; k < nameCount_ && hint; ++k) {
    const pugi::xml_attribute expected = hint;
    const pugi::xml_attribute found = item.attribute(names_[k], hint);
    if (found != expected) break;
    values_[k] = found.value();
  }
  if (k == nameCount_ || !item.first_attribute()) return;
  std::string_view texts[kMaxNames];
  NUVXmlRestoratorA::GetNodeAttributeTexts(current_, names_, nameCount_, texts);
  for (k = 0; k < nameCount_; ++k) values_[k] = texts[k].data();
}

bool NUVXmlItemReader::GetText(int k, std::string_view& text) const {
  if (k < 0 || k >= nameCount_ || current_.IsNull()) return false;
  if (!gathered_) Gather();
  if (!values_[k]) return false;
  text = values_[k];
  return true;
}

long long NUVXmlItemReader::GetMostItems() const {
  if (list_.IsNull()) return 0;
  const pugi::xml_node list(list_.GetNode());
  const pugi::xml_node last = list.last_child();
  if (!last) return 0;
  const std::ptrdiff_t from = list.offset_debug();
  const std::ptrdiff_t to = last.offset_debug();
  if (from < 0 || to < from) return -1;
  // Items start at least "<name/>" apart, all after the list's own name.
  const std::size_t length = std::strlen(itemName_);
  const long long apart = static_cast<long long>(length > 0 ? length : 1) + 3;
  return static_cast<long long>(to - from) / apart + 1;
}
