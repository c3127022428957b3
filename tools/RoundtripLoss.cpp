#include "tools/RoundtripLoss.h"

#include <string_view>
#include <unordered_map>

#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

using Walk = NUVXmlDocumentWalk;

// Deeper levels are not compared: a note must not be a way to exhaust memory.
constexpr std::size_t kMaxDepth = 4096;

// Occurrences by element name and by element and attribute name, keyed by the
// loaded document's own texts, with the order in which the keys first appeared.
struct Inventory {
  struct Key {
    std::string_view element, attribute;
    bool operator==(const Key& other) const {
      return element == other.element && attribute == other.attribute;
    }
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      const std::hash<std::string_view> hash;
      return hash(key.element) * 31 + hash(key.attribute);
    }
  };

  void Add(std::string_view element, std::string_view attribute) {
    const auto [slot, added] = counts.try_emplace(Key{element, attribute}, 0);
    if (added) order.push_back(slot->first);
    ++slot->second;
  }
  void AddElement(const MOLIDOMElement_var& element) {
    const std::string_view name = Walk::GetName(element);
    Add(name, std::string_view());
    for (Walk::Attribute attribute = Walk::FirstAttribute(element); attribute;
         attribute = Walk::NextAttribute(attribute)) {
      Add(name, attribute.GetName());
    }
  }
  std::size_t Count(std::string_view element, std::string_view attribute) const {
    const auto found = counts.find(Key{element, attribute});
    return found == counts.end() ? 0 : found->second;
  }

  std::unordered_map<Key, std::size_t, Hash> counts;
  std::vector<Key> order;
};

Inventory Take(const NUVXmlDocReader& document) {
  Inventory inventory;
  const MOLIDOMElement_var root = document.GetRootElement();
  if (root.IsNull()) return inventory;
  inventory.AddElement(root);
  Walk::Walk(root, kMaxDepth, [&](const MOLIDOMElement_var& element, std::size_t) {
    inventory.AddElement(element);
    return true;
  });
  return inventory;
}

}  // namespace

std::vector<RoundtripLossItem> RoundtripLoss(const NUVXmlDocReader& original,
                                             const NUVXmlDocReader& rewrite) {
  const Inventory before = Take(original), after = Take(rewrite);
  std::vector<RoundtripLossItem> items;
  for (const Inventory::Key& key : before.order) {
    if (!key.attribute.empty() && after.Count(key.element, std::string_view()) == 0) continue;
    const std::size_t had = before.Count(key.element, key.attribute);
    const std::size_t has = after.Count(key.element, key.attribute);
    if (has < had) {
      items.push_back({std::string(key.element), std::string(key.attribute), had - has});
    }
  }
  return items;
}

std::string DescribeRoundtripLoss(const std::vector<RoundtripLossItem>& items) {
  std::string text;
  for (const RoundtripLossItem& item : items) {
    if (!text.empty()) text += ", ";
    text += item.element;
    if (!item.attribute.empty()) text += "@" + item.attribute;
    text += " x" + std::to_string(item.missing);
  }
  return text;
}
