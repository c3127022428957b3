/*
 * Compares a loaded document with a table of expected element names and count attributes, adding
 * one finding for each difference. The main element is looked for first, and without it the check
 * ends there. Otherwise the root has its counts compared, then a single walk in document order
 * does the same for the elements below. A stack of levels follows the walk and supplies the
 * numbered path that names each place. An element with an unknown name is reported and nothing
 * beneath it is looked at.
 */
#include "tools/StructureCheck.h"

#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

using Walk = NUVXmlDocumentWalk;

// Deeper levels are not checked: a check must not be a way to exhaust memory.
constexpr std::size_t kMaxDepth = 4096;

// The path of an element with its position among the siblings of its name.
struct Level {
  // Full path of this element; a child's path is built by appending to it.
  std::string path;
  // Children met so far, by name. The keys are views that own no text, so the document must stay
  // loaded during the walk.
  std::unordered_map<std::string_view, std::size_t> seen;
};

// The count attribute's value; false when it is absent or not a whole number.
bool CountOf(const MOLIDOMElement_var& element, const char* name, long long& count) {
  std::string_view text;
  if (!Walk::GetAttribute(element, name, text)) return false;
  // The number must fill the whole text: "12" passes, while "12 ", "+12", an empty text and a
  // value too large for long long fail. "-1" passes and is left for the caller to judge.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size();
}

std::size_t ChildElements(const MOLIDOMElement_var& element) {
  std::size_t count = 0;
  // Returning false keeps the walk from descending but lets it go on to the next sibling, so the
  // count covers direct children alone.
  Walk::Walk(element, 1, [&count](const MOLIDOMElement_var&, std::size_t) {
    ++count;
    return false;
  });
  return count;
}

}  // namespace

void CheckStructure(const NUVXmlDocReader& document, const DocumentStructure& structure,
                    ToolWarnings& findings) {
  const MOLIDOMElement_var root = document.GetRootElement();
  const std::string rootPath = "/" + std::string(Walk::GetName(root));
  // A structure that lists no main element passes this test from the start.
  bool hasMain = structure.mains.empty();
  std::string mains;
  for (const char* main : structure.mains) {
    hasMain = hasMain || Walk::GetName(root) == main || !Walk::GetChild(root, main).IsNull();
    mains += std::string(mains.empty() ? "\"" : " or \"") + main + "\"";
  }
  if (!hasMain) {
    findings.Add(rootPath + ": no main element " + mains, VORN_NO_DATA);
    return;
  }
  std::unordered_set<std::string_view> known(structure.names.begin(), structure.names.end());
  known.insert(structure.mains.begin(), structure.mains.end());
  std::unordered_map<std::string_view, const char*> lists;
  // If an element is listed twice, emplace keeps the first count attribute for the test against
  // its children.
  for (const auto& list : structure.lists) lists.emplace(list.element, list.count);

  // A list's own count against its children, and a count on an element that holds
  // the list against the list's.
  const auto checkCounts = [&](const MOLIDOMElement_var& element, std::string_view name,
                               const std::string& path) {
    const auto list = lists.find(name);
    if (list != lists.end()) {
      long long count = 0;
      const std::size_t children = ChildElements(element);
      if (!CountOf(element, list->second, count)) {
        findings.Add(path + ": \"" + list->second + "\" is missing or not a whole number",
                     VORN_NO_DATA);
      } else if (count < 0 || static_cast<unsigned long long>(count) != children) {
        findings.Add(path + ": \"" + list->second + "\" is " + std::to_string(count) +
                         " but the list holds " + std::to_string(children) +
                         (children == 1 ? " element" : " elements"),
                     VORN_NO_DATA);
      }
    }
    for (const auto& held : structure.lists) {
      long long count = 0, listed = 0;
      // A list's own count is about its own children, whatever its items hold.
      if (list != lists.end() && std::string_view(list->second) == held.count) continue;
      // Here an absent or malformed count is no finding: a holder need not repeat the count of its
      // list.
      if (!CountOf(element, held.count, count)) continue;
      const MOLIDOMElement_var child = Walk::GetChild(element, held.element);
      if (child.IsNull() || !CountOf(child, held.count, listed) || listed == count) continue;
      findings.Add(path + ": \"" + held.count + "\" is " + std::to_string(count) + " but its \"" +
                       held.element + "\" says " + std::to_string(listed),
                   VORN_NO_DATA);
    }
  };

  // The walk begins with the root's children, so the root is compared separately.
  checkCounts(root, Walk::GetName(root), rootPath);
  std::vector<Level> levels{{rootPath, {}}};
  Walk::Walk(root, kMaxDepth, [&](const MOLIDOMElement_var& element, std::size_t depth) {
    // Drops the levels of subtrees already left, so that the last one is the parent. The root is
    // level 0 and its children have depth 1: going from an element at depth 3 to one at depth 2
    // leaves two levels, the root and the parent.
    levels.resize(depth);
    const std::string_view name = Walk::GetName(element);
    // Positions start at 1 and are counted for each name apart, so children A, B, A become A[1],
    // B[1], A[2]. Unknown elements are numbered too.
    const std::size_t position = ++levels.back().seen[name];
    std::string path =
        levels.back().path + "/" + std::string(name) + "[" + std::to_string(position) + "]";
    if (known.count(name) == 0) {
      findings.Add(path + ": an element the document's vocabulary does not know", VORN_NO_DATA);
      return false;
    }
    checkCounts(element, name, path);
    levels.push_back({std::move(path), {}});
    return true;
  });
}
