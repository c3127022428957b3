/*
 * Runs the XML generator's entry function from an exporter to a file on disk and checks both the
 * returned code and what lands in the folder. The fixture gives each test an empty temporary
 * folder. A target representation supplies the output path, while the exporter supplies the source
 * document and the scene. Successful output is parsed again with pugixml, and failing calls must
 * leave the folder empty. The last test needs no folder: it uses the generator class directly to
 * check its mode and the children it writes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace viztest;

class VizEntryPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running at the same time out of each other's
    // folders. Whatever an earlier process with the same id left behind is removed before the
    // folder is created, since the file counts rely on an empty start.
    folder_ = std::filesystem::temp_directory_path() /
              ("kvoxml_viz_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }
  static VORNDocument* DocumentAt(const std::string& path, const wchar_t* name = L"part") {
    return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), name);
  }
  // Counts direct entries of the folder, subdirectories included, without descending. A directory
  // created on the way to a failed write would therefore be counted too.
  std::size_t FileCount() const {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      (void)entry;
      ++n;
    }
    return n;
  }

  std::filesystem::path folder_;
};

// A file whose path cannot be had.
class UnnamedFile : public VORNFile {
 public:
  UnnamedFile() : VORNFile(VORNFilePath()) {}
  // Leaves the output path untouched and reports an error, which the entry function is expected to
  // return unchanged.
  VORNResult GetFilePath(VORNFilePath&) const override { return VORN_IO_ERROR; }
};

TEST_F(VizEntryPointTest, WritesTheDocumentExactlyAtTheTargetPath) {
  const std::string path = PathOf("part.visu");
  VORNRepresentation target(DocumentAt(path));
  VORNDefaultVisualizationExporter exporter(DocumentAt("/models/source.prt", L"Bracket"));
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(ExampleScene().GetImpl()));

  const long result = NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter);
  // The example meshes carry no mesh body, which their writer reports; the
  // document is then not saved.
  EXPECT_EQ(result, VORN_NULL_ARGUMENT);
  // The zero here also gives the later count of 1 its meaning: that file can only come from the
  // second call.
  EXPECT_EQ(FileCount(), 0u);

  // With bodies on the leaves the document is written.
  NodeHandle root = Node(L"Root");
  // Add's result serves as the next parent, so the chain is Root, Geometry, Meshes, Mesh: four
  // nodes, with Mesh three steps below Root. The SceneNodeCount of 4 and the Level of 3 checked
  // below follow from this.
  NodeHandle meshes = Add(Add(root, L"Geometry"), L"Meshes");
  NodeHandle mesh = Add(meshes, L"Mesh");
  mesh->SetVisualizationMeshBody(
      VORNVisualizationMeshBodyHandle(new VORNDefaultVisualizationMeshBody()));
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  ASSERT_EQ(NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter), VORN_SUCCESS);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(FileCount(), 1u);

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  pugi::xml_document doc;
  // pugixml drops processing instructions under parse_default, so parse_pi is needed for the two
  // headers to be found.
  ASSERT_TRUE(doc.load_string(text.str().c_str(), pugi::parse_default | pugi::parse_pi));
  const pugi::xml_node header = doc.find_child([](const pugi::xml_node& n) {
    return n.type() == pugi::node_pi && std::string(n.name()) == "kvoxml";
  });
  // An instruction's content is one plain string to pugixml, not attributes, hence the substring
  // searches. If the instruction were absent, the null node would give an empty string and the
  // check would fail without crashing.
  EXPECT_NE(std::string(header.value()).find("DocumentName=\"xmlVisu\""), std::string::npos);
  EXPECT_NE(std::string(header.value()).find("VersionKey=\"KenvoVersion\""), std::string::npos);
  const pugi::xml_node reference = doc.find_child([](const pugi::xml_node& n) {
    return n.type() == pugi::node_pi && std::string(n.name()) == "kvoxml-reference";
  });
  const std::string ref = reference.value();
  EXPECT_NE(ref.find("Type=\"Unknown\""), std::string::npos) << ref;
  EXPECT_NE(ref.find("Path=\"/models/source.prt\""), std::string::npos) << ref;
  EXPECT_NE(ref.find("Name=\"Bracket\""), std::string::npos) << ref;
  EXPECT_NE(ref.find("Identifier=\"4294967295\""), std::string::npos) << ref;

  const pugi::xml_node main = doc.child("Visu").child("VisuData");
  ASSERT_TRUE(main);
  EXPECT_STREQ(main.attribute("SceneNodeCount").value(), "4");
  const pugi::xml_node meshNode = main.child("SceneGraph")
                                      .child("SceneNode")
                                      .child("SceneNode")
                                      .child("SceneNode")
                                      .child("SceneNode");
  // Generation mode 3: levels are written.
  EXPECT_STREQ(meshNode.attribute("Level").value(), "3");
  EXPECT_TRUE(meshNode.child("Mesh"));
}

TEST_F(VizEntryPointTest, WithoutSourceFileNoReferenceAndWithoutRootNoSceneGraph) {
  const std::string path = PathOf("empty");
  VORNRepresentation target(DocumentAt(path));
  VORNDefaultVisualizationExporter exporter(new VORNDocument(nullptr, L"unsaved"));
  ASSERT_EQ(NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter), VORN_SUCCESS);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_pi));
  EXPECT_FALSE(doc.find_child([](const pugi::xml_node& n) {
    return n.type() == pugi::node_pi && std::string(n.name()) == "kvoxml-reference";
  }));
  const pugi::xml_node main = doc.child("Visu").child("VisuData");
  ASSERT_TRUE(main);
  // The main element is still written, but bare: without a scene root even SceneNodeCount is
  // absent.
  EXPECT_FALSE(main.first_child());
  EXPECT_FALSE(main.first_attribute());
}

TEST_F(VizEntryPointTest, BadArgumentsAndTargetsWriteNothing) {
  VORNDefaultVisualizationExporter exporter;
  VORNRepresentation good(DocumentAt(PathOf("never.visu")));
  VORNRepresentation noDocument(nullptr);
  VORNRepresentation noFile(new VORNDocument(nullptr, L"x"));
  VORNRepresentation badPath(new VORNDocument(new UnnamedFile(), L"x"));
  // The parent directories are deliberately not created, so opening the file fails.
  VORNRepresentation unwritable(DocumentAt(PathOf("missing/dir/part.visu")));
  struct Case {
    const char* name;
    VORNRepresentation* target;
    VORNVisualizationExporter* exporter;
    long expected;
  };
  // The two null rows test the arguments themselves; the other four pass a usable exporter pointer
  // and differ only in how the target fails to give a writable path.
  const Case cases[] = {
      {"null target", nullptr, &exporter, VORN_NULL_ARGUMENT},
      {"null exporter", &good, nullptr, VORN_NULL_ARGUMENT},
      {"no document", &noDocument, &exporter, VORN_NO_DATA},
      {"document without file", &noFile, &exporter, VORN_NO_DATA},
      {"failing path", &badPath, &exporter, VORN_IO_ERROR},
      {"unwritable path", &unwritable, &exporter, VORN_IO_ERROR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NUVXmlGeneratorVisuXML_DoGenerate(c.target, c.exporter), c.expected) << c.name;
  }
  EXPECT_EQ(FileCount(), 0u);
}

TEST(VizVisuXMLTest, ExporterBuildsTheDataAndModeThree) {
  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(Node(L"Root").GetImpl()));
  exporter.SetBackgroundColor(1, 2, 3);
  NUVXmlGeneratorVisuXML generator(&exporter);
  // Passing 0 is expected to give back 3, the mode held after construction with an exporter;
  // without one it is 0. The call also changes the mode, so 3 is set again before writing.
  EXPECT_EQ(generator.SetGenerationMode(0), 3);
  NUVXmlGeneratorVisuXML none(nullptr);
  EXPECT_EQ(none.SetGenerationMode(0), 0);
  Written out;
  generator.SetGenerationMode(3);
  Write(generator, out);
  // The background colour comes first although the scene root was set before it: the output order
  // does not follow the order of the setter calls.
  EXPECT_EQ(ChildNames(out.main), "BackGroundColor SceneGraph");
  Written empty;
  Write(none, empty);
  EXPECT_EQ(ChildNames(empty.main), "");
}

}  // namespace
