#pragma once

#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>

// What a translator hands the assembly visualization writer: the source document
// (GetDocument) and the array of the assembly's references, each with its part
// visualization.
//
// The writer needs none of its values; each reference's part visualization needs
// what VORNDefaultVisualizationExporter says.
class KVOXML_EXPORT VORNVisualizationAsmExporter : public VORNRepresentation {
 public:
  // Shares source, which may be null.
  explicit VORNVisualizationAsmExporter(VORNDocument* source = nullptr)
      : VORNRepresentation(source) {}
  ~VORNVisualizationAsmExporter() override;

  // Shares references, which may be empty.
  void SetAsmReferences(const VORNVisualizationAsmReferenceArrayHandle& references) {
    references_ = references;
  }
  // Succeeds with the array, or with null when there is none; the exporter keeps
  // ownership. On failure references is left unchanged.
  virtual VORNResult GetAsmReferences(VORNVisualizationAsmReferenceArray*& references) const;

 private:
  VORNVisualizationAsmReferenceArrayHandle references_;
};
