#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/golden/GoldenSupport.h"
#include "tools/DocumentKind.h"

// The sample documents of the command, byte for byte. The sample data changes on
// purpose from time to time: refresh these goldens with it (see GoldenSupport.h).
// The fixture table of GoldenFixturesTest does not depend on the sample.
TEST(GoldenSampleTest, EverySampleDocumentMatchesItsGolden) {
  kvoxml_test::TempDir dir;
  ToolWarnings warnings;
  std::vector<std::string> names;
  for (const DocumentKind* kind : DocumentKinds()) {
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(kind->WriteSample(dir.path().string(), written, warnings, error)) << error;
    for (const std::string& path : written) {
      const std::string name = std::filesystem::path(path).filename().string();
      names.push_back(name);
      golden::Check("sample/" + name, kvoxml_test::ReadFile(path));
    }
  }
  // A sample document that is no longer written leaves a stale golden behind.
  if (golden::Refreshing()) return;
  std::vector<std::string> goldens;
  for (const auto& entry : std::filesystem::directory_iterator(golden::Root() / "sample")) {
    goldens.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::sort(goldens.begin(), goldens.end());
  EXPECT_EQ(names, goldens);
}
