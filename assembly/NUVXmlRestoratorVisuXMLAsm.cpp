/*
 * Rebuilds an exporter's reference array from the "PSReference" elements of a document. Control
 * runs from the guarded entry function through the document reader to Restore, and from there to
 * one RestoreAsmReference call per element. Each call fills a temporary part exporter through the
 * virtual RestorePartVisualization, then passes its views, captures, scene root, sharing and unit
 * on to a new reference. The finished array goes to the exporter in a single call at the end.
 */
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

NUVXmlRestoratorVisuXMLAsm::NUVXmlRestoratorVisuXMLAsm(
    VORNDefaultVisualizationAsmExporter* exporter)
    : exporter_(exporter), document_(exporter ? exporter->GetDocument() : nullptr) {}
NUVXmlRestoratorVisuXMLAsm::NUVXmlRestoratorVisuXMLAsm(const NUVXmlRestoratorVisuXMLAsm& other) =
    default;
NUVXmlRestoratorVisuXMLAsm& NUVXmlRestoratorVisuXMLAsm::operator=(
    const NUVXmlRestoratorVisuXMLAsm& other) = default;
NUVXmlRestoratorVisuXMLAsm::~NUVXmlRestoratorVisuXMLAsm() = default;

MOLUnicodeString NUVXmlRestoratorVisuXMLAsm::GetMainNodeName() const { return "VisuPSData"; }

VORNResult NUVXmlRestoratorVisuXMLAsm::Restore(const MOLIDOMElement_var& mainElement) {
  // Lives until Restore returns, so the nested part visualizations are read inside it too.
  const NUVXmlLocaleBracket bracket;
  VORNResult result;
  MOLIDOMElement_var references;
  if (GetNode(mainElement, S::PSReferences, references)) {
    result &= RestoreAsmReferences(references);
  }
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAsm::RestoreAsmReferences(const MOLIDOMElement_var& references) {
  if (!exporter_) return VORN_NO_EXPORTER;
  VORNResult result;
  VORNDefaultVisualizationAsmReferenceArrayHandle array(
      new VORNDefaultVisualizationAsmReferenceArray());
  NUVXmlCountedListReader children(*this, references, S::PSReferenceCount, S::PSReference);
  // Only a size hint: the loop below decides how many references are added.
  array->Reserve(children.GetPresize());
  while (children.Next()) {
    VORNVisualizationAsmReferenceHandle reference;
    const VORNResult read = RestoreAsmReference(children.Current(), reference);
    // The outcome of a single read is reported but kept out of result. With three elements of
    // which the second fails, the array holds the first and third, and the failure shows up only
    // in the report.
    if (read.IsSuccess()) {
      result |= array->AddAsmReference(reference.GetImpl());
    } else {
      Report(children.Current(), read, "reference left out");
    }
  }
  // Runs even when no element could be read, so the exporter then receives an empty array. Without
  // a "PSReferences" element this method is not called and the exporter's references are not
  // touched.
  result &= exporter_->SetAsmReferences(array.GetImpl());
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAsm::RestoreAsmReference(
    const MOLIDOMElement_var& element, VORNVisualizationAsmReferenceHandle& reference) {
  VORNResult result;
  VORNUseCountedHolder<VORNDefaultVisualizationAsmReference> restored(
      new VORNDefaultVisualizationAsmReference());
  VORNString name;
  // A missing name is no failure: the reference is kept with no name set.
  if (GetNodeAttribute(element, S::PSReferenceName, name)) {
    result &= restored->SetReferenceName(name);
  }

  // A new temporary exporter for each element, so nothing read for one reference carries over to
  // the next.
  VORNDefaultVisualizationExporter visualization(document_);
  result &= RestorePartVisualization(element, visualization);
  // Checked before the copying below, so that a partly read visualization is not passed on.
  if (result.IsFailure()) return result;

  result &= restored->SetViews(visualization.GetDefaultViews());
  result &= restored->SetCaptures(visualization.GetDefaultCaptures());
  result &= restored->SetSceneRoot(visualization.GetDefaultSceneRoot());
  // Sharing and unit are optional. When a getter fails, its setter is skipped and the initial
  // value here is not stored in the reference.
  VORNVisualizationDataSharing sharing = VORN_VIS_DATA_NOT_SHARED;
  if (visualization.GetVisualizationDataSharing(sharing).IsSuccess()) {
    result &= restored->SetVisualizationDataSharing(sharing);
  }
  VORNUnit unit = VORNUnit::kUndefined;
  if (visualization.GetVisualizationUnit(unit).IsSuccess()) {
    result &= restored->SetVisualizationUnit(unit);
  }
  if (result.IsSuccess()) reference = VORNVisualizationAsmReferenceHandle(restored.GetImpl());
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAsm::RestorePartVisualization(
    const MOLIDOMElement_var& reference, VORNDefaultVisualizationExporter& visualization) {
  NUVXmlRestoratorVisuXML part(&visualization);
  // Has to precede Restore, so that what the part reader reports goes to the same diagnostics as
  // this reader's own reports.
  part.SetDiagnostics(GetDiagnostics());
  return part.Restore(reference);
}

namespace {

long RestoreDocument(VORNDefaultVisualizationAsmExporter* exporter) {
  if (!exporter) return VORN_NULL_ARGUMENT;
  MOLUnicodeString path;
  VORNResult result = NUVXmlDocumentPath::Get(exporter->GetDocument(), path);
  if (result.IsFailure()) return result;

  NUVXmlRestoratorVisuXMLAsm restorator(exporter);
  NUVXmlDocReader reader;
  result = reader.Initialize(path);
  if (result.IsFailure()) return result;
  // The generator's writer is initialized with this same root name; the two must stay equal for a
  // written document to be read back.
  return reader.Restore(restorator, "Visu");
}

}  // namespace

long NUVXmlRestoratorVisuXMLAsm_DoRestore(VORNDefaultVisualizationAsmExporter* exporter) {
  return NUVXmlAllocationGuard::Run<long>([&] { return RestoreDocument(exporter); },
                                          VORN_NO_MEMORY);
}
