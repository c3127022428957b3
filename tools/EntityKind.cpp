/*
 * Provides one document kind, the entity inspector document: it recognises such a document, checks
 * its structure, writes a sample and adds entity figures to a summary. The checks share one table
 * of known names and counted lists, built on first use. A single constant instance is registered
 * by pointer during static initialisation, and its methods keep no state between calls.
 */
#include <filesystem>
#include <utility>

#include "tools/DocumentKind.h"
#include "tools/SampleEntity.h"
#include "tools/StructureCheck.h"
#include "tools/Vocabularies.inc"

#include <kvoxml/identifiers/NUVXmlGeneratorEntity.h>
#include <kvoxml/identifiers/VORNKvoEntityStrings.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

// The names the vocabulary knows and the lists with their counts; every list counts
// all its child elements.
const DocumentStructure& Structure() {
  // A function-local static is initialised once even when several threads make the first call
  // together.
  static const DocumentStructure structure = [] {
    using E = VORNKvoEntityStrings;
    DocumentStructure s;
    s.mains = {"EntityData"};
    s.AddNames(kVORNKvoEntityStringsTexts);
    s.AddNames(kVORNKvoMappingStringsTexts);
    // Each pair is a list element and the name of its count; Summarize reads the first two counts
    // as attributes of EntityData.
    s.lists = {
        {E::TopologicalEntities, E::TopologicalEntityCount},
        {E::UntranslatedEntities, E::UntranslatedEntityCount},
        {E::PersistentNames, E::PersistentNameCount},
    };
    return s;
  }();
  return structure;
}

// The entity inspector document. The library writes only its main element
// "EntityData", into a document of the caller's; the command's own documents have
// the root "Entities". There is no reader.
class EntityKind : public DocumentKind {
 public:
  const char* Name() const override { return "entity-inspector"; }

  // No reader: the structure is checked instead.
  void Check(NUVXmlDocReader& document, ToolWarnings& findings) const override {
    CheckStructure(document, Structure(), findings);
  }

  bool Matches(const NUVXmlDocReader& document) const override {
    const std::string root = RootName(document);
    // The root "Entities" is enough by itself. Under another root EntityData must be present, and
    // a root "Data" is refused even with EntityData in it.
    return root == "Entities" || (root != "Data" && HasMainElement(document, "EntityData"));
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlEntity"));
    // Failures to initialise or generate go to warnings and the work goes on; only a failed save
    // returns false, and then the path is not added to written.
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
    using S = VORNKvoEntityStrings;
    using Walk = NUVXmlDocumentWalk;
    const MOLIDOMElement_var main = Walk::GetChild(document.GetRootElement(), "EntityData");
    // Without EntityData directly below the root the summary gets no "entities" entry at all.
    if (main.IsNull()) return;
    nlohmann::ordered_json figures;
    const std::pair<const char*, const char*> counts[] = {
        {"topologicalEntities", S::TopologicalEntityCount},
        {"untranslatedEntities", S::UntranslatedEntityCount}};
    for (const auto& [figure, attributeName] : counts) {
      std::string_view text;
      int count = 0;
      if (!Walk::GetAttribute(main, attributeName, text)) continue;
      // A missing attribute leaves its figure out, while text that does not parse as a number is
      // kept as text, so the summary still shows what the document holds.
      if (NUVNumberText::Parse(text, count)) {
        figures[figure] = count;
      } else {
        figures[figure] = text;
      }
    }
    int hidden = 0;
    for (const char* list : {S::TopologicalEntities, S::UntranslatedEntities}) {
      NUVXmlChildIterator inspectors(Walk::GetChild(main, list), S::EntityInspector);
      while (inspectors.Next()) {
        // Only the exact text "false" counts as hidden, not "False" or "0"; both lists add to the
        // one total.
        if (Walk::GetText(Walk::GetChild(inspectors.Current(), S::IsShow)) == "false") ++hidden;
      }
    }
    figures["hiddenEntities"] = hidden;
    summary["entities"] = figures;
  }
};

// Defined before the registration that takes its address, so it is constructed first and destroyed
// last.
const EntityKind kEntity;
const DocumentKindRegistration kRegistration(&kEntity);

}  // namespace
