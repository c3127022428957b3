#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>

// The visualization generator built from an exporter: it makes the visualization
// data (scene root, unit, views, captures, background colour, bounding sphere)
// from the exporter's objects and writes in generation mode 3. Without an
// exporter it has no data and generation mode 0.
class KVOXML_EXPORT NUVXmlGeneratorVisuXML : public NUVXmlGeneratorViz {
 public:
  explicit NUVXmlGeneratorVisuXML(const VORNVisualizationExporter* exporter);
  NUVXmlGeneratorVisuXML(const NUVXmlGeneratorVisuXML& other);
  NUVXmlGeneratorVisuXML& operator=(const NUVXmlGeneratorVisuXML& other);
  ~NUVXmlGeneratorVisuXML() override;

  // Fills data from exporter. Failing or empty exporter calls leave the matching
  // part of the data empty.
  static void FillData(const VORNVisualizationExporter& exporter, VORNKvoVizDataImpl& data);
  // Sets the header records of a part visualization document on writer: the
  // header "xmlVisu" and, when the exporter's source document names its file, the
  // reference information of that document.
  static void SetHeaders(const VORNVisualizationExporter& exporter, NUVXmlDocWriter& writer);
};

// Writes the visualization document of exporter to the file of target's document,
// at exactly that path. Returns VORN_NULL_ARGUMENT for a null argument,
// VORN_NO_DATA when the target has no document, the failing result of the
// document's file look-up, or that of the document writer's Initialize, Generate
// or Save (the later steps skipped). Nothing is written on failure.
extern "C" KVOXML_EXPORT long NUVXmlGeneratorVisuXML_DoGenerate(
    VORNRepresentation* target, VORNVisualizationExporter* exporter);
