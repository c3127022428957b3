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
  std::set<std::string> partDataSources;              // files of the part-data layer
};

Layers ReadLayers() {
  Layers layers;
  std::istringstream table(kvoxml_test::ReadFile(KVOXML_LAYER_TABLE));
  std::string line;
  while (std::getline(table, line)) {
    const std::string source = "partdata source: ";
    if (line.rfind(source, 0) == 0) {
      layers.partDataSources.insert(line.substr(source.size()));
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
  ASSERT_FALSE(layers.partDataSources.empty());
  int files = 0;
  for (const auto& [layer, uses] : layers.uses) {
    if (layer == "partdata") continue;
    for (const std::string& file : SourcesBelow(layer)) {
      ++files;
      const bool partData = layers.partDataSources.count(file) > 0;
      const std::set<std::string>& allowed = partData ? layers.uses.at("partdata") : uses;
      for (const auto& [delimiter, target] : Includes(file)) {
        EXPECT_EQ(delimiter, '<') << file << " includes \"" << target << "\"";
        if (target == "pugixml.hpp") {
          EXPECT_EQ(layer, "platform") << file << " reaches the DOM";
          continue;
        }
        if (target.rfind("kvoxml/", 0) != 0) continue;
        const std::string folder = target.substr(7, target.find('/', 7) - 7);
        EXPECT_TRUE(allowed.count(folder) > 0)
            << file << " (layer " << (partData ? "partdata" : layer) << ") includes " << target;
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
