#include "tools/DocumentSummary.h"

#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Deeper levels are not counted: a summary must not be a way to exhaust memory.
constexpr std::size_t kMaxSummaryDepth = 4096;

// Counts by name in the order the names first appear. A hash map finds the slot, so
// that a document with many different names is still counted in one pass. The names
// handed to Add must outlive the counts (they are the loaded document's own texts).
class NameCounts {
 public:
  void Add(const char* name) {
    const auto [slot, added] = index_.try_emplace(name, counts_.size());
    if (added) counts_.emplace_back(name, 0);
    ++counts_[slot->second].second;
  }
  long long Total() const {
    long long total = 0;
    for (const auto& entry : counts_) total += entry.second;
    return total;
  }
  // The names are distinct already: append them to the object directly, since its
  // own insertion looks each name up in a linear search.
  nlohmann::ordered_json ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto& object = json.get_ref<nlohmann::ordered_json::object_t&>();
    object.reserve(counts_.size());
    for (const auto& [name, count] : counts_) object.emplace_back(name, count);
    return json;
  }

 private:
  std::unordered_map<std::string_view, std::size_t> index_;
  std::vector<std::pair<std::string, long long>> counts_;
};

struct Walk {
  pugi::xml_node node;
  std::size_t depth;
};

// The elements below main (main itself not included), depth first in document
// order; visit returns false to leave an element's children out.
template <typename Visit>
bool WalkElements(const pugi::xml_node& main, Visit visit) {
  bool truncated = false;
  std::vector<Walk> stack;
  auto pushChildren = [&stack, &truncated](const pugi::xml_node& parent, std::size_t depth) {
    if (depth >= kMaxSummaryDepth) {
      if (parent.first_child()) truncated = true;
      return;
    }
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.push_back({child, depth + 1});
    }
  };
  pushChildren(main, 0);
  while (!stack.empty()) {
    const Walk item = stack.back();
    stack.pop_back();
    if (visit(item.node)) pushChildren(item.node, item.depth);
  }
  return truncated;
}

// The identifier element forms: the part form carries "Description" and one value
// attribute, the instance form carries "Instance" and nests the identifier it
// names in a child of the same name.
const char* IdentifierForm(const pugi::xml_node& element) {
  if (element.attribute("Instance")) return "Instance";
  if (!element.attribute("Description")) return nullptr;
  for (const char* value : {"UInt", "ULongLong", "String", "Undefined"}) {
    if (element.attribute(value)) return value;
  }
  if (element.attribute("Part") && element.attribute("Class") && element.attribute("Identifier")) {
    return "PartClassIdentifier";
  }
  return nullptr;
}

nlohmann::ordered_json SummarizeIdentifiers(const pugi::xml_node& root, bool& truncated) {
  NameCounts byElement, byForm, byDescription;
  truncated |= WalkElements(root, [&](const pugi::xml_node& element) {
    const char* form = IdentifierForm(element);
    if (!form) return true;
    byElement.Add(element.name());
    byForm.Add(form);
    if (const pugi::xml_attribute description = element.attribute("Description")) {
      byDescription.Add(description.value());
    }
    // What an identifier element holds is the identifier itself, not another one.
    return false;
  });
  nlohmann::ordered_json identifiers;
  identifiers["total"] = byElement.Total();
  identifiers["byElement"] = byElement.ToJson();
  identifiers["byForm"] = byForm.ToJson();
  identifiers["byDescription"] = byDescription.ToJson();
  return identifiers;
}

void AppendValue(std::ostringstream& out, const std::string& key,
                 const nlohmann::ordered_json& value, int indent);

void AppendScalar(std::ostringstream& out, const nlohmann::ordered_json& value) {
  if (value.is_string()) {
    out << value.get_ref<const std::string&>();
  } else {
    out << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
}

bool IsScalarArray(const nlohmann::ordered_json& value) {
  if (!value.is_array()) return false;
  for (const auto& item : value) {
    if (item.is_structured()) return false;
  }
  return true;
}

// One figure as indented "key: value" lines: objects nest one level deeper, lists
// of plain values stand on one line.
void AppendValue(std::ostringstream& out, const std::string& key,
                 const nlohmann::ordered_json& value, int indent) {
  out << std::string(indent, ' ') << key << ':';
  if (value.is_object()) {
    if (value.empty()) out << " none";
    out << '\n';
    for (const auto& [name, item] : value.items()) AppendValue(out, name, item, indent + 2);
  } else if (IsScalarArray(value)) {
    const char* separator = " ";
    for (const auto& item : value) {
      out << separator;
      AppendScalar(out, item);
      separator = ", ";
    }
    out << '\n';
  } else if (value.is_array()) {
    out << '\n';
    std::size_t index = 0;
    for (const auto& item : value) AppendValue(out, std::to_string(index++), item, indent + 2);
  } else {
    out << ' ';
    AppendScalar(out, value);
    out << '\n';
  }
}

}  // namespace

nlohmann::ordered_json SummarizeDocument(const NUVXmlDocReader& document) {
  nlohmann::ordered_json summary;
  NUVXmlDocumentInfo info;
  if (document.GetDocumentInfo(info)) {
    summary["header"] = {{"documentName", info.GetDocumentName().GetText()},
                         {"versionKey", info.GetVersionKey().GetText()},
                         {"version", info.GetVersionText().GetText()},
                         {"versionId", info.GetVersionID()}};
  }
  const pugi::xml_node root(document.GetRootElement().GetNode());
  summary["root"] = root.name();
  nlohmann::ordered_json mains = nlohmann::ordered_json::array();
  bool truncated = false;
  for (const pugi::xml_node main : root.children()) {
    if (main.type() != pugi::node_element) continue;
    NameCounts counts;
    truncated |= WalkElements(main, [&counts](const pugi::xml_node& element) {
      counts.Add(element.name());
      return true;
    });
    mains.push_back({{"name", main.name()}, {"elements", counts.ToJson()}});
  }
  summary["mainElements"] = mains;
  summary["identifiers"] = SummarizeIdentifiers(root, truncated);
  if (truncated) summary["truncated"] = true;
  return summary;
}

std::string SummaryText(const nlohmann::ordered_json& summary) {
  std::ostringstream out;
  if (summary.contains("file")) out << "file: " << summary["file"].get<std::string>() << '\n';
  if (summary.contains("kind")) out << "kind: " << summary["kind"].get<std::string>() << '\n';
  if (summary.contains("header")) {
    const auto& h = summary["header"];
    out << "header: " << h["documentName"].get<std::string>() << ", "
        << h["versionKey"].get<std::string>() << " " << h["version"].get<std::string>()
        << ", version id " << h["versionId"].get<unsigned>() << '\n';
  }
  out << "root: " << summary["root"].get<std::string>() << '\n';
  for (const auto& [key, value] : summary.items()) {
    if (key == "file" || key == "kind" || key == "header" || key == "root" ||
        key == "mainElements" || key == "truncated") {
      continue;
    }
    AppendValue(out, key, value, 0);
  }
  for (const auto& main : summary["mainElements"]) {
    AppendValue(out, "elements of " + main["name"].get<std::string>(), main["elements"], 0);
  }
  if (summary.value("truncated", false)) out << "(elements nested very deep were not counted)\n";
  return out.str();
}

std::string SummaryJson(const nlohmann::ordered_json& summary) {
  // Element names and texts come from the file as they are; bytes that are not
  // UTF-8 are replaced rather than failing the whole summary.
  return summary.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}
