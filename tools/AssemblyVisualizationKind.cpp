#include <filesystem>
#include <pugixml.hpp>

#include "assembly/NUVXmlGeneratorVizAsm.h"
#include "platform/xml/NUVXmlDocWriter.h"
#include "platform/xml/NUVXmlDocumentInfo.h"
#include "platform/xml/NUVXmlVersion.h"
#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"

namespace {

// The assembly visualization document: root "Visu" with the main element
// "VisuPSData".
class AssemblyVisualizationKind : public DocumentKind {
 public:
  const char* Name() const override { return "assembly-visualization"; }

  bool Matches(const NUVXmlDocReader& document) const override {
    return RootName(document) == "Visu" && HasMainElement(document, "VisuPSData");
  }

  // The sample assembly written through the generator that holds the product
  // structure, so that the document carries instances, names and the nested part
  // visualizations.
  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    const VORNKvoInputProductStructure product = SampleAssembly::MakeProductStructure();
    VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
    data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(product.MakeVisualizationReferences()));
    NUVXmlGeneratorVizAsm generator(data, &product);
    generator.SetGenerationMode(3);

    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo(
        "xmlVisuAsm", "KenvoVersion", NUVXmlVersion::GetCurrentProductVersionAsString(), 1));
    writer.SetProductInfo("Unknown", "/models/pump.asm");
    warnings.Add("starting the sample assembly visualization", writer.Initialize("Visu", true));
    const std::string path =
        (std::filesystem::path(folder) / "assembly-visualization.xml").string();
    warnings.Add("writing the sample assembly visualization", writer.Generate(generator));
    if (writer.Save(path.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  // The counts the document states and the elements it holds.
  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    const pugi::xml_node main =
        pugi::xml_node(document.GetRootElement().GetNode()).child("VisuPSData");
    if (main.attribute("PSReferenceCount")) {
      summary["psReferenceCount"] = main.attribute("PSReferenceCount").as_int();
    }
    int instances = 0, references = 0, named = 0;
    for (const pugi::xml_node instance : main.child("PSInstances").children("PSInstance")) {
      (void)instance;
      ++instances;
    }
    for (const pugi::xml_node reference : main.child("PSReferences").children("PSReference")) {
      ++references;
      if (reference.attribute("PSReferenceName").value()[0] != '\0') ++named;
    }
    summary["psInstances"] = instances;
    summary["psReferences"] = references;
    summary["namedPSReferences"] = named;
  }
};

const AssemblyVisualizationKind kAssemblyVisualization;
const DocumentKindRegistration kRegistration(&kAssemblyVisualization);

}  // namespace
