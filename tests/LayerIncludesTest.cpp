#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

// Reads every include of the library and the command and holds it against the
// layers the build declares (the table the build writes beside its layer include
// roots). The build itself refuses a forbidden include in what it compiles; this
// covers every header as well, quoted includes that would go around the include
// roots, and the DOM, which only the platform layer may reach.
namespace {

namespace fs = std::filesystem;

struct Layers {
  std::map<std::string, std::set<std::string>> uses;  // layer -> folders it may include
  // The files of the layers that are lists of files rather than folders (path
  // relative to the source tree -> layer).
  std::map<std::string, std::string> listed;

  // The layer a file of the tree (relative path) belongs to.
  std::string Of(const std::string& file) const {
    const auto found = listed.find(file);
    return found != listed.end() ? found->second : file.substr(0, file.find('/'));
  }
  bool IsFolder(const std::string& layer) const {
    for (const auto& entry : listed) {
      if (entry.second == layer) return false;
    }
    return true;
  }
};

Layers ReadLayers() {
  Layers layers;
  std::istringstream table(kvoxml_test::ReadFile(KVOXML_LAYER_TABLE));
  std::string line;
  while (std::getline(table, line)) {
    const std::string file = " file: ";
    const auto marker = line.find(file);
    if (marker != std::string::npos) {
      layers.listed[line.substr(marker + file.size())] = line.substr(0, marker);
      continue;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream folders(line.substr(colon + 1));
    std::string folder;
    auto& uses = layers.uses[line.substr(0, colon)];
    while (folders >> folder) uses.insert(folder);
  }
  return layers;
}

// The files below folder (relative to the source tree) with a C++ extension.
std::vector<std::string> SourcesBelow(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KVOXML_SOURCE_DIR) / folder)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
      files.push_back(fs::relative(entry.path(), KVOXML_SOURCE_DIR).generic_string());
    }
  }
  return files;
}

// The targets of the include lines of file, each with its delimiter ('<' or '"').
std::vector<std::pair<char, std::string>> Includes(const std::string& file) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::pair<char, std::string>> found;
  std::istringstream text(kvoxml_test::ReadFile(fs::path(KVOXML_SOURCE_DIR) / file));
  std::string line;
  std::smatch match;
  while (std::getline(text, line)) {
    if (std::regex_search(line, match, include)) found.emplace_back(match[1].str()[0], match[2]);
  }
  return found;
}

TEST(LayerIncludesTest, EveryLibraryIncludeStaysWithinItsLayer) {
  const Layers layers = ReadLayers();
  ASSERT_FALSE(layers.uses.empty()) << "no layer table at " << KVOXML_LAYER_TABLE;
  ASSERT_FALSE(layers.listed.empty());
  for (const auto& [file, layer] : layers.listed) {
    EXPECT_TRUE(fs::is_regular_file(fs::path(KVOXML_SOURCE_DIR) / file)) << layer << ": " << file;
    EXPECT_TRUE(layers.uses.count(layer) > 0) << file << " in undeclared layer " << layer;
  }
  int files = 0;
  for (const auto& [folder, unused] : layers.uses) {
    if (!layers.IsFolder(folder)) continue;
    for (const std::string& file : SourcesBelow(folder)) {
      ++files;
      const std::string layer = layers.Of(file);
      const std::set<std::string>& allowed = layers.uses.at(layer);
      for (const auto& [delimiter, target] : Includes(file)) {
        EXPECT_EQ(delimiter, '<') << file << " includes \"" << target << "\"";
        if (target == "pugixml.hpp") {
          EXPECT_EQ(layer, "platform") << file << " (layer " << layer << ") reaches the DOM";
          continue;
        }
        // Generated headers (kvoxml/version.h) stand beside the folders, open to all.
        if (target.rfind("kvoxml/", 0) != 0 || target.find('/', 7) == std::string::npos) continue;
        // A header of a layer of files lies in a folder that lower layers may use:
        // only its own layer and those above it may include it.
        const std::string used = layers.Of(target.substr(7));
        EXPECT_TRUE(used == layer || allowed.count(used) > 0)
            << file << " (layer " << layer << ") includes " << target << " (layer " << used << ")";
      }
    }
  }
  EXPECT_GT(files, 100);
}

// The command is a user of the library like any other: it reads documents through
// the library's readers and its read-only walk, never through the DOM.
TEST(LayerIncludesTest, TheCommandReachesNoDomOfItsOwn) {
  // The glTF export still walks the scene itself; it is to read through the
  // library as well.
  const std::set<std::string> pending = {"tools/GltfExportDocument.cpp"};
  for (const std::string& file : SourcesBelow("tools")) {
    if (pending.count(file)) continue;
    for (const auto& [delimiter, target] : Includes(file)) {
      EXPECT_NE(target, "pugixml.hpp") << file;
    }
  }
}

}  // namespace
