#pragma once

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmExporter.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>

// The assembly visualization generator built from an exporter: its data holds the
// exporter's references and it writes in generation mode 3. It has no product
// structure, so it writes no "PSInstances" and every "PSReference" stays empty.
// Without an exporter it has no data and generation mode 0.
class KVOXML_EXPORT NUVXmlGeneratorVisuXMLAsm : public NUVXmlGeneratorVizAsm {
 public:
  explicit NUVXmlGeneratorVisuXMLAsm(const VORNVisualizationAsmExporter* exporter);
  NUVXmlGeneratorVisuXMLAsm(const NUVXmlGeneratorVisuXMLAsm& other);
  NUVXmlGeneratorVisuXMLAsm& operator=(const NUVXmlGeneratorVisuXMLAsm& other);
  ~NUVXmlGeneratorVisuXMLAsm() override;
};

// Writes the assembly visualization document of exporter to the file of target's
// document, at exactly that path. Returns VORN_NULL_ARGUMENT for a null argument,
// VORN_NO_DATA when the target has no document (or its document no file), the
// failing result of the document's file look-up, or that of the document writer's
// Initialize, Generate or Save (the later steps skipped).
extern "C" KVOXML_EXPORT long NUVXmlGeneratorVisuXMLAsm_DoGenerate(
    VORNRepresentation* target, VORNVisualizationAsmExporter* exporter);
