/*
 * Drives the kvoxml command as a child process and checks the XML that its sample subcommand
 * writes. For each test the fixture runs that subcommand into a new folder and loads the resulting
 * mfg.xml, so a test body starts from a parsed document. The bodies either search that document or
 * pass the same file to another subcommand through RunTool, judging it by exit status and captured
 * standard output. With an empty tool path the tests are skipped.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the kvoxml command with arguments; its exit status, or -1 without a command.
int RunTool(const std::string& arguments, std::string* output = nullptr) {
  const std::string tool = KVOXML_TEST_TOOL;
  if (tool.empty()) return -1;
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The test name keeps tests running in parallel from overwriting each other's output; successive
  // calls within one test can share the name because each call removes the file.
  const fs::path out = fs::temp_directory_path() / ("kvoxml_mfg_tool_" + test + ".txt");
  const int status =
      std::system(("\"" + tool + "\" " + arguments + " > \"" + out.string() + "\"").c_str());
  if (output) {
    std::ifstream in(out);
    std::ostringstream text;
    text << in.rdbuf();
    *output = text.str();
  }
  fs::remove(out);
  // std::system returns a wait status, not an exit code, so it has to be unpacked; a command ended
  // by a signal gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MfgSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    // One folder per test: ctest runs the tests in parallel.
    folder_ = fs::temp_directory_path() /
              (std::string("kvoxml_mfg_sample_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an interrupted run could otherwise stand in for output that the tool failed to
    // write.
    fs::remove_all(folder_);
    ASSERT_EQ(RunTool("sample \"" + folder_.string() + "\""), 0);
    ASSERT_TRUE(document_.load_file((folder_ / "mfg.xml").c_str()));
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  pugi::xml_document document_;
};

TEST_F(MfgSampleTest, FillsEverySectionAndEveryPatternKind) {
  const pugi::xml_node main = document_.child("MfgDocument").child("MfgData");
  ASSERT_TRUE(main);
  const char* counts[] = {
      "SimpleHoleFeatureCount",       "TaperHoleFeatureCount",       "CounterBoreHoleFeatureCount",
      "CounterDrillHoleFeatureCount", "CounterSinkHoleFeatureCount", "InternalThreadFeatureCount",
      "ExternalThreadFeatureCount",   "UnclassifiedFeatureCount",    "TechnologicalResultCount"};
  for (const char* count : counts) EXPECT_GT(main.attribute(count).as_int(), 0) << count;
  for (const char* pattern : {"RectangularPattern", "CircularPattern", "UserDefinedPattern"}) {
    // find_node walks all descendants, so the pattern may sit under any feature section.
    EXPECT_TRUE(main.find_node([&](const pugi::xml_node& n) {
      return std::string(n.name()) == pattern;
    })) << pattern;
  }
  for (const char* child :
       {"SimpleHole", "TaperHole", "CounterBoreHole", "CounterDrillHole", "CounterSinkHole",
        "ExternalThread", "InternalThread", "Unclassified"}) {
    bool found = false;
    // Each result need hold only some of the kinds; the check is that every kind turns up in at
    // least one of them.
    for (const pugi::xml_node r : main.child("TechnologicalResults").children()) {
      found = found || r.child(child);
    }
    EXPECT_TRUE(found) << child;
  }
}

TEST_F(MfgSampleTest, InfoReportsTheSectionCounts) {
  std::string json;
  ASSERT_EQ(RunTool("info --json \"" + (folder_ / "mfg.xml").string() + "\"", &json), 0);
  EXPECT_NE(json.find("\"kind\": \"mfg\""), std::string::npos) << json;
  // These counts mirror the content of the sample, so a change to the sample's features has to be
  // matched here.
  EXPECT_NE(json.find("\"SimpleHoleFeatureCount\": 2"), std::string::npos) << json;
  EXPECT_NE(json.find("\"TechnologicalResultCount\": 8"), std::string::npos) << json;
}

TEST_F(MfgSampleTest, HasNoReaderToRoundtrip) {
  // Expects the exit status 1 exactly, so a crash, which RunTool reports as -1, does not pass.
  EXPECT_EQ(RunTool("roundtrip \"" + (folder_ / "mfg.xml").string() + "\" \"" +
                    (folder_ / "out.xml").string() + "\" 2>/dev/null"),
            1);
}

}  // namespace
