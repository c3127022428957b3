#pragma once

#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads the references of an assembly visualization document (main element
// "VisuPSData") back into an assembly visualization exporter: for every
// "PSReference" a VORNDefaultVisualizationAsmReference with the reference's name
// and the part visualization stored inside the element (views, captures, scene
// graph, unit), read by the part visualization reader. The instance placements are
// not read here (NUVXmlRestoratorVisuXMLAssembly reads them).
class KVOXML_EXPORT NUVXmlRestoratorVisuXMLAsm : public NUVXmlRestoratorA {
 public:
  // The exporter is not owned and may be null (restoring the references then gives
  // VORN_NO_EXPORTER); its document is taken now.
  explicit NUVXmlRestoratorVisuXMLAsm(VORNDefaultVisualizationAsmExporter* exporter);
  NUVXmlRestoratorVisuXMLAsm(const NUVXmlRestoratorVisuXMLAsm& other);
  NUVXmlRestoratorVisuXMLAsm& operator=(const NUVXmlRestoratorVisuXMLAsm& other);
  ~NUVXmlRestoratorVisuXMLAsm() override;

  // "VisuPSData".
  MOLUnicodeString GetMainNodeName() const override;
  // Restores "PSReferences" when present, inside the numeric locale bracket; a
  // document without it restores nothing and succeeds.
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

 protected:
  // Reads the part visualization stored inside a "PSReference" element into
  // visualization, with the part visualization reader by default.
  virtual VORNResult RestorePartVisualization(const MOLIDOMElement_var& reference,
                                              VORNDefaultVisualizationExporter& visualization);

 private:
  // Hands the exporter an array of every "PSReference" of references that could be
  // read, in document order; a reference whose reading failed is left out and its
  // failure does not reach the result.
  VORNResult RestoreAsmReferences(const MOLIDOMElement_var& references);
  // One "PSReference"; reference is filled only on success.
  VORNResult RestoreAsmReference(const MOLIDOMElement_var& element,
                                 VORNVisualizationAsmReferenceHandle& reference);

  VORNDefaultVisualizationAsmExporter* exporter_;
  VORNDocument* document_;
};

// Restores the assembly visualization document of exporter's document into
// exporter. Returns VORN_NULL_ARGUMENT for a null exporter, VORN_NO_DATA when the
// exporter has no document or the document no file, the failure of the file's path
// look-up or of loading the file, and otherwise the result of restoring
// "VisuPSData" (VORN_NO_DATA when the document has none, or its root is not "Visu").
extern "C" KVOXML_EXPORT long NUVXmlRestoratorVisuXMLAsm_DoRestore(
    VORNDefaultVisualizationAsmExporter* exporter);
