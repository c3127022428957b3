#include <filesystem>
#include <pugixml.hpp>
#include <utility>

#include "tools/DocumentKind.h"
#include "tools/SampleEntity.h"

#include <kvoxml/identifiers/NUVXmlGeneratorEntity.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace {

// The entity inspector document. The library writes only its main element
// "EntityData", into a document of the caller's; the command's own documents have
// the root "Entities". There is no reader.
class EntityKind : public DocumentKind {
 public:
  const char* Name() const override { return "entity-inspector"; }

  bool Matches(const NUVXmlDocReader& document) const override {
    const std::string root = RootName(document);
    return root == "Entities" || (root != "Data" && HasMainElement(document, "EntityData"));
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlEntity"));
    warnings.Add("initialising the entity document", writer.Initialize("Entities", true));
    NUVXmlGeneratorEntity generator(SampleEntity::MakeEntityData());
    warnings.Add("writing the sample entity data", writer.Generate(generator));
    const std::string path = (std::filesystem::path(folder) / "entities.xml").string();
    if (writer.Save(path).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    const pugi::xml_node main =
        pugi::xml_node(document.GetRootElement().GetNode()).child("EntityData");
    if (!main) return;
    nlohmann::ordered_json figures;
    const std::pair<const char*, const char*> counts[] = {
        {"topologicalEntities", "TopologicalEntityCount"},
        {"untranslatedEntities", "UntranslatedEntityCount"}};
    for (const auto& [figure, attributeName] : counts) {
      const pugi::xml_attribute attribute = main.attribute(attributeName);
      int count = 0;
      if (!attribute) continue;
      if (NUVNumberText::Parse(attribute.value(), count)) {
        figures[figure] = count;
      } else {
        figures[figure] = attribute.value();
      }
    }
    int hidden = 0;
    for (const char* list : {"TopologicalEntities", "UntranslatedEntities"}) {
      for (const pugi::xml_node inspector : main.child(list).children("EntityInspector")) {
        if (std::string(inspector.child_value("IsShow")) == "false") ++hidden;
      }
    }
    figures["hiddenEntities"] = hidden;
    summary["entities"] = figures;
  }
};

const EntityKind kEntity;
const DocumentKindRegistration kRegistration(&kEntity);

}  // namespace
