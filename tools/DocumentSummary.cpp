#include "tools/DocumentSummary.h"

#include <sstream>
#include <vector>

#include "platform/xml/NUVXmlChildIterator.h"

namespace {

// Deeper levels are not counted: a summary must not be a way to exhaust memory.
constexpr std::size_t kMaxSummaryDepth = 4096;

nlohmann::ordered_json CountElements(const MOLIDOMElement_var& main, bool& truncated) {
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  std::vector<NUVXmlChildIterator> stack;
  stack.emplace_back(main, "");
  while (!stack.empty()) {
    if (!stack.back().Next()) {
      stack.pop_back();
      continue;
    }
    const MOLIDOMElement_var child = stack.back().Current();
    auto& count = counts[child.GetName()];
    count = count.is_null() ? 1 : count.get<int>() + 1;
    if (stack.size() < kMaxSummaryDepth) {
      stack.emplace_back(child, "");
    } else {
      truncated = true;
    }
  }
  return counts;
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
  summary["root"] = root.GetName();
  nlohmann::ordered_json mains = nlohmann::ordered_json::array();
  NUVXmlChildIterator children(root, "");
  bool truncated = false;
  while (children.Next()) {
    mains.push_back({{"name", children.Current().GetName()},
                     {"elements", CountElements(children.Current(), truncated)}});
  }
  summary["mainElements"] = mains;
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
    out << key << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << '\n';
  }
  for (const auto& main : summary["mainElements"]) {
    out << main["name"].get<std::string>() << ":\n";
    for (const auto& [name, count] : main["elements"].items()) {
      out << "  " << name << ": " << count.get<int>() << '\n';
    }
  }
  if (summary.value("truncated", false)) out << "(elements nested very deep were not counted)\n";
  return out.str();
}
