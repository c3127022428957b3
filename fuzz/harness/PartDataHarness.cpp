#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>

int FuzzPartDataReader(const std::uint8_t* data, std::size_t size) {
  VORNKvoNuvXmlDocReader reader;
  if (reader.GetDocument()->InitializeFromMemory(data, size).IsFailure()) return 0;
  VORNKvoPartImportResult result = VORNKvoPartImportResult::MakeWithEmptyContainers();
  reader.Restore(result);
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(result);
  (void)writer.GetDocument()->SaveToString();
  return 0;
}
