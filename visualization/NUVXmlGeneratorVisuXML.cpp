/*
 * Exports a visualization scene as an XML document saved at the path of a target representation.
 * The generator's constructor copies the exporter's scene root, unit, views, captures, background
 * color and bounding sphere into one data object, which the base generator then holds.
 * GenerateDocument builds that generator, gives the writer its headers, and then runs Initialize,
 * Generate and Save in that order, stopping at the first failure. The exported entry point runs
 * the whole job inside an allocation guard.
 */
#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

// With a null exporter the object keeps the null data given to the base and the generation mode is
// not set here.
NUVXmlGeneratorVisuXML::NUVXmlGeneratorVisuXML(const VORNVisualizationExporter* exporter)
    : NUVXmlGeneratorViz(nullptr) {
  if (!exporter) return;
  auto* data = new VORNKvoVizDataImpl();
  NUVXmlGeneratorViz shared(data);
  FillData(*exporter, *data);
  // The cast selects the base class assignment, so the base part, built with null data, takes over
  // the filled data.
  static_cast<NUVXmlGeneratorViz&>(*this) = shared;
  SetGenerationMode(3);
}

NUVXmlGeneratorVisuXML::NUVXmlGeneratorVisuXML(const NUVXmlGeneratorVisuXML& other) = default;
NUVXmlGeneratorVisuXML& NUVXmlGeneratorVisuXML::operator=(const NUVXmlGeneratorVisuXML& other) =
    default;
NUVXmlGeneratorVisuXML::~NUVXmlGeneratorVisuXML() = default;

// Scene root, views and captures are stored only when the getter succeeds and also yields a
// non-null pointer; otherwise the setter is skipped.
void NUVXmlGeneratorVisuXML::FillData(const VORNVisualizationExporter& exporter,
                                      VORNKvoVizDataImpl& data) {
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (exporter.GetSceneRoot(root).IsSuccess() && root) {
    data.SetSceneRoot(new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(root)));
  }
  // The unit is stored whatever the getter returns, so kUndefined is what gets written if the
  // getter leaves the variable untouched.
  VORNUnit unit = VORNUnit::kUndefined;
  exporter.GetVisualizationUnit(unit);
  data.SetUnits(unit);
  VORNVisualizationViewArray* views = nullptr;
  if (exporter.GetViews(views).IsSuccess() && views) {
    data.SetViews(new VORNKvoVizViewIterImpl(VORNVisualizationViewArrayHandle(views)));
  }
  VORNVisualizationCaptureArray* captures = nullptr;
  if (exporter.GetCaptures(captures).IsSuccess() && captures) {
    data.SetCaptures(new VORNKvoVizCaptureIterImpl(VORNVisualizationCaptureArrayHandle(captures)));
  }
  unsigned short red = 0, green = 0, blue = 0;
  // The zeros above are only initial values: a failed getter skips the setter, so black is not
  // recorded as if it were a real background.
  if (exporter.GetBackgroundColor(red, green, blue)) data.SetBackgroundRGBColor(red, green, blue);
  float center[3] = {0, 0, 0};
  float radius = 0;
  if (exporter.GetBoundingSphere(center, radius)) data.SetBoundingSphere(center, radius);
}

void NUVXmlGeneratorVisuXML::SetHeaders(const VORNVisualizationExporter& exporter,
                                        NUVXmlDocWriter& writer) {
  const NUVXmlDocumentInfo info("xmlVisu", "KenvoVersion",
                                NUVXmlVersion::GetCurrentProductVersionAsString(), 1);
  writer.SetDocumentInfo(info);
  const VORNDocument* source = exporter.GetDocument();
  MOLUnicodeString path;
  // An unresolved source path is not an error for the export: the document info is already set,
  // and only the reference info is left out.
  if (NUVXmlDocumentPath::Get(source, path).IsFailure()) return;
  VORNString name;
  source->GetDocumentName(name);
  writer.SetReferenceInfo("Unknown", path, NUVStringUtilities::VORNStringToMOLUnicodeString(name),
                          0xFFFFFFFFu);
}

namespace {

// Returns the first failing result, converted to long. The target path is resolved before the
// generator is built, so a target without one fails before any scene data is collected.
long GenerateDocument(VORNRepresentation* target, VORNVisualizationExporter* exporter) {
  if (!target || !exporter) return VORN_NULL_ARGUMENT;
  MOLUnicodeString pathText;
  VORNResult result = NUVXmlDocumentPath::Get(target, pathText);
  if (result.IsFailure()) return result;

  NUVXmlGeneratorVisuXML generator(exporter);

  // The document goes to its file only: no one walks its DOM, so its bulk can
  // stream.
  NUVXmlDocWriter writer(NUVXmlDocWriter::Mode::kStream);
  NUVXmlGeneratorVisuXML::SetHeaders(*exporter, writer);

  result = writer.Initialize("Visu", true);
  if (result.IsFailure()) return result;
  result = writer.Generate(generator);
  if (result.IsFailure()) return result;
  return writer.Save(pathText);
}

}  // namespace

long NUVXmlGeneratorVisuXML_DoGenerate(VORNRepresentation* target,
                                       VORNVisualizationExporter* exporter) {
  // The generator's constructor allocates with new, so it must run inside the guard, which is
  // handed VORN_NO_MEMORY.
  return NUVXmlAllocationGuard::Run<long>([&] { return GenerateDocument(target, exporter); },
                                          VORN_NO_MEMORY);
}
