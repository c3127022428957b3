#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

int FuzzVisualizationReader(const std::uint8_t* data, std::size_t size) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(data, size).IsFailure()) return 0;
  VORNDefaultVisualizationExporter exporter;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  reader.Restore(restorator);
  NUVXmlGeneratorVisuXML generator(&exporter);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  (void)writer.SaveToString();
  return 0;
}
