/*
 * Checks that a UTF-8 std::string and a std::filesystem::path lead to the same file as a wide
 * path, in a folder whose name is not ASCII. One small id mapping is saved through both kinds of
 * path and read back, then the policy exchange and the visualization writer run in the same
 * folder. Results are looked up through std::filesystem, so a garbled name shows up as a missing
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

// A folder name outside ASCII, so that a path that lost its encoding on the way
// names another file.
const char* const kFolder = "Tr\xC3\xA4ger \xE2\x98\x83";

VORNKvoPartImportResult OnePair() {
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  // The Nuv value 7 is the key that the test looks up after reading, so the two places must agree.
  data.GetMappingDataImpl()->AddIdMapping(VORNPersistentID(new VORNPersistentIDSource("S", L"o")),
                                          VORNPersistentID(new VORNPersistentIDNuv(7)));
  return data;
}

TEST(Utf8PathTest, UTF8AndFilesystemPathsNameTheSameFilesAsWidePaths) {
  kvoxml_test::TempDir dir;
  const std::filesystem::path folder = dir.path() / kFolder;
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  EXPECT_EQ(VORNFilePath(folder.string()).GetPath(), VORNString::FromUtf8(folder.string()));
  EXPECT_EQ(VORNFilePath(folder.string(), "a", false).GetPath(),
            VORNFilePath(VORNString::FromUtf8(folder.string()), L"a", false).GetPath());

  VORNKvoPartImportResult data = OnePair();
  VORNKvoNuvXmlDocWriter writer;
  ASSERT_TRUE(writer.Generate(data).IsSuccess());
  ASSERT_TRUE(writer.Save(folder / "full.xmlData").IsSuccess());
  // This overload takes the folder and the base name apart and adds the extension itself: "joined"
  // becomes joined.xmlData.
  ASSERT_TRUE(writer.Save(folder.string(), "joined").IsSuccess());
  EXPECT_TRUE(std::filesystem::exists(folder / "joined.xmlData"));

  VORNKvoPartImportResult read = VORNKvoPartImportResult::MakeWithEmptyContainers();
  VORNKvoNuvXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(folder / "full.xmlData").IsSuccess());
  reader.Restore(read);
  VORNPersistentID original;
  EXPECT_TRUE(read.GetMappingDataImpl()->FindOriginalId(
      VORNPersistentID(new VORNPersistentIDNuv(7)), original));

  // The policy reader fails on a file it cannot load.
  VORNKvoPolicyExchange policy;
  // The export has to come first, since the import on the next line reads the file it creates. One
  // call takes a string and the other a path, so both forms are exercised.
  EXPECT_TRUE(VORNKvoNuvPolicyExchangeToXmlDoc_Fct(policy, (folder / "policy.xml").string()));
  EXPECT_TRUE(VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(folder / "policy.xml", policy));

  // The visualization writer saves to the file of its target's document.
  VORNDefaultVisualizationExporter exporter;
  VORNRepresentation target(new VORNDocument(new VORNFile((folder / "part.visu").string()), L"p"));
  EXPECT_EQ(NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter), VORN_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(folder / "part.visu"));
}

}  // namespace
