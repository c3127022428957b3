#include <filesystem>

#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"
#include "tools/StructureCheck.h"
#include "tools/Vocabularies.inc"

#include <kvoxml/misc/NUVXmlGeneratorMiscAsm.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace {

using S = VORNKvoMiscStrings;

// The root element the command gives an assembly misc document; the library
// leaves the document frame to its caller.
constexpr const char* kRoot = "MiscAsmDocument";
constexpr const char* kMain = "MiscDataAsm";

int CountChildren(const MOLIDOMElement_var& parent, const char* name) {
  NUVXmlChildIterator children(parent, name);
  int count = 0;
  while (children.Next()) ++count;
  return count;
}

// The names the vocabulary knows and the lists with their counts; every list counts
// all its child elements.
const DocumentStructure& Structure() {
  static const DocumentStructure structure = [] {
    DocumentStructure s;
    s.mains = {kMain};
    s.AddNames(kVORNKvoMiscStringsTexts);
    s.AddNames(kVORNKvoMappingStringsTexts);
    s.lists = {
        {S::UserProperties, S::Count},
        {S::BimProperties, S::Count},
        {S::Properties, S::Count},
    };
    return s;
  }();
  return structure;
}

// The assembly misc document: "MiscDataAsm" under a root of the caller's. Written
// only; the library has no reader of it.
class MiscAsmKind : public DocumentKind {
 public:
  const char* Name() const override { return "assembly-misc"; }

  // No reader: the structure is checked instead.
  void Check(NUVXmlDocReader& document, ToolWarnings& findings) const override {
    CheckStructure(document, Structure(), findings);
  }

  const char* SampleNote() const override {
    return "assembly-misc.xml: misc data of the sample assembly, main element \"MiscDataAsm\" "
           "under the root \"MiscAsmDocument\" (the library leaves the root to its caller).";
  }

  bool Matches(const NUVXmlDocReader& document) const override {
    return HasMainElement(document, kMain);
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    VORNKvoInputProductStructure product = SampleAssembly::MakeProductStructure();
    SampleAssembly::AddPropertySets(product);
    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlMiscAsm"));
    warnings.Add("starting the sample assembly misc document", writer.Initialize(kRoot, true));
    NUVXmlGeneratorMiscAsm generator(&product);
    warnings.Add("writing the sample assembly misc data", writer.Generate(generator));
    const std::string path = (std::filesystem::path(folder) / "assembly-misc.xml").string();
    if (writer.Save(path).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  // Over every "MiscDataAsm": the root references, references (one per use of a
  // sub-assembly) and instances it holds, and the property sets on all of them.
  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    int roots = 0, references = 0, instances = 0, userSets = 0, bimSets = 0;
    NUVXmlChildIterator mains(document.GetRootElement(), kMain);
    while (mains.Next()) {
      NUVXmlChildIterator owners(mains.Current(), "");
      while (owners.Next()) {
        const MOLIDOMElement_var owner = owners.Current();
        const std::string name = owner.GetName();
        if (name == S::RootReferenceData) {
          ++roots;
        } else if (name == S::ReferenceData) {
          ++references;
        } else if (name == S::InstanceData) {
          ++instances;
        } else {
          continue;
        }
        NUVXmlChildIterator users(owner, S::UserProperties);
        while (users.Next()) userSets += CountChildren(users.Current(), S::Properties);
        NUVXmlChildIterator bims(owner, S::BimProperties);
        while (bims.Next()) bimSets += CountChildren(bims.Current(), S::Properties);
      }
    }
    summary["rootReferences"] = roots;
    summary["references"] = references;
    summary["instances"] = instances;
    summary["userPropertySets"] = userSets;
    summary["bimPropertySets"] = bimSets;
  }
};

const MiscAsmKind kMiscAsm;
const DocumentKindRegistration kRegistration(&kMiscAsm);

}  // namespace
