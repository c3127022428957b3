#include "tools/MiscSummary.h"

#include <string>
#include <unordered_map>

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

void SummarizeMiscData(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) {
  NUVXmlChildIterator mains(document.GetRootElement(), "MiscData");
  if (!mains.Next()) return;
  nlohmann::ordered_json sections = nlohmann::ordered_json::object();
  // A section named twice keeps its first place and the last count. The index finds
  // the place, since the object's own lookup by name is a linear search.
  auto& entries = sections.get_ref<nlohmann::ordered_json::object_t&>();
  std::unordered_map<std::string, std::size_t> places;
  NUVXmlChildIterator section(mains.Current(), "");
  while (section.Next()) {
    const int count = NUVXmlChildIterator(section.Current(), "").GetAllChildrenCount();
    const auto [place, added] = places.try_emplace(section.Current().GetName(), entries.size());
    if (added) {
      entries.emplace_back(place->first, count);
    } else {
      (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second = count;
    }
  }
  summary["miscSections"] = sections;
}
