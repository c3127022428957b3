/*
 * Runs the command-line tool named by KVOXML_TEST_TOOL as a separate process and checks the XML
 * files it leaves behind. The fixture makes a temporary folder path for the running test and has
 * the tool fill it through "sample"; the test body then chains "roundtrip" from file to file there
 * and parses the first result with pugixml. With an empty KVOXML_TEST_TOOL the test is skipped
 * before a command is run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "TestSupport.h"

namespace {

// Gives the raw status of std::system, so only a comparison with 0 is meaningful: on Linux an exit
// code of 1 arrives here as 256.
int RunTool(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()); }

class VizRestorPMIToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the command is not built";
    // The process id and the test name keep runs that share the temporary directory from using one
    // another's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvoxml_viz_roundtrip_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    RunTool(std::string(KVOXML_TEST_TOOL) + " sample " + folder_.string());
  }
  // GoogleTest calls this after a skipped SetUp too; folder_ is then still empty.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string At(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

// Both samples go through "roundtrip" twice: the views, captures and the visual
// PMI come through, and the second pass rewrites the bytes of the first.
TEST_F(VizRestorPMIToolTest, RoundtripOfTheSamplesCarriesViewsCapturesAndPMIAndIsStable) {
  for (const char* sample : {"part-visualization", "part-visualization-dump"}) {
    const std::string in = At(std::string(sample) + ".xml");
    const std::string once = At(std::string(sample) + ".1.xml");
    const std::string twice = At(std::string(sample) + ".2.xml");
    const std::string tool = KVOXML_TEST_TOOL;
    // A failed ASSERT leaves the whole test, so the second sample is not tried once the first one
    // fails here.
    ASSERT_EQ(RunTool(tool + " roundtrip " + in + " " + once), 0) << sample;
    ASSERT_EQ(RunTool(tool + " roundtrip " + once + " " + twice), 0) << sample;
    const std::string first = kvoxml_test::ReadFile(once);
    // Without this check two empty files would pass the comparison below.
    EXPECT_FALSE(first.empty()) << sample;
    EXPECT_EQ(kvoxml_test::ReadFile(twice), first) << sample;

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(first.c_str())) << sample;
    // pugixml gives a null node for a missing child and an empty string for its attributes, so a
    // wrong structure fails the comparisons instead of crashing.
    const pugi::xml_node main = document.child("Visu").child("VisuData");
    EXPECT_STREQ(main.child("Views").attribute("ViewCount").value(), "2") << sample;
    EXPECT_STREQ(main.child("Captures").attribute("CaptureCount").value(), "3") << sample;
    EXPECT_STREQ(
        main.child("Captures").child("Capture").child("Camera").attribute("CameraName").value(),
        "Iso camera")
        << sample;
    const pugi::xml_node pmi = main.child("SceneGraph")
                                   .child("SceneNode")
                                   .find_child_by_attribute("SceneNode", "Type", "PMI");
    ASSERT_TRUE(pmi) << sample;
    EXPECT_STREQ(pmi.attribute("PMICount").value(), "9") << sample;
    const pugi::xml_node text = pmi.find_child_by_attribute("SceneNode", "Type", "Roughnesses")
                                    .child("SceneNode")
                                    .child("PMI")
                                    .child("Texts")
                                    .child("Text");
    EXPECT_STREQ(text.attribute("PMIText").value(), "Ra 1.6") << sample;
    EXPECT_STREQ(text.child("Font").attribute("FontName").value(), "ISO SANS") << sample;
    EXPECT_STREQ(text.child("AnchorPoint").attribute("X").value(), "44") << sample;
  }
}

}  // namespace
