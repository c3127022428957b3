#include "tools/DocumentSummary.h"

#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

using M = VORNKvoMappingStrings;

namespace {

// Deeper levels are not counted: a summary must not be a way to exhaust memory.
constexpr std::size_t kMaxSummaryDepth = 4096;

// Counts by name in the order the names first appear. A hash map finds the slot, so
// that a document with many different names is still counted in one pass. The names
// handed to Add must outlive the counts (they are the loaded document's own texts).
class NameCounts {
 public:
  void Add(std::string_view name) {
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

using Walk = NUVXmlDocumentWalk;

// The elements below main (main itself not included), depth first in document
// order; visit returns false to leave an element's children out. True when some
// were too deep to be counted.
template <typename Visit>
bool WalkElements(const MOLIDOMElement_var& main, Visit visit) {
  return Walk::Walk(
      main, kMaxSummaryDepth,
      [&visit](const MOLIDOMElement_var& element, std::size_t) { return visit(element); });
}

// The identifier element forms: the part form carries "Description" and one value
// attribute, the instance form carries "Instance" and nests the identifier it
// names in a child of the same name.
const char* IdentifierForm(const MOLIDOMElement_var& element) {
  const auto has = [&element](const char* name) {
    std::string_view value;
    return Walk::GetAttribute(element, name, value);
  };
  if (has(M::Instance)) return M::Instance;
  if (!has(M::Description)) return nullptr;
  for (const char* value : {M::UInt, M::ULongLong, M::String, M::Undefined}) {
    if (has(value)) return value;
  }
  if (has(M::Part) && has(M::Class) && has(M::Identifier)) return "PartClassIdentifier";
  return nullptr;
}

nlohmann::ordered_json SummarizeIdentifiers(const MOLIDOMElement_var& root, bool& truncated) {
  NameCounts byElement, byForm, byDescription;
  truncated |= WalkElements(root, [&](const MOLIDOMElement_var& element) {
    const char* form = IdentifierForm(element);
    if (!form) return true;
    byElement.Add(Walk::GetName(element));
    byForm.Add(form);
    std::string_view description;
    if (Walk::GetAttribute(element, M::Description, description)) byDescription.Add(description);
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
  const MOLIDOMElement_var root = document.GetRootElement();
  summary["root"] = Walk::GetName(root);
  nlohmann::ordered_json mains = nlohmann::ordered_json::array();
  bool truncated = false;
  NUVXmlChildIterator children(root, "");
  while (children.Next()) {
    const MOLIDOMElement_var& main = children.Current();
    NameCounts counts;
    truncated |= WalkElements(main, [&counts](const MOLIDOMElement_var& element) {
      counts.Add(Walk::GetName(element));
      return true;
    });
    mains.push_back({{"name", Walk::GetName(main)}, {"elements", counts.ToJson()}});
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
