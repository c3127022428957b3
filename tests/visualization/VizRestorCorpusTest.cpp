#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "fuzz/harness/FuzzHarnesses.h"

namespace {

// Every saved input of the visualization corpus is read and written again; a fault
// shows as a crash or, in the sanitizer build, a report.
TEST(VizRestorCorpusTest, EverySavedInputIsReadAndWrittenAgain) {
  const std::filesystem::path folder = std::filesystem::path(KVOXML_FUZZ_CORPUS) / "visualization";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = kvoxml_test::ReadFile(entry.path());
    FuzzVisualizationReader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 1) << folder;
}

}  // namespace
