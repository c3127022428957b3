#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlVersion.h>

// Golden files: the exact bytes of documents written by an earlier, trusted state
// of the writers, kept under tests/golden/ and compared byte for byte.
//
// A writer whose output is meant to change refreshes the goldens on purpose:
//   KVOXML_REFRESH_GOLDEN=1 ctest --preset default -R Golden
// (or run kvoxml_tests --gtest_filter='Golden*' with that variable set), then
// review `git diff tests/golden` and commit the files with the change. Without the
// variable the tests never write into the source tree.
namespace golden {

inline bool Refreshing() {
  const char* value = std::getenv("KVOXML_REFRESH_GOLDEN");
  return value && *value && std::string(value) != "0";
}

inline std::filesystem::path Root() { return KVOXML_GOLDEN_DIR; }

// The library version appears in document headers; the goldens carry a
// placeholder so that a new version number does not count as a changed document.
inline std::string WithoutVersion(std::string text) {
  const std::string version =
      std::string("Version=\"") + NUVXmlVersion::GetCurrentProductVersionAsString().c_str() + "\"";
  const std::string placeholder = "Version=\"@KVOXML_VERSION@\"";
  for (std::size_t at = text.find(version); at != std::string::npos;
       at = text.find(version, at + placeholder.size())) {
    text.replace(at, version.size(), placeholder);
  }
  return text;
}

// Compares text with the golden file at relative (below tests/golden), or writes
// the file when refreshing.
inline void Check(const std::string& relative, const std::string& written) {
  const std::string text = WithoutVersion(written);
  const std::filesystem::path path = Root() / relative;
  if (Refreshing()) {
    std::filesystem::create_directories(path.parent_path());
    kvoxml_test::WriteFile(path, text);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path))
      << path << " is missing; refresh the goldens with KVOXML_REFRESH_GOLDEN=1";
  const std::string expected = kvoxml_test::ReadFile(path);
  if (expected == text) return;
  std::size_t at = 0;
  while (at < expected.size() && at < text.size() && expected[at] == text[at]) ++at;
  const std::size_t from = at < 80 ? 0 : at - 80;
  ADD_FAILURE() << relative << " differs from its golden at byte " << at << "\n  golden:  ..."
                << expected.substr(from, 160) << "\n  written: ..." << text.substr(from, 160);
}

}  // namespace golden
