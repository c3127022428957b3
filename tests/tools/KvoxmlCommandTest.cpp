#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the kvoxml command with arguments (already quoted for the shell).
CommandRun Kvoxml(const std::string& arguments, const kvoxml_test::TempDir& dir) {
  const std::string out = dir / ".stdout", err = dir / ".stderr";
  const std::string command =
      std::string("'") + KVOXML_TEST_TOOL + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, kvoxml_test::ReadFile(out),
          kvoxml_test::ReadFile(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

std::string Q(const std::string& path) { return "'" + path + "'"; }

class KvoxmlCommandTest : public ::testing::Test {
 protected:
  kvoxml_test::TempDir dir_;
};

TEST_F(KvoxmlCommandTest, SampleInfoAndRoundtripOfEveryKind) {
  const CommandRun sample = Kvoxml("sample " + Q(dir_ / "samples"), dir_);
  ASSERT_EQ(sample.status, 0) << sample.err;
  EXPECT_NE(sample.out.find("part.xmlData"), std::string::npos);
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path() / "samples")) {
    const std::string file = entry.path().string();
    const CommandRun info = Kvoxml("info " + Q(file), dir_);
    EXPECT_EQ(info.status, 0) << file << ": " << info.err;
    EXPECT_NE(info.out.find("kind: "), std::string::npos) << file;
    const CommandRun json = Kvoxml("info --json " + Q(file), dir_);
    EXPECT_EQ(json.status, 0) << file;
    EXPECT_EQ(json.out.front(), '{') << file;

    // Kinds with a reader rewrite the same bytes the second time.
    const std::string once = dir_ / "once", twice = dir_ / "twice";
    const CommandRun first = Kvoxml("roundtrip " + Q(file) + " " + Q(once), dir_);
    if (first.status != 0) {
      EXPECT_FALSE(std::filesystem::exists(once)) << file;
      continue;
    }
    ASSERT_EQ(Kvoxml("roundtrip " + Q(once) + " " + Q(twice), dir_).status, 0) << file;
    EXPECT_EQ(kvoxml_test::ReadFile(once), kvoxml_test::ReadFile(twice)) << file;
    std::filesystem::remove(once);
    std::filesystem::remove(twice);
  }
}

TEST_F(KvoxmlCommandTest, UnusableInputGivesStatusOneAndOneLine) {
  kvoxml_test::WriteFile(dir_ / "empty.xml", "");
  kvoxml_test::WriteFile(dir_ / "text.xml", "not xml at all");
  kvoxml_test::WriteFile(dir_ / "cut.xml", "<Data><MappingData>");
  kvoxml_test::WriteFile(dir_ / "other.xml", "<Unknown/>");
  for (const char* name : {"missing.xml", "empty.xml", "text.xml", "cut.xml", "other.xml"}) {
    for (const char* verb : {"info", "roundtrip"}) {
      const std::string out = dir_ / "out.xml";
      const std::string args = std::string(verb) + " " + Q(dir_ / name) +
                               (std::string(verb) == "roundtrip" ? " " + Q(out) : "");
      const CommandRun run = Kvoxml(args, dir_);
      EXPECT_EQ(run.status, 1) << verb << " " << name;
      EXPECT_EQ(run.out, "") << verb << " " << name;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_FALSE(std::filesystem::exists(out)) << verb << " " << name;
    }
  }
}

TEST_F(KvoxmlCommandTest, WrongUsageGivesStatusTwo) {
  EXPECT_EQ(Kvoxml("", dir_).status, 2);
  EXPECT_EQ(Kvoxml("frobnicate", dir_).status, 2);
  EXPECT_EQ(Kvoxml("info", dir_).status, 2);
  EXPECT_EQ(Kvoxml("info a b", dir_).status, 2);
  const CommandRun help = Kvoxml("--help", dir_);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(Kvoxml("--version", dir_).status, 0);
}

}  // namespace
