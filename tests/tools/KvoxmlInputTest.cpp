/*
 * Runs the kvoxml command through a shell on pipes, devices, standard input and /proc files, and
 * checks its exit status, standard output and standard error. The fixture first has the command
 * write its samples into a temporary folder, then derives a second policy document that differs in
 * one value. Each shell line runs inside that folder, so the relative names in it are also the
 * names expected in the messages.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "CommandRun.h"
#include "TestSupport.h"

namespace {

using kvoxml_test::CommandRun;

// Runs a shell line in which $K is the kvoxml command, in dir.
kvoxml_test::CommandRun Shell(const std::string& line, const kvoxml_test::TempDir& dir) {
  // The assignment to K is a command of its own, because the shell expands $K before it applies an
  // assignment that merely prefixes the same command.
  return kvoxml_test::RunShell("cd " + kvoxml_test::Q(dir.path().string()) +
                                   " && K=" + kvoxml_test::Q(KVOXML_TEST_TOOL) + " && " + line,
                               dir);
}

class KvoxmlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Shell("$K sample s >/dev/null", dir_).status, 0);
    // The same policy with one value changed, for the comparisons.
    std::string text = kvoxml_test::ReadFile(dir_ / "s/policy.xml");
    const std::size_t at = text.find("Value=\"");
    // Without this stop, npos + 7 would wrap round to 6 and the insertion would land in the first
    // bytes of the document.
    ASSERT_NE(at, std::string::npos);
    // Seven is the length of Value=", so the x goes just inside the quote: Value="5" would become
    // Value="x5". The document stays well formed.
    text.insert(at + 7, "x");
    kvoxml_test::WriteFile(dir_ / "changed.xml", text);
  }
  kvoxml_test::TempDir dir_;
};

// Pipes, standard input, devices and files of /proc are read to their end; what
// cannot be a document says why under the name it was given.
TEST_F(KvoxmlInputTest, EveryKindOfInputIsReadToItsEnd) {
  struct Case {
    std::string line;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // all of standard error
  };
  // The writer of the named pipe runs in the background, since opening a pipe for writing blocks
  // until a reader opens it. /dev/zero has no end, so those rows pass only if the command gives up
  // at the NUL byte. An empty err leaves standard error unchecked in the loop.
  const Case cases[] = {
      {"cat s/policy.xml | $K check /dev/stdin", 0, "/dev/stdin: ok\n", ""},
      {"$K check - <s/policy.xml", 0, "-: ok\n", ""},
      {"mkfifo f && { cat s/part.xmlData >f & } && $K info f", 0, "file: f\nkind: part-data\n", ""},
      {"cat s/policy.xml | $K roundtrip /dev/stdin out.xml && $K check out.xml", 0, "out.xml: ok\n",
       ""},
      {"$K check /dev/zero", 1, "", "kvoxml: /dev/zero:1:1: not an XML document: NUL byte\n"},
      {"$K check - </dev/zero", 1, "",
       "kvoxml: standard input:1:1: not an XML document: NUL byte\n"},
      {"$K info /dev/null", 1, "", "kvoxml: /dev/null: empty file, not an XML document\n"},
      {"head -c 200 s/policy.xml | $K check -", 1, "", ""},
      {"$K info /proc/self/status", 1, "", ""},
  };
  for (const Case& c : cases) {
    const CommandRun run = Shell(c.line, dir_);
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.err;
    // Compares just as many characters as the row gives, so an empty out accepts whatever was
    // printed.
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << c.line;
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err) << c.line;
    }
    std::filesystem::remove(dir_ / "f");
  }
  // A text cut short, and a file of /proc, are told with their place.
  const CommandRun cut = Shell("head -c 200 s/policy.xml | $K check -", dir_);
  // Searching backwards from position 0 can match at the very start only, which makes this a
  // prefix test.
  EXPECT_EQ(cut.err.rfind("kvoxml: standard input:", 0), 0u) << cut.err;
  EXPECT_NE(cut.err.find(": not a complete XML document: ends before element"), std::string::npos)
      << cut.err;
  const CommandRun proc = Shell("$K info /proc/self/status", dir_);
  EXPECT_EQ(proc.err.rfind("kvoxml: /proc/self/status:", 0), 0u) << proc.err;
  EXPECT_NE(proc.err.find("not a complete XML document"), std::string::npos) << proc.err;
}

// The exit status separates the outcomes: 0 for equal documents, 1 for a difference, 2 for a pair
// that cannot be compared.
TEST_F(KvoxmlInputTest, DiffTakesStandardInputForOneSide) {
  const CommandRun oldIn = Shell("$K diff - s/policy.xml <changed.xml", dir_);
  EXPECT_EQ(oldIn.status, 1) << oldIn.err;
  EXPECT_NE(oldIn.out.find(": Value: "), std::string::npos) << oldIn.out;
  const CommandRun newIn = Shell("$K diff s/policy.xml - <changed.xml", dir_);
  EXPECT_EQ(newIn.status, 1) << newIn.err;
  EXPECT_NE(newIn.out.find(": Value: "), std::string::npos) << newIn.out;
  const CommandRun same = Shell("cat s/policy.xml | $K diff s/policy.xml -", dir_);
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "");

  const CommandRun both = Shell("$K diff - - <s/policy.xml", dir_);
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err, "kvoxml: diff: standard input can be only one of the two documents\n");
  const CommandRun kinds = Shell("$K diff - s/mfg.xml <s/policy.xml", dir_);
  EXPECT_EQ(kinds.status, 2);
  EXPECT_EQ(
      kinds.err.rfind("kvoxml: standard input is a policy-exchange document and s/mfg.xml", 0), 0u)
      << kinds.err;
}

}  // namespace
