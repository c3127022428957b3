/*
 * Runs the kvoxml command as a separate process and compares the XML documents it leaves on disk.
 * The fixture has the command write a sample, passes it through the roundtrip command twice, and
 * parses the sample and the first rewrite. Its tests then compare the MiscData subtrees of those
 * two section by section, or the two rewrites as raw bytes. One more test reads the command's JSON
 * report through a pipe, and another drives the document reader in process on a small handwritten
 * document. KVOXML_TEST_TOOL supplies the command's path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>

namespace {

// Raw format adds no indentation or line breaks, so equal strings mean equal names, attribute
// order and content. A null node prints as an empty string.
std::string Print(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The command's sample, read back and written again twice: the second and third
// documents are the same, and the misc data keeps everything the reader takes.
class MiscRoundtrip : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string tool = KVOXML_TEST_TOOL;
    // The skip returns from SetUp before dir_ is set, and the test body does not run.
    if (tool.empty()) GTEST_SKIP() << "the kvoxml command is not built";
    // One folder per test: ctest runs the tests of this fixture side by side.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           (std::string("kvoxml_misc_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, so an old once.xmlData cannot stand in for a
    // new one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::string quiet = " >/dev/null 2>&1";
    // The sample command takes a folder and puts part.xmlData there. A failed assertion leaves
    // SetUp at once and keeps the test body from running on missing files.
    ASSERT_EQ(std::system((tool + " sample " + dir_.string() + quiet).c_str()), 0);
    ASSERT_EQ(std::system((tool + " roundtrip " + (dir_ / "part.xmlData").string() + " " +
                           (dir_ / "once.xmlData").string() + quiet)
                              .c_str()),
              0);
    // The second pass reads the output of the first, which shows whether a rewritten document is a
    // fixed point of reading and writing.
    ASSERT_EQ(std::system((tool + " roundtrip " + (dir_ / "once.xmlData").string() + " " +
                           (dir_ / "twice.xmlData").string() + quiet)
                              .c_str()),
              0);
    ASSERT_TRUE(first_.load_file((dir_ / "part.xmlData").c_str()));
    ASSERT_TRUE(second_.load_file((dir_ / "once.xmlData").c_str()));
  }
  void TearDown() override {
    // TearDown also runs after a skip, when dir_ is still empty.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // A missing element gives a null node rather than an error. The returned node is a handle into
  // the fixture's document, so changes made through it change that document.
  pugi::xml_node FirstMisc() const { return first_.child("Data").child("MiscData"); }
  pugi::xml_node SecondMisc() const { return second_.child("Data").child("MiscData"); }

  std::filesystem::path dir_;
  pugi::xml_document first_;
  pugi::xml_document second_;
};

TEST_F(MiscRoundtrip, RewritingIsStable) {
  // The sample itself is left out of this comparison, because the first pass drops content such as
  // the entities of layers.
  EXPECT_EQ(ReadFile(dir_ / "once.xmlData"), ReadFile(dir_ / "twice.xmlData"));
}

TEST_F(MiscRoundtrip, FullyReadSectionsComeBackByteForByte) {
  for (const char* name : {"WCSs", "LayerFilters", "SelectionSets", "UserProperties", "Notes"}) {
    SCOPED_TRACE(name);
    // Without this check a section missing from both documents would print as two empty strings
    // and pass.
    ASSERT_TRUE(FirstMisc().child(name).first_child()) << "the sample fills every section";
    EXPECT_EQ(Print(SecondMisc().child(name)), Print(FirstMisc().child(name)));
  }
}

TEST_F(MiscRoundtrip, LayersComeBackWithoutTheirEntities) {
  pugi::xml_node layers = FirstMisc().child("Layers");
  ASSERT_TRUE(layers.find_child_by_attribute("Layer", "LayerId", "1").child("Entities"));
  // This edits only the parsed copy in first_, not the file. The loop stays valid because the
  // layers themselves are kept and just their children go.
  for (pugi::xml_node layer : layers.children("Layer")) layer.remove_child("Entities");
  EXPECT_EQ(Print(SecondMisc().child("Layers")), Print(layers));
}

TEST_F(MiscRoundtrip, MaterialsKeepValuesUnitTextsAndLinkedPairs) {
  const pugi::xml_node before = FirstMisc().child("Materials");
  const pugi::xml_node after = SecondMisc().child("Materials");
  EXPECT_STREQ(after.attribute("Count").value(), before.attribute("Count").value());
  pugi::xml_node m1 = before.first_child();
  pugi::xml_node m2 = after.first_child();
  ASSERT_TRUE(m1.child("TensileStrength"));
  // Both lists are walked in step and the loop ends with the shorter one. The two checks after it
  // require that both ended together, so a lost or added material fails.
  for (; m1 && m2; m1 = m1.next_sibling(), m2 = m2.next_sibling()) {
    // Attributes are collected as name=value strings in document order, so a changed order counts
    // as a difference too.
    std::vector<std::string> a1, a2;
    for (pugi::xml_attribute a : m1.attributes())
      a1.push_back(std::string(a.name()) + "=" + a.value());
    for (pugi::xml_attribute a : m2.attributes())
      a2.push_back(std::string(a.name()) + "=" + a.value());
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(Print(m2.child("LinkedElements")), Print(m1.child("LinkedElements")));
    // A tensile strength is not kept by the data model; unit systems and base
    // quantities are not read back.
    EXPECT_FALSE(m2.child("TensileStrength"));
    for (pugi::xml_node p1 : m1.children()) {
      if (std::string(p1.name()) == "TensileStrength" ||
          std::string(p1.name()) == "LinkedElements") {
        continue;
      }
      const pugi::xml_node p2 = m2.child(p1.name());
      ASSERT_TRUE(p2) << p1.name();
      // An attribute missing on both sides reads as empty text twice and compares equal, so a
      // value without a unit needs no special case.
      for (const char* attribute : {"Value", "UnitString", "UnitType"}) {
        EXPECT_STREQ(p2.attribute(attribute).value(), p1.attribute(attribute).value())
            << p1.name() << " " << attribute;
      }
    }
  }
  EXPECT_FALSE(m1);
  EXPECT_FALSE(m2);
}

TEST_F(MiscRoundtrip, UnreadSectionsComeBackEmpty) {
  for (const char* name : {"BimProperties", "Symmetry", "DisplaySets"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(FirstMisc().child(name).first_child());
    // A missing section would give an empty Count and fail here, so this also proves that the
    // section element is still written.
    EXPECT_STREQ(SecondMisc().child(name).attribute("Count").value(), "0");
    EXPECT_FALSE(SecondMisc().child(name).first_child());
  }
}

}  // namespace

namespace {

TEST(MiscPartData, ReaderSkipsAnAbsentMiscContainer) {
  const std::string text =
      "<Data><MiscData><Materials Count=\"1\"><Material Name=\"M\"/></Materials></MiscData>"
      "<MappingData><MappingToOriginal Count=\"0\"/></MappingData></Data>";
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "kvoxml_misc_absent.xmlData";
  {
    // The inner block closes the stream, so the text is on disk before the reader opens the file.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  VORNKvoNuvXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(VORNString::FromUtf8(path.string())).IsSuccess());
  VORNKvoPartImportResult withoutMisc = VORNKvoPartImportResult::MakeWithEmptyContainers();
  // The same reader restores twice. The first target has no misc container and must still succeed;
  // the second must then receive the material, so skipping does not use up the document.
  withoutMisc.SetMiscDataImpl(nullptr);
  EXPECT_TRUE(reader.Restore(withoutMisc).IsSuccess());
  VORNKvoPartImportResult full = VORNKvoPartImportResult::MakeWithEmptyContainers();
  EXPECT_TRUE(reader.Restore(full).IsSuccess());
  VORNKvoMiscMaterialDataIter materials = full.GetMiscDataImpl()->GetMaterialsIterator();
  ASSERT_TRUE(materials.Next());
  VORNString name;
  EXPECT_TRUE(materials.Current().GetMaterialName(name));
  EXPECT_EQ(name, VORNString(L"M"));
  std::filesystem::remove(path);
}

TEST_F(MiscRoundtrip, InfoListsTheSectionsWithTheirItemCounts) {
  const std::string command =
      std::string(KVOXML_TEST_TOOL) + " info --json " + (dir_ / "part.xmlData").string();
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The pipe is read to its end first; pclose then waits for the command and gives its exit
  // status.
  EXPECT_EQ(pclose(pipe), 0);
  const std::string expected =
      "\"miscSections\": {\n    \"WCSs\": 2,\n    \"Layers\": 2,\n    \"LayerFilters\": 2,\n"
      "    \"SelectionSets\": 2,\n    \"BimProperties\": 1,\n    \"UserProperties\": 2,\n"
      "    \"Notes\": 1,\n    \"Materials\": 2,\n    \"Symmetry\": 2,\n    \"DisplaySets\": 2\n"
      "  }";
  // The expected text is matched as one piece, so section order, indentation and counts all
  // matter.
  EXPECT_NE(output.find(expected), std::string::npos) << output;
}

}  // namespace
