#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "fuzz/harness/FuzzHarnesses.h"

namespace {

// Every saved input of a corpus goes through its harness again; a fault shows as a
// crash or, in the sanitizer build, a report.
void Replay(const char* kind, int (*harness)(const std::uint8_t*, std::size_t)) {
  const std::filesystem::path folder = std::filesystem::path(KVOXML_FUZZ_CORPUS) / kind;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = kvoxml_test::ReadFile(entry.path());
    harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << folder;
}

TEST(CorpusReplayTest, PartDataReader) { Replay("part-data", FuzzPartDataReader); }
TEST(CorpusReplayTest, PolicyExchangeReader) {
  Replay("policy-exchange", FuzzPolicyExchangeReader);
}

TEST(CorpusReplayTest, AssemblyReferenceReader) {
  Replay("assembly-visualization", FuzzAssemblyReferenceReader);
}

TEST(CorpusReplayTest, AssemblyInstanceReader) {
  Replay("assembly-visualization", FuzzAssemblyInstanceReader);
}

TEST(CorpusReplayTest, StreamedWriter) { Replay("visualization", FuzzStreamedWriter); }

}  // namespace
