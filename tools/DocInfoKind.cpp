#include <filesystem>
#include <string>
#include <vector>

#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"
#include "tools/StructureCheck.h"
#include "tools/Vocabularies.inc"

#include <kvoxml/docinfo/NUVXmlGeneratorAsmDocumentInformation.h>
#include <kvoxml/docinfo/NUVXmlGeneratorPartDocumentInformation.h>
#include <kvoxml/docinfo/VORNKvoDocumentInformationStrings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

using S = VORNKvoDocumentInformationStrings;

// The root element the command gives document-information documents; the library
// leaves the frame around the main element to the caller.
constexpr const char* kRootName = "DocumentInformation";

// Reads attributes for the summary; no restorator of its own.
class AttributeReader : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return ""; }
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

// The names the vocabulary knows and the lists with their counts; every list counts
// all its child elements.
const DocumentStructure& Structure() {
  static const DocumentStructure structure = [] {
    DocumentStructure s;
    s.mains = {"PartDocInfo", "AsmDocInfo"};
    s.AddNames(kVORNKvoDocumentInformationStringsTexts);
    s.AddNames(kVORNKvoMappingStringsTexts);
    s.lists = {
        {S::Documents, S::DocumentCount},
        {S::Configurations, S::ConfigurationCount},
    };
    return s;
  }();
  return structure;
}

// Part and assembly document-information documents: main element "PartDocInfo"
// or "AsmDocInfo", under a root of the caller's choosing.
class DocInfoKind : public DocumentKind {
 public:
  const char* Name() const override { return "document-information"; }

  // No reader: the structure is checked instead.
  void Check(NUVXmlDocReader& document, ToolWarnings& findings) const override {
    CheckStructure(document, Structure(), findings);
  }

  // The main element under the caller's root, or (for a caller that wrote it as
  // the document itself) the root.
  bool Matches(const NUVXmlDocReader& document) const override {
    const std::string root = RootName(document);
    return root == "PartDocInfo" || root == "AsmDocInfo" ||
           HasMainElement(document, "PartDocInfo") || HasMainElement(document, "AsmDocInfo");
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    const VORNKvoInputProductStructure product = SampleAssembly::MakeProductStructure();
    const VORNKvoInputPSReference bracket = SampleAssembly::FindReference(product, L"Bracket");
    NUVXmlGeneratorPartDocumentInformation part(&bracket);
    if (!Write(folder, "part-docinfo.xml", "xmlPartDocInfo", part, written, warnings, error)) {
      return false;
    }
    const VORNKvoDocumentInformation root = SampleAssembly::MakeRootInformation();
    NUVXmlGeneratorAsmDocumentInformation assembly(&root, &product);
    return Write(folder, "assembly-docinfo.xml", "xmlAsmDocInfo", assembly, written, warnings,
                 error);
  }

  // The document count the document states, the document elements it holds, and
  // how many of each kind.
  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    AttributeReader reader;
    bool anyStated = false;
    int stated = 0, parts = 0, roots = 0, subAssemblies = 0;
    std::vector<MOLIDOMElement_var> mainElements;
    const MOLIDOMElement_var root = document.GetRootElement();
    const std::string rootName = root.GetName();
    if (rootName == "PartDocInfo" || rootName == "AsmDocInfo") mainElements.push_back(root);
    for (const char* mainName : {"PartDocInfo", "AsmDocInfo"}) {
      NUVXmlChildIterator mains(root, mainName);
      while (mains.Next()) mainElements.push_back(mains.Current());
    }
    for (const MOLIDOMElement_var& main : mainElements) {
      NUVXmlChildIterator lists(main, S::Documents);
      while (lists.Next()) {
        int count = 0;
        if (reader.GetNodeAttribute(lists.Current(), S::DocumentCount, count)) {
          anyStated = true;
          stated += count;
        }
        parts += CountChildren(lists.Current(), S::PartDocumentInfo);
        roots += CountChildren(lists.Current(), S::RootDocumentInfo);
        subAssemblies += CountChildren(lists.Current(), S::SubAssemblyDocumentInfo);
      }
    }
    const int held = parts + roots + subAssemblies;
    if (anyStated) summary["documentCount"] = stated;
    summary["documents"] = held;
    summary["partDocuments"] = parts;
    summary["rootDocuments"] = roots;
    summary["subAssemblyDocuments"] = subAssemblies;
  }

 private:
  static int CountChildren(const MOLIDOMElement_var& parent, const char* name) {
    NUVXmlChildIterator children(parent, name);
    int count = 0;
    while (children.Next()) ++count;
    return count;
  }

  static bool Write(const std::string& folder, const char* fileName, const char* headerName,
                    NUVXmlGeneratorA& generator, std::vector<std::string>& written,
                    ToolWarnings& warnings, std::string& error) {
    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString(headerName));
    warnings.Add("starting the sample document information", writer.Initialize(kRootName, true));
    warnings.Add(std::string("writing the sample ") + fileName, writer.Generate(generator));
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    if (writer.Save(path.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }
};

const DocInfoKind kDocInfo;
const DocumentKindRegistration kRegistration(&kDocInfo);

}  // namespace
