#include "tools/MiscSummary.h"

#include "platform/xml/NUVXmlChildIterator.h"

void SummarizeMiscData(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) {
  NUVXmlChildIterator mains(document.GetRootElement(), "MiscData");
  if (!mains.Next()) return;
  nlohmann::ordered_json sections = nlohmann::ordered_json::object();
  NUVXmlChildIterator section(mains.Current(), "");
  while (section.Next()) {
    sections[section.Current().GetName()] =
        NUVXmlChildIterator(section.Current(), "").GetAllChildrenCount();
  }
  summary["miscSections"] = sections;
}
