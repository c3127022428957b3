/*
 * Makes the manufacturing-feature document one of the kinds the tool can handle: a constant
 * MfgKind is registered at namespace scope, and all further work enters through its virtual
 * methods. Recognition and the summary look at elements and attributes directly, while the check
 * hands the document to CheckStructure with one static table of names and lists. The sample takes
 * the other direction, from filled library objects through a generator and a writer to a file.
 * MfgKind holds no state, so no call depends on an earlier one.
 */
#include <filesystem>

#include "tools/DocumentKind.h"
#include "tools/SampleMfg.h"
#include "tools/StructureCheck.h"
#include "tools/Vocabularies.inc"

#include <kvoxml/mfg/NUVXmlGeneratorMfg.h>
#include <kvoxml/mfg/VORNKvoMfgStrings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

using S = VORNKvoMfgStrings;

// The root element the command gives a manufacturing-feature document; the
// library leaves the document frame to its caller.
constexpr const char* kRoot = "MfgDocument";

// Reads attributes for the summary; the library has no restorator of "MfgData".
class AttributeReader : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return S::MfgDataMainNodeName; }
  // Reads nothing and reports success, because Summarize uses only the inherited GetNodeAttribute
  // and GetNode.
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

// The names the vocabulary knows and the lists with their counts; every list counts
// all its child elements.
const DocumentStructure& Structure() {
  // Built by the lambda on the first call and shared afterwards; C++ runs this initialization once
  // even if several threads arrive together.
  static const DocumentStructure structure = [] {
    DocumentStructure s;
    s.mains = {S::MfgDataMainNodeName};
    s.AddNames(kVORNKvoMfgStringsTexts);
    // The mapping names belong here too, since the generator in WriteSample is given a mapping
    // along with the features.
    s.AddNames(kVORNKvoMappingStringsTexts);
    // Each pair is a list element and the name of its count. The first nine are the sections
    // Summarize reports from its own table, so a new section has to go into both. The last three
    // lists share the one name InstanceCount.
    s.lists = {
        {S::SimpleHoleFeatures, S::SimpleHoleFeatureCount},
        {S::TaperHoleFeatures, S::TaperHoleFeatureCount},
        {S::CounterBoreHoleFeatures, S::CounterBoreHoleFeatureCount},
        {S::CounterDrillHoleFeatures, S::CounterDrillHoleFeatureCount},
        {S::CounterSinkHoleFeatures, S::CounterSinkHoleFeatureCount},
        {S::InternalThreadFeatures, S::InternalThreadFeatureCount},
        {S::ExternalThreadFeatures, S::ExternalThreadFeatureCount},
        {S::UnclassifiedFeatures, S::UnclassifiedFeatureCount},
        {S::TechnologicalResults, S::TechnologicalResultCount},
        {S::TechnologicalResultLinkedElements, S::TechnoResultLinkedElementsCount},
        {S::FeatureLinkedElements, S::FeatureLinkedElementsCount},
        {S::HoleFeatureTopLimitingLinkedElements, S::HoleFeatureTopLimitingLinkedElementsCount},
        {S::HoleFeatureDefiningLinkedElements, S::HoleFeatureDefiningLinkedElementsCount},
        {S::ThreadFeatureLateralLimitingLinkedElements,
         S::ThreadFeatureLateralLimitingLinkedElementsCount},
        {S::ThreadFeatureTopLimitingLinkedElements, S::ThreadFeatureTopLimitingLinkedElementsCount},
        {S::ThreadFeatureBottomLimitingLinkedElements,
         S::ThreadFeatureBottomLimitingLinkedElementsCount},
        {S::PatternInstanceTopLimitingLinkedElements,
         S::PatternInstanceTopLimitingLinkedElementsCount},
        {S::PatternInstanceDefiningLinkedElements, S::PatternInstanceDefiningLinkedElementsCount},
        {S::PatternInstances, S::InstanceCount},
        {S::VisibleSimplifiedInstances, S::InstanceCount},
        {S::DeactivatedInstances, S::InstanceCount},
    };
    return s;
  }();
  return structure;
}

// The manufacturing-feature document: "MfgData" under a root of the caller's.
class MfgKind : public DocumentKind {
 public:
  const char* Name() const override { return "mfg"; }

  // No reader: the structure is checked instead.
  void Check(NUVXmlDocReader& document, ToolWarnings& findings) const override {
    CheckStructure(document, Structure(), findings);
  }

  const char* SampleNote() const override {
    return "mfg.xml: manufacturing features, main element \"MfgData\" under the root "
           "\"MfgDocument\" (the library leaves the root to its caller).";
  }

  bool Matches(const NUVXmlDocReader& document) const override {
    const std::string root = RootName(document);
    // Three shapes are accepted: the root WriteSample gives, "MfgData" as the root itself, and a
    // foreign root that has "MfgData" as a main element. The first is enough alone, so a matching
    // document may still lack "MfgData".
    return root == kRoot || root == S::MfgDataMainNodeName ||
           HasMainElement(document, S::MfgDataMainNodeName);
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    // The holders keep both objects alive while the generator works on what GetImpl hands out, so
    // they must be declared before it and outlast Generate.
    VORNUseCountedHolder<VORNKvoMfgDataImpl> mfg(new VORNKvoMfgDataImpl);
    VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping(new VORNKvoMappingDataImpl);
    SampleMfg::FillMfg(*mfg);
    SampleMfg::FillMapping(*mapping);
    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlMfg"));
    // The results of Initialize and Generate are only passed to the warnings and do not stop the
    // method; a failed Save alone makes it return false, and then the path is not listed as
    // written.
    warnings.Add("starting the sample manufacturing document", writer.Initialize(kRoot, true));
    NUVXmlGeneratorMfg generator(mfg.GetImpl(), mapping.GetImpl());
    warnings.Add("writing the sample manufacturing features", writer.Generate(generator));
    const std::string path = (std::filesystem::path(folder) / "mfg.xml").string();
    if (writer.Save(path).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  // The nine section counts of "MfgData" (the root itself, or its first element of
  // that name): the count on "MfgData" when it reads as a count, else the number of
  // items in the section's container.
  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    MOLIDOMElement_var main = document.GetRootElement();
    if (RootName(document) != S::MfgDataMainNodeName) {
      NUVXmlChildIterator mains(main, S::MfgDataMainNodeName);
      // Without "MfgData" the summary gets no "mfgFeatures" entry at all, rather than nine zeros.
      if (!mains.Next()) return;
      main = mains.Current();
    }
    // The item name serves only the fallback count, where children of a container with another
    // name are passed over.
    const struct {
      const char* container;
      const char* item;
      const char* count;
    } sections[] = {
        {S::SimpleHoleFeatures, S::SimpleHoleFeature, S::SimpleHoleFeatureCount},
        {S::TaperHoleFeatures, S::TaperHoleFeature, S::TaperHoleFeatureCount},
        {S::CounterBoreHoleFeatures, S::CounterBoreHoleFeature, S::CounterBoreHoleFeatureCount},
        {S::CounterDrillHoleFeatures, S::CounterDrillHoleFeature, S::CounterDrillHoleFeatureCount},
        {S::CounterSinkHoleFeatures, S::CounterSinkHoleFeature, S::CounterSinkHoleFeatureCount},
        {S::InternalThreadFeatures, S::InternalThreadFeature, S::InternalThreadFeatureCount},
        {S::ExternalThreadFeatures, S::ExternalThreadFeature, S::ExternalThreadFeatureCount},
        {S::UnclassifiedFeatures, S::UnclassifiedFeature, S::UnclassifiedFeatureCount},
        {S::TechnologicalResults, S::TechnologicalResult, S::TechnologicalResultCount},
    };
    AttributeReader reader;
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& section : sections) {
      int count = 0;
      // A usable count is taken as it stands: 5 on "MfgData" is reported as 5 even if the
      // container holds three items. A count of -1 is rejected and must be reset first, or three
      // items would give 2 instead of 3. With neither count nor container the figure is 0.
      if (!reader.GetNodeAttribute(main, section.count, count) || count < 0) {
        count = 0;
        MOLIDOMElement_var container;
        if (reader.GetNode(main, section.container, container)) {
          NUVXmlChildIterator items(container, section.item);
          while (items.Next()) ++count;
        }
      }
      // The key is the count's own name, and ordered_json keeps the sections in table order.
      counts[section.count] = count;
    }
    summary["mfgFeatures"] = counts;
  }
};

// Must stay above kRegistration: objects of one file are initialized in the order they are
// defined, and the registration takes this one's address. Static storage keeps that pointer valid
// while the program runs.
const MfgKind kMfg;
const DocumentKindRegistration kRegistration(&kMfg);

}  // namespace
