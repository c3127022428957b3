#include "tools/GltfExportDocument.h"

#include <filesystem>
#include <memory>
#include <utility>

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsmDisplay.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>

namespace {

bool IsPartVisualization(const NUVXmlDocReader& document) {
  return RootName(document) == "Visu" && HasMainElement(document, "VisuData");
}

bool IsAssemblyVisualization(const NUVXmlDocReader& document) {
  return RootName(document) == "Visu" && HasMainElement(document, "VisuPSData");
}

// The document is let go once read: only the read data and the glTF model are held
// while the file is serialised.
bool ExportPart(std::unique_ptr<NUVXmlDocReader> document, const std::string& in,
                const std::string& out, const GltfExportOptions& options,
                GltfExportFigures& figures, ToolWarnings& warnings, std::string& error) {
  VORNDefaultVisualizationExporter part;
  NUVXmlRestoratorVisuXMLDisplay restorator(&part);
  warnings.Add("reading " + in, document->Restore(restorator));
  document.reset();
  GltfExport gltf(options);
  gltf.SetName(std::filesystem::path(in).stem().string());
  gltf.AddPart(part);
  const bool written = gltf.Write(out, error);
  figures = gltf.GetFigures();
  figures.unreadDisplay += restorator.GetUnreadCount();
  return written;
}

// The references (with their part visualizations) and the instances (with their
// placements), read by the two assembly visualization readers from the one loaded
// document; each reference becomes one mesh, each instance a node using it.
bool ExportAssembly(std::unique_ptr<NUVXmlDocReader> document, const std::string& in,
                    const std::string& out, const GltfExportOptions& options,
                    GltfExportFigures& figures, ToolWarnings& warnings, std::string& error) {
  VORNDefaultVisualizationAsmExporter restored;
  NUVXmlRestoratorVisuXMLAsmDisplay referenceReader(&restored);
  warnings.Add("reading the references of " + in, document->Restore(referenceReader));
  auto placements = std::make_unique<VORNDefaultReferenceNameAssemblyExporter>();
  NUVXmlRestoratorVisuXMLAssembly instanceReader(placements.get());
  warnings.Add("reading the instances of " + in, document->Restore(instanceReader));
  document.reset();

  GltfExport gltf(options);
  gltf.SetName(std::filesystem::path(in).stem().string());
  std::map<std::wstring, int> numbers;
  if (const VORNDefaultVisualizationAsmReferenceArray* array =
          restored.GetDefaultAsmReferences().GetImpl()) {
    for (int i = 0; i < array->GetCount(); ++i) {
      const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
      if (!reference || numbers.count(reference->GetReferenceName().GetText())) continue;
      numbers.emplace(
          reference->GetReferenceName().GetText(),
          gltf.AddReference(reference->GetVisualization(), reference->GetReferenceName().ToUtf8()));
    }
  }
  // Groups come in document order, each a run of instances of one reference.
  for (const auto& group : placements->GetAsmReferenceInstances()) {
    const auto found = numbers.find(group.first.GetText());
    for (const auto& entry : group.second) {
      double matrix[9], translation[3];
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          matrix[row * 3 + column] = entry.second.GetElement(row, column);
        }
        translation[row] = entry.second.GetElement(row, 3);
      }
      gltf.AddInstance(found == numbers.end() ? -1 : found->second, entry.first.ToUtf8(), matrix,
                       translation);
    }
  }
  // The instances are in the model now (the references' parts are still needed).
  placements.reset();
  const bool written = gltf.Write(out, error);
  figures = gltf.GetFigures();
  figures.unreadDisplay += referenceReader.GetUnreadCount();
  return written;
}

}  // namespace

bool ExportDocumentToGltf(const std::string& in, const std::string& out,
                          const GltfExportOptions& options, GltfExportFigures* figures,
                          ToolWarnings& warnings, std::string& error) {
  auto reader = std::make_unique<NUVXmlDocReader>();
  // A part's long lists are read from their text; an assembly's parts are read
  // from the whole document.
  NUVXmlRestoratorVisuXML::KeepLongListsOut(*reader);
  if (reader->Initialize(in).IsFailure()) {
    error = reader->GetLastError();
    return false;
  }
  if (!IsPartVisualization(*reader) && reader->LoadInFull().IsFailure()) {
    error = reader->GetLastError();
    return false;
  }
  GltfExportFigures made;
  bool written = false;
  if (IsPartVisualization(*reader)) {
    written = ExportPart(std::move(reader), in, out, options, made, warnings, error);
  } else if (IsAssemblyVisualization(*reader)) {
    written = ExportAssembly(std::move(reader), in, out, options, made, warnings, error);
  } else {
    error = in + ": not a visualization document (root element \"" + RootName(*reader) + "\")";
    return false;
  }
  if (figures) *figures = made;
  return written;
}
