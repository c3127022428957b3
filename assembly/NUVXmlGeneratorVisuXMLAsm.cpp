/*
 * Turns an exporter's references into an assembly visualization document and saves it to the file
 * of the target's document. The exported function runs the work inside the allocation guard. There
 * the target path is resolved first, then a generator is built from the exporter and passed to a
 * document writer that is initialized, generates and saves, in that order. A failure in one of
 * these steps ends the run, so nothing is saved after a failed Generate.
 */
#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

NUVXmlGeneratorVisuXMLAsm::NUVXmlGeneratorVisuXMLAsm(const VORNVisualizationAsmExporter* exporter)
    : NUVXmlGeneratorVizAsm(nullptr, nullptr) {
  // The base's Generate tests for null data and then writes no "PSReferences" element at all.
  if (!exporter) return;
  VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
  // The base's holder takes the data before it is filled; the raw pointer stays usable below
  // because that holder keeps the object.
  SetData(data);
  SetGenerationMode(3);
  VORNVisualizationAsmReferenceArray* references = nullptr;
  // A failed or null look-up is not reported: the generator stays usable and no references are set
  // on its data.
  if (exporter->GetAsmReferences(references).IsSuccess() && references) {
    data->SetPSReferences(
        new VORNKvoVizPSReferenceIterImpl(VORNVisualizationAsmReferenceArrayHandle(references)));
  }
}

NUVXmlGeneratorVisuXMLAsm::NUVXmlGeneratorVisuXMLAsm(const NUVXmlGeneratorVisuXMLAsm& other) =
    default;
NUVXmlGeneratorVisuXMLAsm& NUVXmlGeneratorVisuXMLAsm::operator=(
    const NUVXmlGeneratorVisuXMLAsm& other) = default;
NUVXmlGeneratorVisuXMLAsm::~NUVXmlGeneratorVisuXMLAsm() = default;

namespace {

long GenerateDocument(VORNRepresentation* target, VORNVisualizationAsmExporter* exporter) {
  if (!target || !exporter) return VORN_NULL_ARGUMENT;
  MOLUnicodeString pathText;
  VORNResult result = NUVXmlDocumentPath::Get(target, pathText);
  if (result.IsFailure()) return result;

  NUVXmlGeneratorVisuXMLAsm generator(exporter);

  const NUVXmlDocumentInfo info("xmlVisuAsm", "KenvoVersion",
                                NUVXmlVersion::GetCurrentProductVersionAsString(), 1);
  NUVXmlDocWriter writer(NUVXmlDocWriter::Mode::kStream);
  writer.SetDocumentInfo(info);

  // The source document's path, when it can be had; otherwise the product
  // information stays unset.
  MOLUnicodeString sourcePath;
  if (NUVXmlDocumentPath::Get(exporter->GetDocument(), sourcePath).IsSuccess()) {
    writer.SetProductInfo("Unknown", sourcePath);
  }

  result = writer.Initialize("Visu", true);
  if (result.IsFailure()) return result;
  result = writer.Generate(generator);
  if (result.IsFailure()) return result;
  return writer.Save(pathText);
}

}  // namespace

long NUVXmlGeneratorVisuXMLAsm_DoGenerate(VORNRepresentation* target,
                                          VORNVisualizationAsmExporter* exporter) {
  return NUVXmlAllocationGuard::Run<long>([&] { return GenerateDocument(target, exporter); },
                                          VORN_NO_MEMORY);
}
