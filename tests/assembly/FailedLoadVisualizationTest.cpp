/*
 * Runs the three visualization restorers against files that cannot be read as their kind of
 * document and compares the codes they return. A table pairs each restorer with its main element,
 * and a small function hides the differing exporter types, so one loop can treat them alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestSupport.h"

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

// The three visualization entry points answer a document that did not load with
// its load failure, and one of another kind (another root) with VORN_NO_DATA.
namespace {

VORNDocument* DocumentAt(const std::string& path) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), VORNString());
}

struct EntryPoint {
  const char* name;
  const char* main;  // the main element it reads
  // Builds a fresh exporter for the path on each call, so no state from one failed load can reach
  // the next.
  std::function<long(const std::string&)> restore;
};

TEST(FailedLoadVisualizationTest, EachEntryPointFailsOnAMissingFileOrAnotherRoot) {
  const EntryPoint entries[] = {
      {"part visualization", "VisuData",
       [](const std::string& path) {
         VORNDefaultVisualizationExporter exporter(DocumentAt(path));
         return NUVXmlRestoratorVisuXML_DoRestore(&exporter);
       }},
      {"assembly references", "VisuPSData",
       [](const std::string& path) {
         VORNDefaultVisualizationAsmExporter exporter(DocumentAt(path));
         return NUVXmlRestoratorVisuXMLAsm_DoRestore(&exporter);
       }},
      {"assembly instances", "VisuPSData",
       [](const std::string& path) {
         VORNDefaultReferenceNameAssemblyExporter exporter(DocumentAt(path));
         return NUVXmlRestoratorVisuXMLAssembly_DoRestore(&exporter);
       }},
  };
  kvoxml_test::TempDir dir;
  for (const EntryPoint& entry : entries) {
    SCOPED_TRACE(entry.name);
    // This file is never created, whereas the other names are written anew for each entry.
    EXPECT_EQ(entry.restore(dir / "missing.xml"), VORN_IO_ERROR);
    kvoxml_test::WriteFile(dir / "empty.xml", "");
    EXPECT_EQ(entry.restore(dir / "empty.xml"), VORN_NOT_XML);
    // The expected main element is present, but under svg, as in "<svg><VisuData/></svg>". The
    // restorer must therefore check the root and not merely search for its element.
    kvoxml_test::WriteFile(dir / "other.xml", std::string("<svg><") + entry.main + "/></svg>");
    EXPECT_EQ(entry.restore(dir / "other.xml"), VORN_NO_DATA);
  }
  // The part visualization of the right kind, however empty, reads.
  kvoxml_test::WriteFile(dir / "visu.xml", "<Visu><VisuData/></Visu>");
  // Guards against a restorer that refuses everything: with the right root, an empty main element
  // is enough.
  EXPECT_EQ(entries[0].restore(dir / "visu.xml"), VORN_SUCCESS);
}

}  // namespace
