/*
 * Drives the two assembly readers with arbitrary bytes and writes back what they restored. Each
 * entry point loads the bytes, restores into an exporter, rebuilds a product structure from the
 * exporter's contents and passes it to Write, which generates the document in memory and drops the
 * text. Input that does not load ends the run early, also with 0. The restore result is not looked
 * at, so whatever a partial restore left is written too.
 */
#include <string>
#include <unordered_map>

#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace {

// Writes the product structure and references as an assembly visualization document.
void Write(const VORNKvoInputProductStructure& product,
           const VORNVisualizationAsmReferenceArrayHandle& references) {
  VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
  data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(references));
  NUVXmlGeneratorVizAsm generator(data, &product);
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  (void)writer.SaveToString();
}

}  // namespace

int FuzzAssemblyReferenceReader(const std::uint8_t* data, std::size_t size) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(data, size).IsFailure()) return 0;
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  reader.Restore(restorator);
  // Each restored reference written again under its restored name.
  VORNKvoInputProductStructure product{VORNString()};
  VORNVisualizationAsmReferenceArrayHandle references(new VORNVisualizationAsmReferenceArray());
  if (const VORNDefaultVisualizationAsmReferenceArray* array =
          exporter.GetDefaultAsmReferences().GetImpl()) {
    for (int i = 0; i < array->GetCount(); ++i) {
      const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
      if (!reference) continue;
      // The index in decimal is the PID that ties a part reference to its visualization: entry 2
      // gets "2" in both places. Skipped null entries leave gaps in the numbering.
      const VORNString pid = VORNString::FromUtf8(std::to_string(i));
      product.AddPartReference(reference->GetReferenceName()).SetPID(pid);
      references->Add(VORNVisualizationAsmReferenceHandle(
          new VORNDefaultVisualizationAsmReference(pid, reference->GetDefaultVisualization())));
    }
  }
  Write(product, references);
  return 0;
}

int FuzzAssemblyInstanceReader(const std::uint8_t* data, std::size_t size) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(data, size).IsFailure()) return 0;
  VORNDefaultReferenceNameAssemblyExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  reader.Restore(restorator);
  // Every restored instance written again as a root instance of its reference.
  VORNKvoInputProductStructure product{VORNString()};
  // Maps a name back to its reference. If a name came twice, emplace would keep the first
  // reference, though both calls add to product.
  std::unordered_map<std::wstring, VORNKvoInputPSReference> byName;
  for (const VORNString& name : exporter.GetAsmReferenceNames()) {
    byName.emplace(name.GetText(), product.AddSubAssemblyReference(name));
  }
  for (const auto& group : exporter.GetAsmReferenceInstances()) {
    auto found = byName.find(group.first.GetText());
    // Instances grouped under a name that is not among the reference names are left out.
    if (found == byName.end()) continue;
    for (const auto& entry : group.second) {
      // Columns 0 to 2 form the 3x3 part and column 3 the translation, so element (1, 3) lands in
      // translation[1].
      double rows[3][3];
      double translation[3];
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) rows[r][c] = entry.second.GetElement(r, c);
        translation[r] = entry.second.GetElement(r, 3);
      }
      product.AddRootInstance(entry.first, found->second)
          .SetInstancePositionMatrix(rows, translation);
    }
  }
  // Only names and instances were taken from the exporter, hence the empty array of visualization
  // references.
  Write(product,
        VORNVisualizationAsmReferenceArrayHandle(new VORNVisualizationAsmReferenceArray()));
  return 0;
}
