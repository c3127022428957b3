/*
 * Runs the built command line tool as a separate process and checks what it leaves behind. Before
 * each test the fixture has the tool write its samples into a fresh folder; the tests then load
 * the XML files from there or run the info command on one of them, and the folder is deleted
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace {

// Collects only standard output, up to the end of the stream. A pipe that can't be opened gives an
// empty string and the exit status is not passed on, so callers judge by the content.
std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

class VizToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the command is not built";
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder. A folder left by an earlier run under the same name is removed first, so old files
    // can't satisfy a check.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvoxml_viz_tool_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    RunCommand(std::string(KVOXML_TEST_TOOL) + " sample " + folder_.string() + " 2>/dev/null");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(VizToolTest, SampleWritesTheVisualizationWithEveryKindOfLeaf) {
  const std::string path = (folder_ / "part-visualization.xml").string();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  const pugi::xml_node main = doc.child("Visu").child("VisuData");
  ASSERT_TRUE(main);
  EXPECT_TRUE(main.child("BackGroundColor"));
  EXPECT_TRUE(main.child("BoundingSphere"));
  const pugi::xml_node root = main.child("SceneGraph").child("SceneNode");
  EXPECT_STREQ(root.attribute("Type").value(), "Root");
  // The total on VisuData must agree with the one on the scene graph.
  EXPECT_STREQ(main.attribute("SceneNodeCount").value(),
               main.child("SceneGraph").attribute("SceneNodeCount").value());
  for (const char* leaf : {"Mesh", "Wire", "PointSet", "PMI", "PolygonLoops", "TextureUVs", "Texts",
                           "Font", "LineAttribute", "PMIOwnerIDs"}) {
    EXPECT_TRUE(main.find_node([leaf](const pugi::xml_node& n) {
      return std::string(n.name()) == leaf;
    })) << leaf;
  }
  // The dump sample carries the exact curves and the layer.
  pugi::xml_document dump;
  ASSERT_TRUE(dump.load_file((folder_ / "part-visualization-dump.xml").string().c_str()));
  for (const char* element : {"CircleData", "EllipseData", "BSplineData", "LayerInfo"}) {
    EXPECT_TRUE(dump.find_node([element](const pugi::xml_node& n) {
      return std::string(n.name()) == element;
    })) << element;
  }
}

TEST_F(VizToolTest, InfoShowsSceneNodesByTypeAndMeshFigures) {
  const std::string json = RunCommand(std::string(KVOXML_TEST_TOOL) + " info --json " +
                                      (folder_ / "part-visualization.xml").string());
  EXPECT_NE(json.find("\"kind\": \"part-visualization\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"sceneNodesByType\""), std::string::npos);
  EXPECT_NE(json.find("\"Mesh\": 4"), std::string::npos) << json;
  EXPECT_NE(json.find("\"SceneNodeCount\""), std::string::npos);
  EXPECT_NE(json.find("\"triangles\": 3093"), std::string::npos) << json;
}

}  // namespace
