#include <cstdlib>
#include <string>

#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>

namespace {

// What the part-data reader made of the input, written again; with keptOut a list
// of pairs, however short, is kept out of the document and read from its text.
std::string ReadAndWrite(const std::uint8_t* data, std::size_t size, bool keptOut) {
  VORNKvoNuvXmlDocReader reader;
  reader.GetDocument()->SetLongLists(keptOut ? NUVXmlRestoratorMapping::kLongLists : nullptr,
                                     NUVXmlRestoratorMapping::kLongListKinds, 1, "MappingData");
  const VORNResult loaded = reader.GetDocument()->InitializeFromMemory(data, size);
  if (loaded.IsFailure()) return "not loaded: " + std::to_string(loaded.GetCode());
  VORNKvoPartImportResult result = VORNKvoPartImportResult::MakeWithEmptyContainers();
  const VORNResult restored = reader.Restore(result);
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(result);
  return std::to_string(restored.GetCode()) + "\n" + writer.GetDocument()->SaveToString();
}

}  // namespace

// The pairs read from their text must give what the whole document gives.
int FuzzPartDataReader(const std::uint8_t* data, std::size_t size) {
  if (ReadAndWrite(data, size, false) != ReadAndWrite(data, size, true)) std::abort();
  return 0;
}
