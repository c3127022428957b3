/*
 * Turns a root record and a product structure into one flat list of document elements. Generate
 * opens the list, writes the root document, then hands each root instance's reference to
 * ProcessProductStructure, which walks downwards and has AddSubAssemblyDocument write what
 * AlreadyProcessed has not seen. The field contents come from the base class's AddDocument. The
 * document count and the set of seen identifiers are members shared by these steps, so Generate
 * resets them first and writes the count last.
 */
#include <vector>

#include <kvoxml/docinfo/NUVXmlGeneratorAsmDocumentInformation.h>
#include <kvoxml/docinfo/VORNKvoDocumentInformationStrings.h>
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>

using S = VORNKvoDocumentInformationStrings;

// A null argument leaves its holder null, which Generate later answers with VORN_NO_DATA.
NUVXmlGeneratorAsmDocumentInformation::NUVXmlGeneratorAsmDocumentInformation(
    const VORNKvoDocumentInformation* rootInformation,
    const VORNKvoInputProductStructure* productStructure)
    : productStructure_(productStructure ? new VORNKvoInputProductStructure(*productStructure)
                                         : nullptr),
      rootInformation_(rootInformation ? new VORNKvoDocumentInformation(*rootInformation)
                                       : nullptr) {}

// Copies member by member, so the count and identifiers of the last run go along until the copy's
// own Generate resets them.
NUVXmlGeneratorAsmDocumentInformation::NUVXmlGeneratorAsmDocumentInformation(
    const NUVXmlGeneratorAsmDocumentInformation& other) = default;
NUVXmlGeneratorAsmDocumentInformation& NUVXmlGeneratorAsmDocumentInformation::operator=(
    const NUVXmlGeneratorAsmDocumentInformation& other) = default;
NUVXmlGeneratorAsmDocumentInformation::~NUVXmlGeneratorAsmDocumentInformation() = default;

MOLUnicodeString NUVXmlGeneratorAsmDocumentInformation::GetMainNodeName() const {
  return "AsmDocInfo";
}

VORNResult NUVXmlGeneratorAsmDocumentInformation::Generate(MOLIDOMElement_var& mainElement) {
  const VORNKvoDocumentInformation* rootInformation = rootInformation_.GetImpl();
  const VORNKvoInputProductStructure* productStructure = productStructure_.GetImpl();
  // The last test guards the call through the structure's implementation that fetches the
  // configuration name below.
  if (!rootInformation || !productStructure || !productStructure->GetImpl()) return VORN_NO_DATA;
  NUVXmlLocaleBracket bracket;
  // Each run writes a document of its own: what an earlier run counted does not
  // carry over.
  documentCount_ = 0;
  // Array and set hold the same identifiers and are cleared together; one left in the set would
  // make the walk skip that sub-assembly in the new document.
  processedReferences_.Clear();
  processedLookup_.clear();

  // The count is that of the documents written, which the walk below keeps.
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, mainElement, S::Documents, S::DocumentCount);
  VORNResult result = list.GetResult();
  if (list.HasFailed()) return result;
  MOLIDOMElement_var documents = list.GetElement();
  result &= AddNodeAttribute(documents, S::ProductName, productStructure->GetProductName());
  result &= AddNodeAttribute(documents, S::ProductConfigurationName,
                             productStructure->GetImpl()->GetProductConfigurationName());

  MOLIDOMElement_var root;
  VORNResult rootResult = AddNode(documents, S::RootDocumentInfo, root);
  if (rootResult.IsSuccess()) {
    rootResult = AddDocument(root, rootInformation);
    // Counts the element once it exists, even if one of its fields failed.
    ++documentCount_;
  }
  result |= rootResult;

  // The seen identifiers are kept across root instances. With roots A and B, where A also holds B,
  // the walk from A writes A and B, the walk from B writes nothing, and the count is 1 + 2 = 3.
  const int rootCount = productStructure->GetRootInstancesCount();
  for (int i = 0; i < rootCount; ++i) {
    VORNKvoInputPSReference reference = productStructure->GetRootInstance(i).GetReference();
    result |= ProcessProductStructure(documents, reference);
  }
  result &= list.AddCount(static_cast<int>(documentCount_));
  return result;
}

VORNResult NUVXmlGeneratorAsmDocumentInformation::ProcessProductStructure(
    MOLIDOMElement_var& documents, VORNKvoInputPSReference& reference) {
  VORNResult result;
  // The sub-assemblies on the way down, each with the index of its next instance.
  struct Step {
    VORNKvoInputPSReference reference;
    int nextInstance;
  };
  std::vector<Step> path;
  // Marks the reference as seen before its children are visited, so a structure that leads back to
  // itself still ends. A failed write does not stop the descent.
  const auto enter = [&](const VORNKvoInputPSReference& next) {
    if (next.IsPart() || AlreadyProcessed(next.GetUniqueID())) return;
    result |= AddSubAssemblyDocument(documents, next);
    path.push_back(Step{next, 0});
  };

  enter(reference);
  while (!path.empty()) {
    Step& step = path.back();
    if (step.nextInstance >= step.reference.GetInstancesCount()) {
      path.pop_back();
      continue;
    }
    // Takes a copy and advances the index before enter runs, because its push_back may reallocate
    // path and leave step dangling.
    const VORNKvoInputPSReference next =
        step.reference.GetInstance(step.nextInstance++).GetReference();
    enter(next);
  }
  return result;
}

VORNResult NUVXmlGeneratorAsmDocumentInformation::AddSubAssemblyDocument(
    MOLIDOMElement_var& documents, const VORNKvoInputPSReference& reference) {
  MOLIDOMElement_var document;
  VORNResult result = AddNode(documents, S::SubAssemblyDocumentInfo, document);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(document, S::ReferenceName, reference.GetReferenceName());
  const VORNKvoDocumentInformation information = reference.GetDocument().GetPartInformation();
  result &= AddDocument(document, &information);
  ++documentCount_;
  return result;
}

// The insert does lookup and remembering in one step; its second member is false when the
// identifier was already there.
bool NUVXmlGeneratorAsmDocumentInformation::AlreadyProcessed(unsigned int identifier) {
  if (!processedLookup_.insert(identifier).second) return true;
  processedReferences_.Add(identifier);
  return false;
}
