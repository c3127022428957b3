#pragma once

#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmExporter.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNDocument.h>

// The assembly visualization exporter that the reader of an assembly visualization
// document fills: its document names the file to read, and it receives the array
// of restored references (each a VORNDefaultVisualizationAsmReference). Because it
// is an assembly visualization exporter, what it holds can be written again.
//
// The writer needs none of its values; each reference's part visualization needs
// what VORNDefaultVisualizationExporter says.
class KVOXML_EXPORT VORNDefaultVisualizationAsmExporter : public VORNVisualizationAsmExporter {
 public:
  // Shares document, which may be null.
  explicit VORNDefaultVisualizationAsmExporter(VORNDocument* document = nullptr)
      : VORNVisualizationAsmExporter(document) {}
  ~VORNDefaultVisualizationAsmExporter() override;

  using VORNVisualizationAsmExporter::SetAsmReferences;
  // Takes a use of references and hands it out from then on; VORN_NULL_ARGUMENT,
  // nothing changed, for null.
  virtual VORNResult SetAsmReferences(VORNDefaultVisualizationAsmReferenceArray* references);
  // The array set last; empty before the first SetAsmReferences.
  const VORNDefaultVisualizationAsmReferenceArrayHandle& GetDefaultAsmReferences() const {
    return references_;
  }

 private:
  VORNDefaultVisualizationAsmReferenceArrayHandle references_;
};
