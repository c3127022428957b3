/*
 * Runs the built kvoxml command through the shell and checks the files and the output it leaves.
 * The fixture gives a test its own temporary folder, sends both output streams of a run into text
 * files there and reads them back as strings. The test chains the subcommands: the document
 * written by sample is parsed, then handed to info and roundtrip, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace {

class EntityToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    folder_ =
        std::filesystem::temp_directory_path() /
        ("kvoxml-entity-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // After a skip in SetUp the folder was never set, and TearDown still runs; the check keeps
    // remove_all away from an empty path.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  int Run(const std::string& arguments) const {
    // Single quotes keep a path with blanks together as one shell word.
    const std::string command = std::string("'") + KVOXML_TEST_TOOL + "' " + arguments + " > '" +
                                (folder_ / "stdout.txt").string() + "' 2> '" +
                                (folder_ / "stderr.txt").string() + "'";
    // Each run overwrites both output files, so they have to be read before the next call.
    return std::system(command.c_str());
  }
  std::string Read(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The path is taken relative to the test folder, as in "out/entities.xml".
  std::string Quoted(const std::filesystem::path& path) const {
    return "'" + (folder_ / path).string() + "'";
  }

  std::filesystem::path folder_;
};

TEST_F(EntityToolTest, SampleWritesBothListsAndInfoCountsThem) {
  ASSERT_EQ(Run("sample " + Quoted("out")), 0) << Read("stderr.txt");
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((folder_ / "out" / "entities.xml").c_str()));
  const pugi::xml_node main = document.document_element().child("EntityData");
  ASSERT_TRUE(main);
  EXPECT_STREQ(main.attribute("TopologicalEntityCount").value(), "3");
  EXPECT_STREQ(main.attribute("UntranslatedEntityCount").value(), "2");
  EXPECT_STREQ(main.first_child().name(), "TopologicalEntities");
  EXPECT_STREQ(main.last_child().name(), "UntranslatedEntities");
  // The hidden edge carries the line type whose text ends in a blank.
  const pugi::xml_node edge = main.child("TopologicalEntities").first_child().next_sibling();
  EXPECT_STREQ(edge.child_value("IsShow"), "false");
  EXPECT_STREQ(edge.child_value("LineType"), "FenceSquare ");

  ASSERT_EQ(Run("info --json " + Quoted("out/entities.xml")), 0) << Read("stderr.txt");
  const std::string json = Read("stdout.txt");
  // The figures are searched as pieces of text: their order in the output is free, but the blank
  // after the colon is not.
  for (const char* figure : {"\"kind\": \"entity-inspector\"", "\"topologicalEntities\": 3",
                             "\"untranslatedEntities\": 2", "\"hiddenEntities\": 1"}) {
    EXPECT_NE(json.find(figure), std::string::npos) << figure << " in " << json;
  }
  // There is no reader: roundtrip says so and fails.
  EXPECT_NE(Run("roundtrip " + Quoted("out/entities.xml") + " " + Quoted("again.xml")), 0);
}

}  // namespace
