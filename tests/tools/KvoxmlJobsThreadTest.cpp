#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The command on many threads at once, built as the tests are: under
// ThreadSanitizer a race in its own code or in what it calls fails the run.
TEST(KvoxmlJobsThreadTest, EveryVerbOverAFolderOnEightThreads) {
  kvoxml_test::TempDir dir;
  const std::string tool = KVOXML_TEST_TOOL;
  const auto run = [&](const std::string& arguments) {
    const std::string err = dir / ".stderr";
    const std::string command = "'" + tool + "' " + arguments + " >/dev/null 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    const std::string messages = kvoxml_test::ReadFile(err);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << arguments << "\n" << messages;
    EXPECT_EQ(messages.find("ThreadSanitizer"), std::string::npos) << messages;
  };
  run("sample '" + (dir / "corpus/a") + "'");
  fs::copy(dir / "corpus/a", dir / "corpus/b");
  const std::string corpus = "'" + (dir / "corpus") + "'";
  run("check --jobs 8 " + corpus);
  run("info --jobs 8 --json " + corpus);
  run("roundtrip --quiet --jobs 8 " + corpus + " '" + (dir / "out") + "'");
  run("export --jobs 8 " + corpus + " '" + (dir / "glb") + "'");
}

}  // namespace
