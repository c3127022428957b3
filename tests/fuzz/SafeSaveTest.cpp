/*
 * Applies the shared save checks to three ways of writing a document: the part-data writer with a
 * full path, the same writer with folder and name apart, and the policy function. Savers wraps
 * each as a call that takes a path and returns true on success, and each test passes that list to
 * one check.
 */
#include "tests/fuzz/SafeSaveSupport.h"
#include "tools/SampleData.h"
#include "tools/SamplePolicy.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>

// The part-data and policy writers; the visualization entry point has its own
// file, as its headers do not mix with the misc data's.
namespace {

using namespace savetest;

std::vector<Saver> Savers() {
  return {
      {"part-data writer, path",
       [](const std::filesystem::path& path) {
         // Data and writer are made anew in each call, since a check may call one saver more than
         // once.
         VORNKvoPartImportResult data = SampleData::MakePartImportResult();
         VORNKvoNuvXmlDocWriter writer;
         writer.Generate(data);
         return writer.Save(VORNFilePath(VORNString::FromUtf8(path.string()))).IsSuccess();
       }},
      {"part-data writer, folder and name",
       [](const std::filesystem::path& path) {
         VORNKvoPartImportResult data = SampleData::MakePartImportResult();
         VORNKvoNuvXmlDocWriter writer;
         writer.Generate(data);
         // The path is split so that folder and name together mean the same file, which the checks
         // look for under its exact name.
         return writer
             .Save(VORNString::FromUtf8(path.parent_path().string()),
                   VORNString::FromUtf8(path.filename().string()))
             .IsSuccess();
       }},
      {"policy writer",
       [](const std::filesystem::path& path) {
         return VORNKvoNuvPolicyExchangeToXmlDoc_Fct(SamplePolicy::MakePolicy(),
                                                     VORNString::FromUtf8(path.string()));
       }},
  };
}

TEST(SafeSaveTest, EachSaverWritesTheFileWhereAllowed) { ExpectWritesWhereAllowed(Savers()); }
TEST(SafeSaveTest, AMissingFolderOrAFileAsFolderFailsAndCreatesNothing) {
  ExpectMissingFolderCreatesNothing(Savers());
}
TEST(SafeSaveTest, AReadOnlyFolderFailsAndLeavesTheFileAsItWas) {
  ExpectReadOnlyFolderKeepsTheFile(Savers());
}
// The check limits files to 64 bytes, so each sample document must be longer than that for its
// save to fail.
TEST(SafeSaveTest, AFullDiskFailsAndLeavesTheFileAsItWas) { ExpectFullDiskKeepsTheFile(Savers()); }

}  // namespace
