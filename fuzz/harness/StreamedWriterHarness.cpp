#include <cstdlib>
#include <string>

#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

struct Written {
  std::string text;
  VORNResult result;
};

Written Write(const VORNDefaultVisualizationExporter& exporter, unsigned char options,
              NUVXmlDocWriter::Mode mode) {
  NUVXmlGeneratorVisuXML generator(&exporter);
  generator.SetGenerationMode(options % 5);
  generator.SetPreserveStructureMode((options / 5) % 2);
  generator.SetIsVisuDataDump((options / 10) % 2 != 0);
  NUVXmlDocWriter writer(mode);
  NUVXmlGeneratorVisuXML::SetHeaders(exporter, writer);
  writer.Initialize("Visu", true);
  Written out;
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  return out;
}

}  // namespace

// The first byte chooses the generation mode, the walk and the dump; the rest is
// read as a part visualization, whose data model is then written by the DOM writer
// and by the streamed one, which must agree byte for byte.
int FuzzStreamedWriter(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(data + 1, size - 1).IsFailure()) return 0;
  VORNDefaultVisualizationExporter exporter;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  reader.Restore(restorator);
  const Written dom = Write(exporter, data[0], NUVXmlDocWriter::Mode::kDom);
  const Written streamed = Write(exporter, data[0], NUVXmlDocWriter::Mode::kStream);
  if (dom.text != streamed.text || dom.result != streamed.result) std::abort();
  return 0;
}
