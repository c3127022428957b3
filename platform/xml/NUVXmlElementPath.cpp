#include <pugixml.hpp>
#include <utility>

#include <kvoxml/platform/xml/NUVXmlElementPath.h>

namespace {

// The position of element among the children of its parent that share its name,
// walking forward from what memo remembers of this level when it can.
std::size_t PositionOf(const pugi::xml_node& element, NUVXmlElementPath::Memo::Level* memo) {
  const pugi::xml_node parent = element.parent();
  pugi::xml_node from = parent.child(element.name());
  std::size_t position = 1;
  if (memo && memo->parent == parent.internal_object() && memo->child) {
    // A later sibling is found by walking on; an earlier one from the start again.
    pugi::xml_node known(static_cast<pugi::xml_node_struct*>(const_cast<void*>(memo->child)));
    if (known == element) return memo->position;
    std::size_t steps = memo->position;
    for (pugi::xml_node node = known.next_sibling(element.name()); node;
         node = node.next_sibling(element.name())) {
      ++steps;
      if (node == element) {
        from = node;
        position = steps;
        break;
      }
    }
  }
  for (pugi::xml_node node = from; node && node != element;
       node = node.next_sibling(element.name())) {
    ++position;
  }
  if (memo) *memo = {parent.internal_object(), element.internal_object(), position};
  return position;
}

}  // namespace

std::string NUVXmlElementPath::Of(const MOLIDOMElement_var& element, Memo* memo) {
  std::vector<pugi::xml_node> steps;
  for (pugi::xml_node node(element.GetNode()); node && node.type() == pugi::node_element;
       node = node.parent()) {
    steps.push_back(node);
  }
  if (memo && memo->levels.size() < steps.size()) memo->levels.resize(steps.size());
  std::string path;
  std::size_t level = 0;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step, ++level) {
    path += '/';
    path += step->name();
    if (level < 2) continue;
    const std::size_t position = PositionOf(*step, memo ? &memo->levels[level] : nullptr);
    path += '[';
    path += std::to_string(position);
    path += ']';
  }
  return path;
}

std::size_t NUVXmlElementPath::OffsetOf(const MOLIDOMElement_var& element) {
  const pugi::xml_node node(element.GetNode());
  if (!node) return static_cast<std::size_t>(-1);
  const std::ptrdiff_t offset = node.offset_debug();
  // The offset is that of the name, just after "<".
  if (offset <= 0) return static_cast<std::size_t>(-1);
  return static_cast<std::size_t>(offset - 1);
}
