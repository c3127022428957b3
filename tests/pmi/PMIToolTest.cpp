/*
 * Runs the built kvoxml command as a separate process and checks the files it leaves behind. SetUp
 * has the command write a sample document into a temporary folder; the tests then parse that
 * sample, send it through a roundtrip, or ask for its counts as JSON. Only exit codes and files
 * pass between command and test, so standard output is redirected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace {

// Binary mode keeps line endings as they are, which the byte comparison needs. A file that cannot
// be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The command path is quoted here, but arguments goes to the shell as it stands: callers quote
// their own paths and may add redirections.
int RunTool(const std::string& arguments) {
  const std::string command = std::string("\"") + KVOXML_TEST_TOOL + "\" " + arguments;
  return std::system(command.c_str());
}

class PMIToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    // The test name keeps the tests of this fixture apart, and anything left under the same name
    // by an earlier run is removed before the folder is made.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvoxml-pmi-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(RunTool("sample \"" + folder_.string() + "\" > /dev/null"), 0);
    sample_ = folder_ / "part.xmlData";
    ASSERT_TRUE(std::filesystem::exists(sample_));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::filesystem::path sample_;
};

TEST_F(PMIToolTest, SampleHoldsEveryAnnotationKind) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(sample_.c_str()));
  pugi::xml_node pmi = document.child("Data").child("PMIData");
  ASSERT_TRUE(pmi);
  EXPECT_EQ(document.child("Data").first_child(), pmi);
  int kinds[6] = {0, 0, 0, 0, 0, 0};
  const char* names[6] = {"Note", "Roughness", "Datum", "DatumTarget", "GDT", "Dimension"};
  bool coordinate = false, callouts = false, withPlane = false, withoutPlane = false,
       zoneModifiers = false, frame = false, datumTargets = false, capture = false;
  for (pugi::xml_node set : pmi.children("AnnotationSet")) {
    capture = capture || set.child("Capture").child("LinkedElements").child("ID");
    for (pugi::xml_node view : set.children("AnnotationView")) {
      // A missing attribute reads as false, so such a view counts as one without a plane.
      const bool plane = view.attribute("IsPlaneDefined").as_bool();
      (plane ? withPlane : withoutPlane) = true;
      for (int i = 0; i < 6; ++i) {
        // Only direct children of the view count here. A DatumTarget inside a Datum sets
        // datumTargets below instead.
        for (pugi::xml_node a : view.children(names[i])) {
          (void)a;
          ++kinds[i];
        }
      }
      int dimensions = 0;
      for (pugi::xml_node d : view.children("Dimension")) {
        ++dimensions;
        coordinate =
            coordinate || std::string(d.child("Value").attribute("Coordinates").value()) == "True";
      }
      // One single view must hold three dimensions; three spread over several views do not set
      // this.
      callouts = callouts || dimensions >= 3;
      for (pugi::xml_node g : view.children("GDT")) {
        for (pugi::xml_node row : g.children("GDTRow")) {
          // An attribute converts to true when it is present, whatever its value.
          zoneModifiers = zoneModifiers || row.attribute("ZoneModifier1Type");
          frame = frame || row.child("GDTRefFrame").child("DatumReference");
        }
      }
      for (pugi::xml_node d : view.children("Datum")) {
        datumTargets = datumTargets || d.child("DatumTarget");
      }
    }
  }
  for (int i = 0; i < 6; ++i) EXPECT_GT(kinds[i], 0) << names[i];
  EXPECT_TRUE(coordinate);
  EXPECT_TRUE(callouts);
  EXPECT_TRUE(withPlane);
  EXPECT_TRUE(withoutPlane);
  EXPECT_TRUE(zoneModifiers);
  EXPECT_TRUE(frame);
  EXPECT_TRUE(datumTargets);
  EXPECT_TRUE(capture);
}

// The PMI is read completely, so its element comes back byte for byte (other kinds
// of the part-data sample carry values their readers do not take).
TEST_F(PMIToolTest, RoundtripRewritesTheSamplePMIByteForByte) {
  const std::filesystem::path out = folder_ / "again.xmlData";
  ASSERT_EQ(RunTool("roundtrip \"" + sample_.string() + "\" \"" + out.string() + "\" > /dev/null"),
            0);
  // Cuts from the opening tag, attributes included, up to but not including the closing tag. The
  // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  const auto pmiText = [](const std::string& text) {
    const auto begin = text.find("<PMIData");
    const auto end = text.find("</PMIData>");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    return text.substr(begin, end - begin);
  };
  EXPECT_EQ(pmiText(ReadFile(out)), pmiText(ReadFile(sample_)));
}

TEST_F(PMIToolTest, InfoCountsAnnotationsByKind) {
  const std::filesystem::path json = folder_ / "info.json";
  ASSERT_EQ(RunTool("info --json \"" + sample_.string() + "\" > \"" + json.string() + "\""), 0);
  const std::string text = ReadFile(json);
  EXPECT_NE(text.find("\"pmiAnnotations\""), std::string::npos) << text.substr(0, 400);
  // The figures belong to the sample the command writes, so a change to its annotations has to be
  // followed here.
  EXPECT_NE(text.find("\"total\": 11"), std::string::npos);
  EXPECT_NE(text.find("\"Dimension\": 5"), std::string::npos);
}

}  // namespace
