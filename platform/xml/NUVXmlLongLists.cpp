#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include <kvoxml/platform/xml/NUVXmlJobs.h>
#include <kvoxml/platform/xml/NUVXmlLongLists.h>

struct NUVXmlLongLists::List {
  const char* name = "";
  // Where its start tag's "<" lies, and its items' text between the tags.
  std::size_t tag = 0, from = 0, to = 0;
  // Where each part starts; the last one ends at to.
  std::vector<std::size_t> parts;
  pugi::xml_node_struct* element = nullptr;
};

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const unsigned char* Search(const unsigned char* text, std::size_t from, std::size_t to,
                            const std::string& what) {
  if (from >= to) return nullptr;
  return static_cast<const unsigned char*>(
      ::memmem(text + from, to - from, what.data(), what.size()));
}

// True when text at at holds name followed by what ends a tag's name: white space,
// or one of ends.
bool NameAt(const unsigned char* text, std::size_t size, std::size_t at, const char* name,
            std::size_t length, const char* ends) {
  if (at + length >= size || std::memcmp(text + at, name, length) != 0) return false;
  const unsigned char c = text[at + length];
  return IsSpace(c) || (c != 0 && std::strchr(ends, c));
}

// Of the items that may start a part, found kLeastPartBytes apart, keeps those
// that start parts of the size list's length asks for.
void KeepParts(NUVXmlLongLists::List& list) {
  const std::size_t wanted =
      std::clamp((list.to - list.from) / NUVXmlLongLists::kPartsWanted,
                 NUVXmlLongLists::kLeastPartBytes, NUVXmlLongLists::kPartBytes);
  std::size_t kept = 1;
  for (std::size_t i = 1; i < list.parts.size(); ++i) {
    if (list.parts[i] - list.parts[kept - 1] >= wanted) list.parts[kept++] = list.parts[i];
  }
  list.parts.resize(kept);
}

}  // namespace

NUVXmlLongLists::~NUVXmlLongLists() = default;

std::unique_ptr<NUVXmlLongLists> NUVXmlLongLists::Cut(const unsigned char* text, std::size_t size,
                                                      const Kind* kinds, int kindCount,
                                                      std::size_t leastBytes,
                                                      unsigned int parseFlags,
                                                      const std::vector<std::size_t>& keep,
                                                      void*& skeleton, std::size_t& skeletonSize) {
  std::unique_ptr<NUVXmlLongLists> lists(new NUVXmlLongLists());
  lists->text_ = text;
  lists->parseFlags_ = parseFlags;
  std::vector<std::size_t> lengths, itemLengths;
  for (int k = 0; k < kindCount; ++k) {
    lengths.push_back(std::strlen(kinds[k].list));
    itemLengths.push_back(std::strlen(kinds[k].item));
  }
  // One pass over the markup: outside a list, a start tag of a kind's name opens
  // one (unless it is one to keep); inside, the list's end tag closes it, an item
  // at least kLeastPartBytes past the last one noted is noted as where a part may
  // start (KeepParts picks the parts' starts among them once the list is closed),
  // and the start tag of any kind's list leaves the outer one uncut.
  std::unique_ptr<List> open;
  int openKind = -1;
  for (std::size_t at = 0; at < size;) {
    const auto* found = static_cast<const unsigned char*>(std::memchr(text + at, '<', size - at));
    if (!found) break;
    const std::size_t tag = static_cast<std::size_t>(found - text);
    at = tag + 1;
    if (open) {
      const std::size_t length = lengths[static_cast<std::size_t>(openKind)];
      if (tag + 1 < size && text[tag + 1] == '/' &&
          NameAt(text, size, tag + 2, open->name, length, ">")) {
        std::size_t after = tag + 2 + length;
        while (after < size && IsSpace(text[after])) ++after;
        if (after >= size || text[after] != '>') return nullptr;
        at = after + 1;
        open->to = tag;
        if (open->to - open->from >= leastBytes) {
          KeepParts(*open);
          lists->lists_.push_back(std::move(open));
        }
        open.reset();
        continue;
      }
      const Kind& kind = kinds[openKind];
      if (tag - open->parts.back() >= kLeastPartBytes &&
          NameAt(text, size, tag + 1, kind.item, itemLengths[static_cast<std::size_t>(openKind)],
                 "/>")) {
        open->parts.push_back(tag);
        continue;
      }
      // A list inside: the outer one is not cut (whatever its name, it is not a
      // list of items), and what it holds is looked at again.
      for (int k = 0; k < kindCount; ++k) {
        if (NameAt(text, size, tag + 1, kinds[k].list, lengths[static_cast<std::size_t>(k)], ">")) {
          at = open->from;
          open.reset();
          break;
        }
      }
      continue;
    }
    for (int k = 0; k < kindCount; ++k) {
      if (!NameAt(text, size, tag + 1, kinds[k].list, lengths[static_cast<std::size_t>(k)], ">") ||
          std::binary_search(keep.begin(), keep.end(), tag)) {
        continue;
      }
      const auto* end = static_cast<const unsigned char*>(std::memchr(found, '>', size - tag));
      if (!end) return nullptr;
      at = static_cast<std::size_t>(end - text) + 1;
      if (end[-1] == '/') break;
      open = std::make_unique<List>();
      openKind = k;
      open->name = kinds[k].list;
      open->tag = tag;
      open->from = at;
      open->parts.push_back(at);
      break;
    }
  }
  if (open) return nullptr;
  if (lists->lists_.empty()) return nullptr;
  // The skeleton: the text around the lists' items, in a buffer the XML library
  // can take over.
  std::size_t kept = size;
  for (const auto& list : lists->lists_) kept -= list->to - list->from;
  auto* out = static_cast<unsigned char*>(pugi::get_memory_allocation_function()(kept ? kept : 1));
  if (!out) return nullptr;
  std::size_t written = 0;
  std::size_t piece = 0;
  for (const auto& list : lists->lists_) {
    lists->skeletonStarts_.push_back(written);
    lists->textStarts_.push_back(piece);
    std::memcpy(out + written, text + piece, list->from - piece);
    written += list->from - piece;
    piece = list->to;
  }
  lists->skeletonStarts_.push_back(written);
  lists->textStarts_.push_back(piece);
  std::memcpy(out + written, text + piece, size - piece);
  skeleton = out;
  skeletonSize = kept;
  return lists;
}

std::size_t NUVXmlLongLists::TextOffset(std::size_t skeletonOffset) const {
  const auto piece =
      std::upper_bound(skeletonStarts_.begin(), skeletonStarts_.end(), skeletonOffset) - 1;
  const std::size_t i = static_cast<std::size_t>(piece - skeletonStarts_.begin());
  return textStarts_[i] + (skeletonOffset - *piece);
}

std::size_t NUVXmlLongLists::SkeletonOffset(std::size_t textOffset) const {
  const auto piece = std::upper_bound(textStarts_.begin(), textStarts_.end(), textOffset) - 1;
  const std::size_t i = static_cast<std::size_t>(piece - textStarts_.begin());
  return skeletonStarts_[i] + (textOffset - *piece);
}

namespace {

// The element of the document under top (top included) whose start tag's "<" is at
// offset in the text it was parsed from, if any: elements come in the order of
// their offsets, so only the path down to it is walked, and a tag that is no
// element (in a comment, a text or an attribute) is found by none.
pugi::xml_node ElementAt(pugi::xml_node top, std::size_t offset) {
  const auto tagOf = [](const pugi::xml_node& node) -> std::ptrdiff_t {
    return node.type() == pugi::node_element ? node.offset_debug() - 1 : -1;
  };
  pugi::xml_node node = top;
  while (node) {
    if (tagOf(node) == static_cast<std::ptrdiff_t>(offset)) return node;
    // Down into the last child element that starts before offset.
    pugi::xml_node inside;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      const std::ptrdiff_t at = tagOf(child);
      if (at < 0) continue;
      if (static_cast<std::size_t>(at) > offset) break;
      inside = child;
    }
    node = inside;
  }
  return pugi::xml_node();
}

}  // namespace

bool NUVXmlLongLists::Tie(const MOLIDOMElement_var& root, const Kind* kinds, int kindCount,
                          std::vector<std::size_t>& untied) {
  for (const auto& list : lists_) {
    const pugi::xml_node node =
        ElementAt(pugi::xml_node(root.GetNode()), SkeletonOffset(list->tag));
    if (!node || node.first_child() || std::strcmp(node.name(), list->name) != 0 ||
        !EndsAtItsItems(*list)) {
      continue;
    }
    for (int k = 0; k < kindCount; ++k) {
      if (std::strcmp(kinds[k].list, node.name()) == 0 &&
          std::strcmp(kinds[k].parent, node.parent().name()) == 0) {
        list->element = node.internal_object();
        byElement_.emplace(list->element, list.get());
        break;
      }
    }
  }
  untied.clear();
  for (const auto& list : lists_) {
    if (!list->element) untied.push_back(list->tag);
  }
  return untied.empty();
}

bool NUVXmlLongLists::EndsAtItsItems(const List& list) const {
  // The first ">" after the name ends the start tag only when no attribute value
  // holds one: then the start tag, closed at once, parses alone as one element.
  std::string tag(reinterpret_cast<const char*>(text_) + list.tag, list.from - list.tag);
  tag += "</";
  tag += list.name;
  tag += '>';
  pugi::xml_document alone;
  if (alone
          .load_buffer(tag.data(), tag.size(), parseFlags_ | pugi::parse_fragment,
                       pugi::encoding_utf8)
          .status != pugi::status_ok) {
    return false;
  }
  const pugi::xml_node element = alone.first_child();
  return element.type() == pugi::node_element && !element.next_sibling() && !element.first_child();
}

const NUVXmlLongLists::List* NUVXmlLongLists::Find(const MOLIDOMElement_var& element) const {
  const auto found = byElement_.find(element.GetNode());
  return found == byElement_.end() ? nullptr : found->second;
}

bool NUVXmlLongLists::ParsePart(const List& list, std::size_t part, const Visit* visit) const {
  const std::size_t from = list.parts[part];
  const std::size_t to = part + 1 < list.parts.size() ? list.parts[part + 1] : list.to;
  // A document type declaration is refused inside an element, but not in a run of
  // content parsed alone.
  static const std::string kDoctype = "<!DOCTYPE";
  if (Search(text_, from, to, kDoctype)) return false;
  pugi::xml_document items;
  const pugi::xml_parse_result parsed = items.load_buffer(
      text_ + from, to - from, parseFlags_ | pugi::parse_fragment, pugi::encoding_utf8);
  if (parsed.status != pugi::status_ok) return false;
  if (!visit) return true;
  try {
    return (*visit)(part, MOLIDOMElement_var(items.internal_object()));
  } catch (...) {
    // Out of memory in a reader: the document is read again in full, which tells it.
    return false;
  }
}

std::size_t NUVXmlLongLists::GetPartCount(const List& list) { return list.parts.size(); }

std::size_t NUVXmlLongLists::GetMostItems(const List& list, const char* item) {
  return (list.to - list.from) / (std::strlen(item) + 3);
}

bool NUVXmlLongLists::ForEachPart(const List& list, int threads, const Visit& visit) const {
  return NUVXmlJobs::Run(list.parts.size(), threads,
                         [&](std::size_t part) { return ParsePart(list, part, &visit); });
}

bool NUVXmlLongLists::CheckAll(int threads) const {
  std::vector<std::pair<const List*, std::size_t>> parts;
  for (const auto& list : lists_) {
    for (std::size_t part = 0; part < list->parts.size(); ++part) {
      parts.emplace_back(list.get(), part);
    }
  }
  return NUVXmlJobs::Run(parts.size(), threads, [&](std::size_t k) {
    return ParsePart(*parts[k].first, parts[k].second, nullptr);
  });
}
