#include "fuzz/harness/FuzzHarnesses.h"
#include "platform/xml/NUVXmlDocReader.h"
#include "platform/xml/NUVXmlDocWriter.h"
#include "visualization/NUVXmlGeneratorVisuXML.h"
#include "visualization/NUVXmlRestoratorVisuXML.h"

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
