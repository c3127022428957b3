/*
 * Puts the part and the assembly visualization entry points through the same four save checks: a
 * plain write, a bad folder, a read-only folder and a full disk. Savers pairs a label with a
 * callable that takes the path to write and returns true only for VORN_SUCCESS, and each test
 * hands a fresh list to one shared helper.
 */
#include "tests/fuzz/SafeSaveSupport.h"

#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace savetest;

std::vector<Saver> Savers() {
  return {
      {"visualization entry point",
       [](const std::filesystem::path& path) {
         // Only target carries the path under test. The exporter's document has a null file, so
         // the path reaches the entry point through the first argument alone.
         VORNRepresentation target(new VORNDocument(
             new VORNFile(VORNFilePath(VORNString::FromUtf8(path.string()))), L"part"));
         VORNDefaultVisualizationExporter exporter(new VORNDocument(nullptr, L"part"));
         return NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter) == VORN_SUCCESS;
       }},
      {"assembly visualization entry point",
       [](const std::filesystem::path& path) {
         VORNRepresentation target(new VORNDocument(
             new VORNFile(VORNFilePath(VORNString::FromUtf8(path.string()))), L"assembly"));
         VORNVisualizationAsmExporter exporter(new VORNDocument(nullptr, L"assembly"));
         return NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, &exporter) == VORN_SUCCESS;
       }},
  };
}

TEST(SafeSaveVisualizationTest, EachSaverWritesTheFileWhereAllowed) {
  ExpectWritesWhereAllowed(Savers());
}
TEST(SafeSaveVisualizationTest, AMissingFolderOrAFileAsFolderFailsAndCreatesNothing) {
  ExpectMissingFolderCreatesNothing(Savers());
}
TEST(SafeSaveVisualizationTest, AReadOnlyFolderFailsAndLeavesTheFileAsItWas) {
  ExpectReadOnlyFolderKeepsTheFile(Savers());
}
TEST(SafeSaveVisualizationTest, AFullDiskFailsAndLeavesTheFileAsItWas) {
  ExpectFullDiskKeepsTheFile(Savers());
}

}  // namespace
