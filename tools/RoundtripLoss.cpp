#include "tools/RoundtripLoss.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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

  // The entry of a key, made with copies of its names when new: the texts looked
  // up need not outlive the call.
  std::pair<const Key, std::size_t>& Slot(std::string_view element, std::string_view attribute) {
    auto found = counts.find(Key{element, attribute});
    if (found == counts.end()) {
      const Key key{Intern(element), Intern(attribute)};
      found = counts.emplace(key, 0).first;
      order.push_back(key);
    }
    return *found;
  }
  std::size_t& Add(std::string_view element, std::string_view attribute) {
    std::size_t& count = Slot(element, attribute).second;
    ++count;
    return count;
  }
  // Long lists repeat a few element names with the same attributes in the same
  // order: their counters are found again by comparing names (a writer passes
  // the same texts again, a loaded document copies of them), not by hashing.
  // The map's entries stay where they are, so the pointers into it hold. The
  // attributes that follow an element count as its own, by their place.
  void AddElement(const char* name) {
    Recent* recent = nullptr;
    for (Recent& candidate : recent_) {
      if (candidate.count && (candidate.name == name || std::strcmp(candidate.name, name) == 0)) {
        recent = &candidate;
        break;
      }
    }
    if (recent) {
      ++*recent->count;
    } else {
      recent = &recent_[next_];
      next_ = (next_ + 1) % kRecent;
      auto& slot = Slot(name, std::string_view());
      ++slot.second;
      recent->name = slot.first.element.data();
      recent->count = &slot.second;
      recent->attributes.clear();
    }
    current_ = recent;
    at_ = 0;
  }
  void AddAttribute(const char* attributeName) {
    Recent* const recent = current_;
    const std::size_t at = at_++;
    if (at < recent->attributes.size() &&
        (recent->attributes[at].first == attributeName ||
         std::strcmp(recent->attributes[at].first, attributeName) == 0)) {
      ++*recent->attributes[at].second;
      return;
    }
    auto& slot = Slot(recent->name, attributeName);
    ++slot.second;
    const char* const name = slot.first.attribute.data();
    if (at < recent->attributes.size()) {
      recent->attributes[at] = {name, &slot.second};
    } else {
      recent->attributes.emplace_back(name, &slot.second);
    }
  }
  void AddElement(const MOLIDOMElement_var& element, const char* name) {
    AddElement(name);
    for (Walk::Attribute attribute = Walk::FirstAttribute(element); attribute;
         attribute = Walk::NextAttribute(attribute)) {
      AddAttribute(attribute.GetName());
    }
  }
  std::size_t Count(std::string_view element, std::string_view attribute) const {
    const auto found = counts.find(Key{element, attribute});
    return found == counts.end() ? 0 : found->second;
  }
  // Adds the counts of other, whose names come after all of this one's.
  void Merge(const Inventory& other) {
    for (const Key& key : other.order) {
      Slot(key.element, key.attribute).second += other.Count(key.element, key.attribute);
    }
  }

  std::unordered_map<Key, std::size_t, Hash> counts;
  std::vector<Key> order;

 private:
  // Names are kept once each, null-terminated, where they stay.
  std::string_view Intern(std::string_view text) { return *names_.emplace(text).first; }

  std::unordered_set<std::string> names_;
  struct Recent {
    const char* name = "";
    std::size_t* count = nullptr;
    std::vector<std::pair<const char*, std::size_t*>> attributes;
  };
  static constexpr std::size_t kRecent = 4;
  Recent recent_[kRecent];
  std::size_t next_ = 0;
  Recent* current_ = nullptr;
  std::size_t at_ = 0;
};

void TakeParts(Inventory& inventory, const NUVXmlLongLists& lists,
               const NUVXmlLongLists::List& list, std::size_t depth);

// The elements below parent, at depth, depth first in document order, as
// NUVXmlDocumentWalk::Walk visits, holding only the node reached on each level. A
// list the document keeps out of its nodes is taken from its parts.
void TakeBelow(Inventory& inventory, const MOLIDOMElement_var& parent, std::size_t depth,
               const NUVXmlLongLists* lists) {
  if (depth >= kMaxDepth) return;
  std::vector<Walk::ChildNode> path{Walk::FirstChildNode(parent)};
  while (!path.empty()) {
    Walk::ChildNode& node = path.back();
    if (!node) {
      path.pop_back();
      if (!path.empty()) path.back() = Walk::NextChildNode(path.back());
      continue;
    }
    if (node.GetKind() == Walk::NodeKind::kElement) {
      const MOLIDOMElement_var element = node.GetElement();
      inventory.AddElement(element, node.GetName());
      const std::size_t at = depth + path.size();
      if (const NUVXmlLongLists::List* list = lists ? lists->Find(element) : nullptr) {
        TakeParts(inventory, *lists, *list, at);
      } else if (at < kMaxDepth) {
        path.push_back(Walk::FirstChildNode(element));
        continue;
      }
    }
    node = Walk::NextChildNode(node);
  }
}

// The items of a list kept out of the document, its parts taken on the reader's
// threads and added in their order.
void TakeParts(Inventory& inventory, const NUVXmlLongLists& lists,
               const NUVXmlLongLists::List& list, std::size_t depth) {
  std::vector<Inventory> parts(NUVXmlLongLists::GetPartCount(list));
  lists.ForEachPart(list, lists.GetThreads(),
                    [&](std::size_t part, const MOLIDOMElement_var& items) {
                      TakeBelow(parts[part], items, depth, nullptr);
                      return true;
                    });
  for (const Inventory& part : parts) inventory.Merge(part);
}

Inventory Take(const NUVXmlDocReader& document) {
  Inventory inventory;
  const MOLIDOMElement_var root = document.GetRootElement();
  if (root.IsNull()) return inventory;
  inventory.AddElement(root, root.GetName());
  TakeBelow(inventory, root, 0, document.GetLongLists());
  return inventory;
}

RoundtripCensus Census(const Inventory& inventory) {
  RoundtripCensus census;
  census.entries.reserve(inventory.order.size());
  for (const Inventory::Key& key : inventory.order) {
    census.entries.push_back({std::string(key.element), std::string(key.attribute),
                              inventory.Count(key.element, key.attribute)});
  }
  return census;
}

}  // namespace

RoundtripCensus RoundtripCensus::Of(const NUVXmlDocReader& document) {
  return Census(Take(document));
}

RoundtripCensus RoundtripCensus::Of(const NUVXmlDocWriter& document) {
  Inventory inventory;
  document.ForEachName([&inventory](int depth, const char* element, const char* attribute) {
    if (std::size_t(depth) > kMaxDepth) return;
    if (attribute) {
      inventory.AddAttribute(attribute);
    } else {
      inventory.AddElement(element);
    }
  });
  return Census(inventory);
}

std::vector<RoundtripLossItem> RoundtripLoss(const RoundtripCensus& original,
                                             const RoundtripCensus& rewrite) {
  // Keyed by the census's own texts, which outlive the lookups.
  Inventory after;
  for (const RoundtripCensus::Entry& entry : rewrite.entries) {
    after.counts[Inventory::Key{entry.element, entry.attribute}] = entry.count;
  }
  std::vector<RoundtripLossItem> items;
  for (const RoundtripCensus::Entry& entry : original.entries) {
    if (!entry.attribute.empty() && after.Count(entry.element, std::string_view()) == 0) continue;
    const std::size_t has = after.Count(entry.element, entry.attribute);
    if (has < entry.count) items.push_back({entry.element, entry.attribute, entry.count - has});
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
