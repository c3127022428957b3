#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace kvoxml_test {

// Parses a written document for assertions; fails the test when it is not XML.
inline void Parse(const std::string& text, pugi::xml_document& document) {
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  ASSERT_TRUE(result) << result.description() << "\n" << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The attributes of an element as "name=value" joined by spaces, in document order.
inline std::string Attributes(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_attribute a : node.attributes()) {
    if (!text.empty()) text += ' ';
    text += a.name();
    text += '=';
    text += a.value();
  }
  return text;
}

// The names of the child elements, joined by spaces.
inline std::string ChildNames(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    if (!text.empty()) text += ' ';
    text += c.name();
  }
  return text;
}

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvoxml-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Switches the host's numeric locale to one with a comma as decimal separator for
// the test's duration; skips the test when no such locale is installed.
class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_NUMERIC, name)) {
        name_ = std::setlocale(LC_NUMERIC, nullptr);
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool Available() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  static std::string Current() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    return current ? current : "";
  }

 private:
  std::string saved_;
  std::string name_;
};

}  // namespace kvoxml_test
