#pragma once

#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads the names and placements of an assembly visualization document (main
// element "VisuPSData") into a reference-name assembly exporter: the names of the
// "PSReferences" and, from "PSInstances", every instance of a listed reference with
// its name and 4x4 placement, in document order and grouped by reference
// (consecutive instances of one reference form one group). The part visualizations
// are not read.
//
// An instance is kept only when it has a name, a reference named by
// "IsAnInstanceOf" that is listed (exact comparison), and a complete placement
// ("X", "Y", "Z" on each of "U", "V", "W", "T"); an incomplete placement skips that
// instance alone and makes the result VORN_NO_DATA. The document's nesting of
// instances is not written, so it is not restored: every instance comes back on
// one level.
class KVOXML_EXPORT NUVXmlRestoratorVisuXMLAssembly : public NUVXmlRestoratorA {
 public:
  // The exporter is not owned and may be null (Restore then gives
  // VORN_NO_EXPORTER); its document is taken now.
  explicit NUVXmlRestoratorVisuXMLAssembly(VORNDefaultReferenceNameAssemblyExporter* exporter);
  NUVXmlRestoratorVisuXMLAssembly(const NUVXmlRestoratorVisuXMLAssembly& other);
  NUVXmlRestoratorVisuXMLAssembly& operator=(const NUVXmlRestoratorVisuXMLAssembly& other);
  ~NUVXmlRestoratorVisuXMLAssembly() override;

  // "VisuPSData".
  MOLUnicodeString GetMainNodeName() const override;
  // Between the exporter's BeginRestore and EndRestore, inside the numeric locale
  // bracket: the names and instances when "PSReferences" is present. Without
  // "PSReferences" no instance is read.
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult RestoreAsmReferencesAndInstances(const MOLIDOMElement_var& mainElement,
                                              const MOLIDOMElement_var& references);
  VORNResult RestoreAsmInstances(const MOLIDOMElement_var& instances,
                                 const VORNDynamicArray<VORNString>& names);
  // "X", "Y", "Z" of element as float: VORN_SUCCESS only when all three were read;
  // otherwise VORN_NO_DATA, and what was not read keeps its value.
  VORNResult GetTransformNode(const MOLIDOMElement_var& element, float& x, float& y,
                              float& z) const;

  VORNDefaultReferenceNameAssemblyExporter* exporter_;
  VORNDocument* document_;
};

// Restores the names and placements of the assembly visualization document of
// exporter's document into exporter. Returns VORN_NULL_ARGUMENT for a null
// exporter, VORN_NO_DATA when the exporter has no document or the document no
// file, the failure of the file's path look-up or of loading the file, and
// otherwise the result of restoring "VisuPSData" (VORN_NO_DATA when the document
// has none, or its root is not "Visu").
extern "C" KVOXML_EXPORT long NUVXmlRestoratorVisuXMLAssembly_DoRestore(
    VORNDefaultReferenceNameAssemblyExporter* exporter);
