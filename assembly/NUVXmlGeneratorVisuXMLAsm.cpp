#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

NUVXmlGeneratorVisuXMLAsm::NUVXmlGeneratorVisuXMLAsm(const VORNVisualizationAsmExporter* exporter)
    : NUVXmlGeneratorVizAsm(nullptr, nullptr) {
  if (!exporter) return;
  VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
  SetData(data);
  SetGenerationMode(3);
  VORNVisualizationAsmReferenceArray* references = nullptr;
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
  VORNResult result = VORN_NO_DATA;

  const VORNDocument* output = target->GetDocument();
  if (!output) return result;
  VORNFileHandle file;
  result = output->GetFileHandle(file);
  if (result.IsFailure()) return result;
  if (!file) return VORN_NO_DATA;
  VORNFilePath path;
  result = file->GetFilePath(path);
  if (result.IsFailure()) return result;
  const MOLUnicodeString pathText =
      NUVStringUtilities::VORNStringToMOLUnicodeString(path.GetPath());

  NUVXmlGeneratorVisuXMLAsm generator(exporter);

  const NUVXmlDocumentInfo info("xmlVisuAsm", "KenvoVersion",
                                NUVXmlVersion::GetCurrentProductVersionAsString(), 1);
  NUVXmlDocWriter writer;
  writer.SetDocumentInfo(info);

  // The source document's path, when it can be had; otherwise the product
  // information stays unset.
  if (const VORNDocument* source = exporter->GetDocument()) {
    VORNFileHandle sourceFile;
    VORNFilePath sourcePath;
    if (source->GetFileHandle(sourceFile).IsSuccess() && sourceFile &&
        sourceFile->GetFilePath(sourcePath).IsSuccess()) {
      writer.SetProductInfo("Unknown",
                            NUVStringUtilities::VORNFilePathToMOLUnicodeString(sourcePath));
    }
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
