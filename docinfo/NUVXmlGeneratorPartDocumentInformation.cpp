/*
 * Writes the document list of a single part. The constructor stores a copy of the reference
 * handle, and Generate opens the list, names the reference on it and has the base class's
 * AddDocument fill the one document element. Unlike the assembly generator it does not walk any
 * structure and keeps no state from one run to the next.
 */
#include <kvoxml/docinfo/NUVXmlGeneratorPartDocumentInformation.h>
#include <kvoxml/docinfo/VORNKvoDocumentInformationStrings.h>
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>

using S = VORNKvoDocumentInformationStrings;

NUVXmlGeneratorPartDocumentInformation::NUVXmlGeneratorPartDocumentInformation(
    const VORNKvoInputPSReference* reference)
    : reference_(reference ? new VORNKvoInputPSReference(*reference) : nullptr) {}

NUVXmlGeneratorPartDocumentInformation::NUVXmlGeneratorPartDocumentInformation(
    const NUVXmlGeneratorPartDocumentInformation& other) = default;
NUVXmlGeneratorPartDocumentInformation& NUVXmlGeneratorPartDocumentInformation::operator=(
    const NUVXmlGeneratorPartDocumentInformation& other) = default;
NUVXmlGeneratorPartDocumentInformation::~NUVXmlGeneratorPartDocumentInformation() = default;

MOLUnicodeString NUVXmlGeneratorPartDocumentInformation::GetMainNodeName() const {
  return "PartDocInfo";
}

VORNResult NUVXmlGeneratorPartDocumentInformation::Generate(MOLIDOMElement_var& mainElement) {
  const VORNKvoInputPSReference* reference = reference_.GetImpl();
  // An empty handle is treated like a missing one, before the list is created, so mainElement
  // stays untouched.
  if (!reference || reference->IsEmpty()) return VORN_NO_DATA;
  NUVXmlLocaleBracket bracket;

  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, mainElement, S::Documents, S::DocumentCount);
  VORNResult result = list.GetResult();
  if (list.HasFailed()) return result;
  MOLIDOMElement_var documents = list.GetElement();
  result &= AddNodeAttribute(documents, S::ReferenceName, reference->GetReferenceName());

  MOLIDOMElement_var document;
  VORNResult documentResult = AddNode(documents, S::PartDocumentInfo, document);
  // The record is fetched only when there is an element to fill. It is a local copy, alive for the
  // whole AddDocument call that takes its address.
  if (documentResult.IsSuccess()) {
    const VORNKvoDocumentInformation information = reference->GetDocument().GetPartInformation();
    documentResult = AddDocument(document, &information);
  }
  result |= documentResult;
  // A part document holds its own document alone.
  result &= list.AddCount(1);
  return result;
}
