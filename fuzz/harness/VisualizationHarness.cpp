#include <cstdlib>
#include <string>

#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

// What the reader made of the input, written again; with keptOut every list of
// the kinds the reader reads from their text, however short, is kept out of the
// document.
std::string ReadAndWrite(const std::uint8_t* data, std::size_t size, bool keptOut) {
  NUVXmlDocReader reader;
  if (keptOut) {
    reader.SetLongLists(NUVXmlRestoratorVisuXML::kLongLists,
                        NUVXmlRestoratorVisuXML::kLongListKinds, 1);
  }
  const VORNResult loaded = reader.InitializeFromMemory(data, size);
  if (loaded.IsFailure()) return "not loaded: " + std::to_string(loaded.GetCode());
  VORNDefaultVisualizationExporter exporter;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  const VORNResult restored = reader.Restore(restorator);
  NUVXmlGeneratorVisuXML generator(&exporter);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  return std::to_string(restored.GetCode()) + "\n" + writer.SaveToString();
}

}  // namespace

// The lists read from their text must give what the whole document gives.
int FuzzVisualizationReader(const std::uint8_t* data, std::size_t size) {
  if (ReadAndWrite(data, size, false) != ReadAndWrite(data, size, true)) std::abort();
  return 0;
}
