/*
 * Runs the kvoxml command and compares its exit status, standard output, standard error and the
 * files it leaves with exact expectations. A test gets its own temporary directory from the
 * fixture, writes its inputs there (often by running "sample" and altering one piece of text in a
 * copy), runs a verb through Kvoxml and inspects the returned CommandRun. Two local helpers cover
 * what that call does not: one sends standard output to a named device, the other puts standard
 * error on a pseudo-terminal. Where a pipe, standard input or a memory limit is needed, the test
 * builds a shell command itself. Many messages are compared whole, so a change of wording in the
 * command has to be made here too.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libxml/xmlversion.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/Version.hpp>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlVersion.h>

namespace {

using kvoxml_test::CommandRun;
using kvoxml_test::Kvoxml;
using kvoxml_test::Lines;
using kvoxml_test::Q;

// GoogleTest constructs a new fixture object for each test, so tests share no files through dir_
// and can reuse names such as out.xml.
class KvoxmlCommandTest : public ::testing::Test {
 protected:
  // Dividing by a name gives a string that can be joined to messages, while path() gives the
  // directory for iteration. One test compares the complete listing of this directory and others
  // reject names starting with a dot, so a helper that captures output here has to delete its file
  // before it returns.
  kvoxml_test::TempDir dir_;
};

// Takes the set of kinds from whatever "sample" writes rather than from a list, so a newly added
// sample is put through info and roundtrip without a change here.
TEST_F(KvoxmlCommandTest, SampleInfoAndRoundtripOfEveryKind) {
  const CommandRun sample = Kvoxml("sample " + Q(dir_ / "samples"), dir_);
  ASSERT_EQ(sample.status, 0) << sample.err;
  EXPECT_NE(sample.out.find("part.xmlData"), std::string::npos);
  // stdout names every document written, and nothing else; stderr holds warnings only.
  std::vector<std::string> printed = Lines(sample.out), listed;
  // Paths are collected as the iterator builds them, folder first and then name, so the printed
  // lines have to use the folder exactly as it was given on the command line.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path() / "samples")) {
    listed.push_back(entry.path().string());
  }
  // A directory iterator visits entries in no specified order, so both lists are sorted first.
  // Comparing whole vectors also catches a name printed twice, which a lookup of each file would
  // miss.
  std::sort(printed.begin(), printed.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(printed, listed);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
  // with" and anything else gives npos. The same idiom is used throughout these tests.
  for (const auto& line : Lines(sample.err))
    EXPECT_EQ(line.rfind("kvoxml: warning: ", 0), 0u) << line;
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
    // A failure here is accepted, since some kinds have no reader, but then no output may have
    // been created. The info checks above still apply to such a kind.
    if (first.status != 0) {
      EXPECT_FALSE(std::filesystem::exists(once)) << file;
      continue;
    }
    // The second pass reads what the first one wrote. The sample and its first rewrite may differ,
    // in layout for example, but from then on the bytes must be stable.
    ASSERT_EQ(Kvoxml("roundtrip " + Q(once) + " " + Q(twice), dir_).status, 0) << file;
    EXPECT_EQ(kvoxml_test::ReadFile(once), kvoxml_test::ReadFile(twice)) << file;
    // Both outputs must go before the next sample: a file left from this round would make the
    // check for a missing output fail on a kind without a reader.
    std::filesystem::remove(once);
    std::filesystem::remove(twice);
  }
}

// What the readers leave out is one note on stderr, computed from both documents;
// --strict makes it a failure, --quiet silences it.
TEST_F(KvoxmlCommandTest, RoundtripNotesWhatDidNotComeBack) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  const std::string out = dir_ / "out.xml";
  const CommandRun viz =
      Kvoxml("roundtrip " + Q(dir_ / "s/part-visualization.xml") + " " + Q(out), dir_);
  EXPECT_EQ(viz.status, 0) << viz.err;
  // The assertion on the line count is fatal because the checks after it index lines[0].
  const std::vector<std::string> lines = Lines(viz.err);
  ASSERT_EQ(lines.size(), 1u) << viz.err;
  EXPECT_EQ(lines[0].rfind(
                "kvoxml: note: " + (dir_ / "s/part-visualization.xml") + ": not carried back: ", 0),
            0u)
      << lines[0];
  // The commas on both sides pin a complete entry in the middle of the list, so a count such as
  // x30 would not match.
  EXPECT_NE(lines[0].find(", VisuMaterial x3,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("BackGroundColor x1"), std::string::npos) << lines[0];

  // In place, what was there is counted before it is replaced: the same note.
  const std::string copy = dir_ / "in-place.xml";
  // The rewrite replaces its own input, so it works on a copy. The sample itself is needed
  // unchanged for the strict run further down.
  kvoxml_test::WriteFile(copy, kvoxml_test::ReadFile(dir_ / "s/part-visualization.xml"));
  const CommandRun inPlace = Kvoxml("roundtrip " + Q(copy) + " " + Q(copy), dir_);
  EXPECT_EQ(inPlace.status, 0) << inPlace.err;
  // Everything after this prefix in the first note, up to and including the line end, is the list
  // of losses. Cutting the prefix off and putting the copy's name in front gives the exact text
  // the in-place run must print.
  const std::string note = "kvoxml: note: " + (dir_ / "s/part-visualization.xml") + ": ";
  EXPECT_EQ(inPlace.err, "kvoxml: note: " + copy + ": " + viz.err.substr(note.size()));

  // A policy document comes back complete, so --strict has nothing to object to: status 0 and an
  // empty standard error. This is the counterpart to the failing strict run below.
  const CommandRun policy =
      Kvoxml("roundtrip --strict " + Q(dir_ / "s/policy.xml") + " " + Q(out), dir_);
  EXPECT_EQ(policy.status, 0) << policy.err;
  EXPECT_EQ(policy.err, "");

  const CommandRun strict =
      Kvoxml("roundtrip --strict " + Q(dir_ / "s/part-visualization.xml") + " " + Q(out), dir_);
  EXPECT_EQ(strict.status, 1);
  // As a failure the message loses the "note: " part and starts with the plain "kvoxml: " prefix,
  // followed by the same "not carried back" list.
  EXPECT_EQ(strict.err.rfind(
                "kvoxml: " + (dir_ / "s/part-visualization.xml") + ": not carried back: ", 0),
            0u)
      << strict.err;

  // --quiet stands before the verb, as an option of the command as a whole. With "-" as the output
  // the document goes to standard output, which is why its text is looked for in quiet.out.
  const CommandRun quiet = Kvoxml("--quiet roundtrip " + Q(dir_ / "s/part.xmlData") + " -", dir_);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_NE(quiet.out.find("<MiscData"), std::string::npos);
}

// Kinds without a reader are checked for what can be told without one: each copy
// of a sample with one fault is found, at the element's path.
TEST_F(KvoxmlCommandTest, CheckVerifiesTheStructureOfKindsWithoutAReader) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  // Each row replaces the first occurrence of from by to and expects finding somewhere in the
  // output. In the first row the list element claims 3 while it holds 2. The second row searches
  // without the element name, so it hits the attribute on MfgData, which then says 1 against the 2
  // of the list. The row for Configurations leaves the count alone and adds a third entry instead.
  const struct {
    const char* sample;
    const char* from;
    const char* to;
    const char* finding;
  } cases[] = {
      {"mfg.xml", "<SimpleHoleFeatures SimpleHoleFeatureCount=\"2\"",
       "<SimpleHoleFeatures SimpleHoleFeatureCount=\"3\"",
       "/MfgDocument/MfgData[1]/SimpleHoleFeatures[1]: \"SimpleHoleFeatureCount\" is 3 but the "
       "list holds 2 elements"},
      {"mfg.xml", "SimpleHoleFeatureCount=\"2\" ", "SimpleHoleFeatureCount=\"1\" ",
       "/MfgDocument/MfgData[1]: \"SimpleHoleFeatureCount\" is 1 but its \"SimpleHoleFeatures\" "
       "says 2"},
      {"mfg.xml", "<PrimaryDepth ", "<PrimaryDeptj ",
       "/SimpleHole[1]/PrimaryDeptj[1]: an element the document's vocabulary does not know"},
      {"entities.xml", "PersistentNameCount=\"2\"", "PersistentNameCount=\"two\"",
       "/PersistentNames[1]: \"PersistentNameCount\" is missing or not a whole number"},
      {"part-docinfo.xml", "<Configurations ConfigurationCount=\"2\">",
       "<Configurations ConfigurationCount=\"2\"><Configuration>Extra</Configuration>",
       "/Configurations[1]: \"ConfigurationCount\" is 2 but the list holds 3 elements"},
      {"assembly-misc.xml", "<Properties Name=\"Notes\" Count=\"0\" />",
       "<Properties Name=\"Notes\" Count=\"1\" />",
       "/UserProperties[1]/Properties[2]: \"Count\" is 1 but the list holds 0 elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = kvoxml_test::ReadFile(dir_ / (std::string("s/") + c.sample));
    const std::size_t at = text.find(c.from);
    // If a sample no longer contains the text, the test must stop here. Going on would call
    // replace with npos, which throws.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen(c.from), c.to);
    // The altered copy goes beside the folder "s", not into it. The original stays intact for
    // later rows that start from the same sample, as three rows do with mfg.xml.
    const std::string file = dir_ / c.sample;
    kvoxml_test::WriteFile(file, text);
    const CommandRun run = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(run.status, 1);
    // Findings for these kinds carry no line and column: the path of the element follows the file
    // name directly, so every line has to begin with "FILE: /".
    for (const std::string& line : Lines(run.out)) {
      EXPECT_EQ(line.rfind(file + ": /", 0), 0u) << line;
    }
    EXPECT_NE(run.out.find(c.finding), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
  }
}

// A mistyped verb is named with the nearest one; `help` is --help.
TEST_F(KvoxmlCommandTest, UnknownVerbsAndHelp) {
  // Expected messages are compared whole, including the line end. The rows cover a near miss with
  // a suggestion, a near miss after a leading option, a word near no verb, and an unknown word
  // given to help, which is refused in the same way as an unknown verb.
  const struct {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"inf x.xml", 2, "kvoxml: unknown command 'inf'; did you mean 'info'?\n"},
      {"--quiet chek x.xml", 2, "kvoxml: unknown command 'chek'; did you mean 'check'?\n"},
      {"frobnicate", 2, "kvoxml: unknown command 'frobnicate'; kvoxml --help lists the commands\n"},
      {"help nope", 2, "kvoxml: unknown command 'nope'; kvoxml --help lists the commands\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Kvoxml(c.arguments, dir_);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
  // Comparing two runs instead of a fixed text lets the help change freely as long as both
  // spellings print the same.
  EXPECT_EQ(Kvoxml("help", dir_).out, Kvoxml("--help", dir_).out);
  const CommandRun help = Kvoxml("help roundtrip", dir_);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, Kvoxml("roundtrip --help", dir_).out);
  EXPECT_NE(help.out.find("docs/roundtrip.md"), std::string::npos);
}

// Covers five unusable inputs with info and roundtrip and checks only the shape of the answer:
// status 1, nothing on standard output and exactly one line end on standard error. The wording is
// checked in EveryVerbAnswersUnusableInputWithItsOneLine.
TEST_F(KvoxmlCommandTest, UnusableInputGivesStatusOneAndOneLine) {
  kvoxml_test::WriteFile(dir_ / "empty.xml", "");
  kvoxml_test::WriteFile(dir_ / "text.xml", "not xml at all");
  kvoxml_test::WriteFile(dir_ / "cut.xml", "<Data><MappingData>");
  kvoxml_test::WriteFile(dir_ / "other.xml", "<Unknown/>");
  for (const char* name : {"missing.xml", "empty.xml", "text.xml", "cut.xml", "other.xml"}) {
    for (const char* verb : {"info", "roundtrip"}) {
      const std::string out = dir_ / "out.xml";
      // Only roundtrip takes a second path. For info the string ends after the input, and the
      // check for a missing output holds trivially.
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

// Status 2 means the arguments were wrong and status 1 that the input was. A job count of 0 is
// refused as an argument, although the file "a" named beside it does not exist either.
TEST_F(KvoxmlCommandTest, WrongUsageGivesStatusTwo) {
  EXPECT_EQ(Kvoxml("", dir_).status, 2);
  EXPECT_EQ(Kvoxml("frobnicate", dir_).status, 2);
  EXPECT_EQ(Kvoxml("info", dir_).status, 2);
  EXPECT_EQ(Kvoxml("info --jobs 0 a", dir_).status, 2);
  const CommandRun help = Kvoxml("--help", dir_);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(Kvoxml("--version", dir_).status, 0);
}

// Runs the command with stdout going to stdoutPath (which may be a device).
CommandRun KvoxmlTo(const std::string& arguments, const std::string& stdoutPath,
                    const kvoxml_test::TempDir& dir) {
  // The file has to lie outside the name pattern of ordinary outputs but inside the test's
  // directory, and it is read and removed before the function returns.
  const std::string err = dir / ".stderr";
  // The arguments are placed in the shell command as they are, so callers quote their paths with
  // Q. The tool, the target and the capture file are wrapped in single quotes here and so must not
  // contain one themselves.
  const std::string command = std::string("'") + KVOXML_TEST_TOOL + "' " + arguments + " >'" +
                              stdoutPath + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be decoded; anything but a
  // normal exit becomes -1, which equals none of the expected statuses. The out member stays empty
  // because standard output went to stdoutPath.
  CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "", kvoxml_test::ReadFile(err)};
  std::filesystem::remove(err);
  return run;
}

// Runs the command with stderr on a terminal (a pseudo-terminal read by the test)
// and stdout in a file; err holds what the terminal showed.
CommandRun KvoxmlOnTerminal(const std::vector<std::string>& arguments,
                            const kvoxml_test::TempDir& dir) {
  const std::string out = dir / ".stdout";
  // The child writes to the slave end as to a real terminal and the test reads the same bytes from
  // the master end.
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {-1, "", ""};
  // These arguments go to execv without a shell, so they need no quoting. The vector holds
  // pointers into the caller's strings, which outlive the call, and must end with a null pointer.
  // The casts are needed because execv is declared with non-const char pointers.
  std::vector<char*> argv{const_cast<char*>(KVOXML_TEST_TOOL)};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // In the child, standard output goes to the file and standard error to the slave end before the
  // program is replaced. If execv returns at all it has failed; _exit then ends the child with 127
  // without running the test program's exit handlers or flushing its copied buffers.
  if (child == 0) {
    const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    ::close(master);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(slave);
  // The parent has just closed its own slave descriptor. Had it stayed open, the terminal would
  // still count as in use after the child ended, and the loop below would wait for ever.
  std::string terminal;
  char buffer[4096];
  // On Linux a read from the master fails once the last slave descriptor is closed, so the loop
  // ends on a negative result as well as on zero. All output is drained before waitpid, because a
  // child that filled the terminal's buffer would block while the parent waited for it.
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) terminal.append(buffer, n);
  ::close(master);
  int raw = 0;
  ::waitpid(child, &raw, 0);
  // The terminal text replaces standard error in the result. It is as the terminal delivers it, so
  // it contains the carriage returns used to redraw a line.
  CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, kvoxml_test::ReadFile(out), terminal};
  std::filesystem::remove(out);
  return run;
}

// Identifiers of three forms, and a pair without the translated identifier.
constexpr const char* kMappingDocument =
    "<Data><MappingData><MappingToOriginal Count=\"3\">"
    "<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"5\"/>"
    "<OriginalID Description=\"SourceModel\" String=\"Face.1\"/></Mapping>"
    "<Mapping><PersistentID Instance=\"A\"><PersistentID Instance=\"B\">"
    "<PersistentID Description=\"NUV PersistentTag\" UInt=\"7\"/></PersistentID></PersistentID>"
    "<OriginalID Description=\"SourceModel\" String=\"Body\"/></Mapping>"
    "<Mapping><OriginalID Description=\"SourceModel\" String=\"Unnamed\"/></Mapping>"
    "</MappingToOriginal></MappingData></Data>";

// One pair with both identifiers, so the readers report nothing: used where a test needs status 0
// and an empty standard error. The text must begin with the six characters "<Data>", because the
// progress test cuts them off to insert a large comment.
constexpr const char* kCompleteMappingDocument =
    "<Data><MappingData><MappingToOriginal Count=\"1\">"
    "<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"5\"/>"
    "<OriginalID Description=\"SourceModel\" String=\"Face.1\"/></Mapping>"
    "</MappingToOriginal></MappingData></Data>";

// Checks the same kinds of bad input as the earlier test, plus a folder, against the exact
// message, and for check and info --json too.
TEST_F(KvoxmlCommandTest, EveryVerbAnswersUnusableInputWithItsOneLine) {
  kvoxml_test::WriteFile(dir_ / "empty.xml", "");
  kvoxml_test::WriteFile(dir_ / "text.xml", "not xml at all");
  kvoxml_test::WriteFile(dir_ / "cut.xml", "<Data><MappingData>");
  kvoxml_test::WriteFile(dir_ / "other.xml", "<Unknown/>");
  std::filesystem::create_directory(dir_ / "folder.xml");
  // The places are those of the last character of the text: "not xml at all" has 14 characters,
  // and "<Data>" with 6 and "<MappingData>" with 13 end at column 19. These two rows set prefix
  // because the parser's reason follows the place and is left open.
  const struct {
    const char* file;
    std::string message;  // the whole line, or its start when prefix is set
    bool prefix;
  } cases[] = {
      {"missing.xml", ": cannot open: No such file or directory", false},
      {"empty.xml", ": empty file, not an XML document", false},
      {"text.xml", ":1:14: not a complete XML document: ", true},
      {"cut.xml", ":1:19: not a complete XML document: ", true},
      {"other.xml", ": not a document kvoxml knows (root element \"Unknown\")", false},
      {"folder.xml", ": is a folder with no files below it", false},
  };
  const std::string out = dir_ / "out.xml";
  for (const auto& c : cases) {
    const std::string in = dir_ / c.file;
    const std::string expected = "kvoxml: " + in + c.message;
    for (const std::string verb : {"info", "info --json", "check", "roundtrip"}) {
      // The output is filled anew for each run, so both overwriting it and deleting it would show.
      // Only roundtrip is given the path; the other verbs must leave it alone in any case.
      kvoxml_test::WriteFile(out, "keep");
      const CommandRun run =
          Kvoxml(verb + " " + Q(in) + (verb == "roundtrip" ? " " + Q(out) : ""), dir_);
      EXPECT_EQ(run.status, 1) << verb << " " << c.file;
      EXPECT_EQ(run.out, "") << verb << " " << c.file;
      const std::vector<std::string> lines = Lines(run.err);
      ASSERT_EQ(lines.size(), 1u) << verb << " " << c.file << ": " << run.err;
      // substr cuts the line to the expected length, so a line that is too short still fails, and
      // the failure message shows both texts.
      if (c.prefix) {
        EXPECT_EQ(lines[0].substr(0, expected.size()), expected) << verb;
      } else {
        EXPECT_EQ(lines[0], expected) << verb;
      }
      EXPECT_EQ(kvoxml_test::ReadFile(out), "keep") << verb << " " << c.file;
    }
  }
}

// Three different obstacles: the output's folder does not exist, the output is itself a folder,
// and the input's kind has no reader. The first two are reported against the output and the last
// against the input.
TEST_F(KvoxmlCommandTest, RoundtripLeavesOutAloneWhenItCannotBeWritten) {
  const std::string in = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(in, kCompleteMappingDocument);
  kvoxml_test::WriteFile(dir_ / "docinfo.xml", "<Doc><PartDocInfo/></Doc>");
  std::filesystem::create_directory(dir_ / "folder");
  const struct {
    std::string in, out, message;
  } cases[] = {
      {in, dir_ / "none/out.xml",
       "kvoxml: cannot write " + (dir_ / "none/out.xml") + ": No such file or directory"},
      {in, dir_ / "folder", "kvoxml: cannot write " + (dir_ / "folder") + ": is a folder"},
      {dir_ / "docinfo.xml", dir_ / "out.xml",
       "kvoxml: " + (dir_ / "docinfo.xml") +
           ": the library has no reader for document-information documents"},
  };
  // This file is the output of the last row, where the command fails before it has a document to
  // save. Its text must survive.
  kvoxml_test::WriteFile(dir_ / "out.xml", "keep");
  for (const auto& c : cases) {
    const CommandRun run = Kvoxml("roundtrip " + Q(c.in) + " " + Q(c.out), dir_);
    EXPECT_EQ(run.status, 1) << c.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message + "\n");
  }
  EXPECT_EQ(kvoxml_test::ReadFile(dir_ / "out.xml"), "keep");
  // The missing folder must not be created on the way to the failure, and the existing one must
  // stay empty, with no partly written file in it.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "folder"));
  // No file of the command's own is left behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // The comparison is with the complete listing, so an extra file under any name fails it, not
  // just one with a known temporary suffix.
  EXPECT_EQ(names,
            (std::vector<std::string>{"docinfo.xml", "folder", "mapping.xmlData", "out.xml"}));
}

// The input is its own output here, so the document has to be read completely before the file is
// replaced. The two empty streams show that this mapping passes without a warning or note.
TEST_F(KvoxmlCommandTest, RoundtripInPlaceKeepsThePermissionsOfOut) {
  const std::string file = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(file, kCompleteMappingDocument);
  // 0640 differs from the 0644 that a plainly created file gets under the common umask 022, so a
  // replacement that did not take over the old mode would be noticed.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const CommandRun run = Kvoxml("roundtrip " + Q(file) + " " + Q(file), dir_);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // The mask drops the file type bits from st_mode and keeps the permissions together with the
  // set-user-ID, set-group-ID and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  pugi::xml_document document;
  kvoxml_test::Parse(kvoxml_test::ReadFile(file), document);
  // The permissions alone would also be right for a file that was never rewritten or was emptied,
  // so the identifier is read back from the parsed result.
  EXPECT_STREQ(document.select_node("/Data/MappingData/MappingToOriginal/Mapping/OriginalID")
                   .node()
                   .attribute("String")
                   .value(),
               "Face.1");
}

TEST_F(KvoxmlCommandTest, RoundtripWritesThroughLinksAndPipesThatOutNames) {
  const std::string in = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(in, kCompleteMappingDocument);
  // The plain run provides the reference bytes. The link and the pipe must yield exactly the same,
  // so only the way of saving is under test.
  ASSERT_EQ(Kvoxml("roundtrip " + Q(in) + " " + Q(dir_ / "plain.xml"), dir_).status, 0);
  const std::string expected = kvoxml_test::ReadFile(dir_ / "plain.xml");
  // Without this, an empty reference would match an empty target and an empty pipe.
  ASSERT_NE(expected, "");

  // A link to a file stays a link; the file it names gets the document.
  kvoxml_test::WriteFile(dir_ / "target.xml", "old");
  std::filesystem::create_symlink(dir_ / "target.xml", dir_ / "link.xml");
  const CommandRun linked = Kvoxml("roundtrip " + Q(in) + " " + Q(dir_ / "link.xml"), dir_);
  EXPECT_EQ(linked.status, 0) << linked.err;
  // is_symlink looks at the link itself and does not follow it. Saving by renaming a new file over
  // the link's own name would turn it into a regular file and leave target.xml with "old".
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.xml"));
  EXPECT_EQ(kvoxml_test::ReadFile(dir_ / "target.xml"), expected);

  // A pipe is written into, not replaced (named through a link of the test's own,
  // so that a command that replaced it would only replace the link).
  std::filesystem::create_symlink("/dev/stdout", dir_ / "stdout");
  // Inside the command /dev/stdout leads to the pipe that cat reads. The shell reports the status
  // of the last command of a pipeline, so the 0 expected below is that of cat; whether kvoxml did
  // its work shows in the bytes that arrived.
  const std::string command = std::string("'") + KVOXML_TEST_TOOL + "' roundtrip " + Q(in) + " " +
                              Q(dir_ / "stdout") + " | cat >" + Q(dir_ / "piped.xml");
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "stdout"));
  EXPECT_EQ(kvoxml_test::ReadFile(dir_ / "piped.xml"), expected);
}

// Both writing verbs save through the library's one save: "-" is standard input
// and output, links stay links, planted names beside OUT stay untouched, an
// existing OUT keeps its permissions, a device is written into.
TEST_F(KvoxmlCommandTest, RoundtripAndExportSaveAlike) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  // The magic is what the output must start with: an XML declaration for roundtrip, and the four
  // letters that open a binary glTF file for export. It proves that the reference is of the right
  // format before anything is compared with it.
  const struct {
    const char* verb;
    std::string in, extension, magic;
  } verbs[] = {
      {"roundtrip", dir_ / "s/part.xmlData", ".xml", "<?xml"},
      {"export", dir_ / "s/part-visualization.xml", ".glb", "glTF"},
  };
  for (const auto& v : verbs) {
    SCOPED_TRACE(v.verb);
    const std::string verb = std::string(v.verb) + " ";
    const std::string plain = dir_ / (std::string("plain") + v.extension);
    // Writing to a new, ordinary name gives the reference for the other ways of saving.
    ASSERT_EQ(Kvoxml(verb + Q(v.in) + " " + Q(plain), dir_).status, 0);
    const std::string expected = kvoxml_test::ReadFile(plain);
    ASSERT_EQ(expected.rfind(v.magic, 0), 0u);

    // Standard output, and standard input.
    const std::string piped = dir_ / "piped";
    // Standard error is discarded because a rewrite may print notes, which are not the subject
    // here. The comparison below shows that nothing but the document goes to standard output.
    std::string command = std::string("'") + KVOXML_TEST_TOOL + "' " + verb + Q(v.in) +
                          " - 2>/dev/null | cat >" + Q(piped);
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(kvoxml_test::ReadFile(piped), expected);
    const std::string fromInput = dir_ / (std::string("from-input") + v.extension);
    // The "-" is now the input and the shell feeds the sample to it. Standard output is discarded
    // too, since the document goes to a named file this time.
    command = std::string("'") + KVOXML_TEST_TOOL + "' " + verb + "- " + Q(fromInput) + " <" +
              Q(v.in) + " 2>/dev/null >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Only the first four bytes are compared for this route: "<?xm" for roundtrip and "glTF" for
    // export. It checks the format written from standard input, not the full content.
    EXPECT_EQ(kvoxml_test::ReadFile(fromInput).substr(0, 4), expected.substr(0, 4));

    // A link stays a link; a planted OUT.part (a link to another file) and a file
    // named like a temporary one stay as they were; permissions are kept.
    const std::string link = dir_ / (std::string("link") + v.extension);
    const std::string real = dir_ / (std::string("real") + v.extension);
    // A symbolic link can be made before its target exists; the target is written a few lines
    // further down.
    std::filesystem::create_symlink(real, link);
    const std::string victim = dir_ / "victim";
    kvoxml_test::WriteFile(victim, "victim");
    // The name with ".part" is planted beside the link and beside the file it leads to, since a
    // temporary file could be placed next to either. A save that opened such a fixed name would
    // write through the link into the victim file.
    std::filesystem::create_symlink(victim, link + ".part");
    std::filesystem::create_symlink(victim, real + ".part");
    kvoxml_test::WriteFile(real, "old");
    // 0600 is narrower than the usual default, so a file created anew and moved into place would
    // show wider permissions.
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    const CommandRun run = Kvoxml(verb + Q(v.in) + " " + Q(link), dir_);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(kvoxml_test::ReadFile(real), expected);
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(kvoxml_test::ReadFile(victim), "victim");
    EXPECT_TRUE(std::filesystem::is_symlink(link + ".part"));

    // The null device must be opened and written into. If it were replaced by rename, the second
    // check would find a regular file instead of a character device.
    if (std::string(v.verb) == "roundtrip") {  // export takes only .glb and .gltf names
      EXPECT_EQ(Kvoxml(verb + Q(v.in) + " /dev/null", dir_).status, 0);
      EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    }
    // The names "victim" and "piped" are used again for the next verb, so the round cleans up. For
    // a symbolic link, remove deletes the link and not what it points to.
    for (const std::string& name : {link, link + ".part", real + ".part", real, victim, piped}) {
      std::filesystem::remove(name);
    }
  }
  // Nothing of the command's own is left beside the outputs.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    // The check is for names starting with a dot, which none of the outputs above has.
    EXPECT_NE(entry.path().filename().string().rfind(".", 0), 0u) << entry.path();
  }
}

// Text of a document never reaches the terminal raw: every verb shows its control
// characters (C0, DEL, C1) escaped.
TEST_F(KvoxmlCommandTest, ControlCharactersOfDocumentTextsAreShownEscaped) {
  const std::string texts = dir_ / "texts.xmlData";
  // The character references put ESC (27), a line feed (10) and DEL (127) into texts the command
  // prints: the document name in the header and the description of an identifier. Printed raw, ESC
  // followed by "[2J" would clear a terminal.
  kvoxml_test::WriteFile(
      texts, R"(<?kvoxml DocumentName="d&#27;[2J" VersionKey="k" Version="v" VersionID="1"?>)"
             R"(<Data><MappingData><MappingToOriginal Count="1"><Mapping>)"
             R"(<PersistentID Description="X&#27;[31m&#10;Y&#127;" UInt="4"/></Mapping>)"
             R"(</MappingToOriginal></MappingData></Data>)");
  const std::string root = dir_ / "root.xml";
  // The bytes C2 9B are the UTF-8 form of U+009B, a control character beyond ASCII. It stands in
  // the name of the root element, which error messages quote as well.
  kvoxml_test::WriteFile(root, "<a\xC2\x9B/>");
  const struct {
    std::string arguments, shown;
  } cases[] = {
      {"info " + Q(texts), "X\\x1b[31m\\x0aY\\x7f: 1"},
      {"info " + Q(texts), "header: d\\x1b[2J, k v"},
      {"info --json " + Q(texts), "\"X\\u001b[31m\\nY\\u007f\": 1"},
      {"check " + Q(texts), "MappingData"},
      {"roundtrip " + Q(texts) + " " + Q(dir_ / "out.xml"), "MappingData"},
      {"info " + Q(root), "root element \"a\\u009b\""},
      {"check " + Q(root), "root element \"a\\u009b\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandRun run = Kvoxml(c.arguments, dir_);
    // Depending on the verb the text appears on either stream, so both are searched together.
    const std::string all = run.out + run.err;
    EXPECT_NE(all.find(c.shown), std::string::npos) << all;
    for (const char ch : all) {
      // char may be signed, and then the bytes of a UTF-8 sequence would be negative and fail the
      // comparison with 0x20. The conversion keeps them in the range 128 to 255.
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte >= 0x20 || byte == '\n') << "raw control character " << int(byte);
      // Stops after the first offending byte, so that one raw text does not produce a long series
      // of failures.
      if (byte < 0x20 && byte != '\n') break;
    }
    // The loop lets both bytes of this character pass, as each is above 0x20, so the pair is
    // looked for separately.
    EXPECT_EQ(all.find("\xC2\x9B"), std::string::npos);
  }
}

// Edges whose point count claims far more points than they hold: the readers
// report it, and no verb makes up the points (the rewrite stays near the size of
// the file, instead of a thousand times it).
TEST_F(KvoxmlCommandTest, ACountNeverCreatesItems) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  std::string text = kvoxml_test::ReadFile(dir_ / "s/part-visualization.xml");
  // Positions are narrowed step by step: the list of wire edges, then the first edge in it, then
  // the end of that edge. The space in "<Edge " keeps the search from matching "<Edges", and 7 is
  // the length of "</Edge>".
  const std::size_t edges = text.find("<Edges WireEdgeCount=");
  const std::size_t first = text.find("<Edge ", edges);
  const std::size_t end = text.find("</Edge>", first) + 7;
  ASSERT_NE(edges, std::string::npos);
  std::string edge = text.substr(first, end - first);
  const std::string points = "<Points PointCount=\"";
  const std::size_t claim = edge.find(points);
  ASSERT_NE(claim, std::string::npos);
  // The offset just behind the opening quote. The digits up to the closing quote are replaced,
  // whatever their number, so the test does not depend on the sample's own count.
  const std::size_t number = claim + points.size();
  edge.replace(number, edge.find('"', number) - number, "65536");
  std::string many;
  // 200 copies that each claim 65536 points make 13,107,200 claimed points, while the file holds
  // just the few that were copied. Space reserved or filled by the claim would show at once in the
  // output size.
  for (int i = 0; i < 200; ++i) many += edge;
  text.replace(first, end - first, many);
  const std::string in = dir_ / "claims.xml";
  kvoxml_test::WriteFile(in, text);

  const CommandRun check = Kvoxml("check " + Q(in), dir_);
  EXPECT_EQ(check.status, 1) << check.out << check.err;
  // All 200 altered edges must be counted as unreadable. The total after "of" depends on the
  // sample and is left open.
  EXPECT_NE(check.out.find("VisuData: 200 of "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(" faces, edges and point sets could not be read"), std::string::npos)
      << check.out;
  const CommandRun roundtrip = Kvoxml("roundtrip " + Q(in) + " " + Q(dir_ / "out.xml"), dir_);
  EXPECT_EQ(roundtrip.status, 0) << roundtrip.err;
  // The limit is relative to the altered input, so it stays valid when the sample changes. The
  // rewrite still succeeds: the faulty counts do not stop it.
  EXPECT_LT(std::filesystem::file_size(dir_ / "out.xml"), 2 * text.size());
  const CommandRun exported = Kvoxml("export " + Q(in) + " " + Q(dir_ / "out.glb"), dir_);
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_LT(std::filesystem::file_size(dir_ / "out.glb"), text.size());
}

// No reader refuses a coordinate or placement that is not a finite number;
// check names each one.
TEST_F(KvoxmlCommandTest, CheckReportsNumbersThatAreNotFinite) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  // The three rows use the spellings nan, inf and -inf, on a placement, a vertex and a normal.
  // Each is text that a number parser may accept, so the reading itself does not fail and the
  // finding has to come from a separate test of the value.
  const struct {
    const char* sample;
    std::string from, to, finding;
  } cases[] = {
      {"assembly-visualization.xml", "<T X=\"0\"", "<T X=\"nan\"",
       "/Visu/VisuPSData/PSInstances[1]/PSInstance[1]/T[1]: 0x1000001 (no data): X is not a "
       "finite number (nan)"},
      {"part-visualization.xml", "<Vertex Index=\"0\" X=\"0\"", "<Vertex Index=\"0\" X=\"inf\"",
       "/Vertex[1]: 0x1000001 (no data): X is not a finite number (inf)"},
      {"part-visualization.xml", "NZ=\"1\"", "NZ=\"-inf\"",
       "/Normal[1]: 0x1000001 (no data): NZ is not a finite number (-inf)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = kvoxml_test::ReadFile(dir_ / (std::string("s/") + c.sample));
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    const std::string file = dir_ / "nonfinite.xml";
    kvoxml_test::WriteFile(file, text);
    const CommandRun run = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.finding), std::string::npos) << run.out;
    // The line named holds the element.
    const std::size_t place = run.out.find(file + ":") + file.size() + 1;
    const std::size_t line = std::stoul(run.out.substr(place));
    std::istringstream lines(text);
    std::string held;
    // Lines are numbered from 1, so reading as many lines as the number says leaves the named one
    // in held.
    for (std::size_t i = 0; i < line; ++i) std::getline(lines, held);
    EXPECT_NE(held.find(c.to), std::string::npos) << held;
  }
}

// The readers take what is not XML; check names each such place with its line
// and column and exits 1, roundtrip warns and writes a well-formed document.
TEST_F(KvoxmlCommandTest, CheckIsStrictAboutWhatIsNotXml) {
  const std::string policy = "<PolicyExchange><Policy/></PolicyExchange>";
  // Builds the same document as UTF-16 with the low byte first: the mark FF FE, then each ASCII
  // character followed by a zero byte. The single zero byte at the end makes the length odd. Zeros
  // are appended as characters because a string literal would end at the first one. The 42
  // characters are complete, so the fault is reported at column 43.
  const std::string wide = std::string("\xFF\xFE") + [] {
    std::string text;
    for (const char c : std::string("<PolicyExchange><Policy/></PolicyExchange>")) {
      text += c;
      text += '\0';
    }
    return text;
  }() + std::string(1, '\0');
  // Findings are written as "line L, column C: reason" and converted below. In the first row the
  // second attribute ends at column 27 and the place is the one after it, 28. In the row with the
  // byte FF the place is the byte itself, column 37. In the last row each entity is ten times the
  // one before, from 10 characters for a to 100,000,000 for h, so the three references would
  // expand to 300,000,000 characters.
  const struct {
    const char* name;
    std::string text, finding;
  } cases[] = {
      {"duplicate attributes", "<PolicyExchange A=\"1\" A=\"2\"><Policy/></PolicyExchange>",
       "line 1, column 28: Attribute A redefined"},
      {"two root elements", policy + "\n<Second/>", "line 2, column 1: Extra content"},
      {"raw control character", "<PolicyExchange>\n<Policy PolicyName=\"a\x01\"/></PolicyExchange>",
       "line 2, column 22: invalid character in attribute value"},
      {"invalid UTF-8", "<PolicyExchange><Policy PolicyName=\"\xFF\"/></PolicyExchange>",
       "line 1, column 37: Input is not proper UTF-8"},
      {"odd-length UTF-16", wide, "line 1, column 43: UTF-16 text with an odd number of bytes"},
      // Never expanded by the check, however small the file.
      {"nested entities",
       "<!DOCTYPE PolicyExchange [<!ENTITY a \"aaaaaaaaaa\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
       "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
       "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
       "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g "
       "\"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
       "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
       "<PolicyExchange><Policy PolicyName=\"&h;&h;&h;\"/></PolicyExchange>",
       "line 1, column 400: Detected an entity reference loop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir_ / "strict.xml";
    kvoxml_test::WriteFile(file, c.text);
    const CommandRun check = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(check.status, 1) << check.out << check.err;
    // check names the place as a compiler does: "FILE:LINE:COLUMN: what".
    std::string place = c.finding;
    place.replace(0, 5, "");
    place.replace(place.find(", column "), 9, ":");
    EXPECT_NE(check.out.find(file + ":" + place), std::string::npos) << check.out;
    EXPECT_NE(check.err.find("not well-formed XML"), std::string::npos) << check.err;
    const CommandRun roundtrip = Kvoxml("roundtrip " + Q(file) + " " + Q(dir_ / "out.xml"), dir_);
    // The same input that fails check is rewritten with status 0. The place and reason are the
    // same, now as a warning.
    EXPECT_EQ(roundtrip.status, 0) << roundtrip.err;
    EXPECT_NE(roundtrip.err.find("warning: " + file + ":" + place), std::string::npos)
        << roundtrip.err;
    // The independent check of the output is made only where xmllint is available; the rest of the
    // test does not need it.
    if (kvoxml_test::HaveXmllint()) {
      EXPECT_EQ(kvoxml_test::XmllintComplaint(kvoxml_test::ReadFile(dir_ / "out.xml")), "");
    }
  }
  // The counter-example: the unaltered text most rows are variations of must pass with "ok", so a
  // check that rejected everything would fail here.
  kvoxml_test::WriteFile(dir_ / "fine.xml", policy);
  const CommandRun fine = Kvoxml("check " + Q(dir_ / "fine.xml"), dir_);
  EXPECT_EQ(fine.status, 0) << fine.out << fine.err;
  EXPECT_EQ(fine.out, dir_ / "fine.xml" + ": ok\n");
}

// Running out of memory is a failure, never a short document: under address-space
// limits around the least a rewrite needs, every run either writes the whole
// document or fails and writes nothing. (The sanitizers reserve more address space
// than any such limit allows.)
TEST_F(KvoxmlCommandTest, RunningOutOfMemoryWritesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // GTEST_SKIP returns from the test body, so nothing below runs in such a build.
  GTEST_SKIP() << "address-space limits do not work under the sanitizers";
#endif
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  std::string text = kvoxml_test::ReadFile(dir_ / "s/part-visualization.xml");
  const std::size_t faces = text.find("<Faces ");
  // The space in "<Face " again separates the element from its list "<Faces ", and 7 is the length
  // of "</Face>".
  const std::size_t first = text.find("<Face ", faces);
  const std::size_t end = text.find("</Face>", first) + 7;
  const std::string face = text.substr(first, end - first);
  // Collects copies of the first face up to 2,097,152 bytes. The lower bound of one copy matters
  // if a single face is larger than that: the division would give 0 and the face would be removed
  // instead of repeated.
  std::string many;
  // About 2 MB of faces, whatever the sample's first face holds.
  for (std::size_t i = 0; i < std::max<std::size_t>(1, (2u << 20) / face.size()); ++i) {
    many += face;
  }
  text.replace(first, end - first, many);
  const std::string in = dir_ / "big.xml";
  kvoxml_test::WriteFile(in, text);

  for (const std::string verb : {"roundtrip", "export"}) {
    SCOPED_TRACE(verb);
    const std::string extension = verb == "export" ? ".glb" : ".xml";
    const std::string reference = dir_ / ("reference-" + verb + extension);
    // The run without a limit supplies the complete document that each limited run is compared
    // with.
    ASSERT_EQ(Kvoxml(verb + " " + Q(in) + " " + Q(reference), dir_).status, 0);
    const std::string expected = kvoxml_test::ReadFile(reference);
    const std::string out = dir_ / ("out-" + verb + extension);
    // Runs the verb under a limit given in kilobytes and returns the exit code, or -1 for any
    // other end. The old output is removed first, so a file found afterwards comes from this run.
    // The limit is set in the shell that std::system starts and not in the test itself; exec then
    // puts the tool in that shell's place.
    const auto run = [&](long kilobytes) {
      std::filesystem::remove(out);
      const std::string command = "ulimit -v " + std::to_string(kilobytes) + "; exec '" +
                                  KVOXML_TEST_TOOL + "' " + verb + " " + Q(in) + " " + Q(out) +
                                  " >/dev/null 2>&1";
      const int raw = std::system(command.c_str());
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    // The least limit that lets the whole rewrite through, to a tenth of it.
    long enough = 0;
    // Doubles the limit from 16384 KB and stops at the first success, below 4194304 KB. If 65536
    // KB is the first to succeed, 32768 KB has failed, so the least sufficient limit lies between
    // those two.
    for (long kilobytes = 1 << 14; kilobytes < (1 << 22) && enough == 0; kilobytes *= 2) {
      if (run(kilobytes) == 0) enough = kilobytes;
    }
    ASSERT_GT(enough, 0) << "no limit let the whole " << verb << " through";
    // Below what the command needs to start at all (libraries mapped, the C++
    // runtime's reserve for throwing) nothing of it runs: the sweep starts above.
    long floor = enough;
    // Probes upwards with a cheap command on a small document. For a limit of 65536 KB the probes
    // start at 16384 KB and rise by 1024 KB. The limit found is at least 16384 KB, so the step is
    // never zero and the loop ends.
    for (long kilobytes = enough / 4; kilobytes < enough; kilobytes += enough / 64) {
      const std::string command = "ulimit -v " + std::to_string(kilobytes) + "; exec '" +
                                  KVOXML_TEST_TOOL + "' info " + Q(dir_ / "s/policy.xml") +
                                  " >/dev/null 2>&1";
      const int raw = std::system(command.c_str());
      if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0) {
        // Starts one step above the first limit at which the small command worked. If no probe
        // succeeds, floor stays at the full limit and the sweep below is a single run.
        floor = kilobytes + enough / 64;
        break;
      }
    }
    int outOfMemory = 0;
    // Begins no lower than half the sufficient limit and rises by a twenty-fourth of it. For 65536
    // KB that is from 32768 KB in steps of 2730 KB, 13 runs at most.
    for (long kilobytes = std::max(floor, enough / 2); kilobytes <= enough;
         kilobytes += enough / 24) {
      const int status = run(kilobytes);
      // 127: the loader could not even map the program's libraries.
      EXPECT_TRUE(status == 0 || status == 1 || status == 127) << status << " at " << kilobytes;
      // Success under a tight limit must mean the complete document. The comparison is wrapped in
      // EXPECT_TRUE so that a difference does not print two documents of megabytes each.
      if (status == 0) {
        EXPECT_TRUE(kvoxml_test::ReadFile(out) == expected) << "short output at " << kilobytes;
      } else {
        EXPECT_FALSE(std::filesystem::exists(out)) << "output left at " << kilobytes;
        // A status of 127 means the program never started, so it does not count as running out of
        // memory.
        if (status == 1) ++outOfMemory;
      }
    }
    // The number is printed and not checked, because how many limits fall in the failing range
    // depends on the machine.
    std::cout << verb << ": " << outOfMemory << " runs out of memory below " << enough << " KB\n";
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    EXPECT_NE(entry.path().filename().string().rfind(".", 0), 0u) << entry.path();
  }
}

// The third pair of the document has no PersistentID. The reader's code for it becomes one warning
// with the element's path, while the status stays 0 and the output is written.
TEST_F(KvoxmlCommandTest, RoundtripReportsTheReadersCodesAsWarnings) {
  const std::string in = dir_ / "mapping.xmlData", out = dir_ / "out.xmlData";
  kvoxml_test::WriteFile(in, kMappingDocument);
  const CommandRun run = Kvoxml("roundtrip " + Q(in) + " " + Q(out), dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "kvoxml: warning: reading MappingData/MappingToOriginal/Mapping[3] returned 0x1000001 "
            "(no data)\n");
  EXPECT_TRUE(std::filesystem::exists(out));
}

// One fault placed deep inside a sample: check names the element by its path, on the
// line that holds its start tag, with the code and the reason, innermost first.
TEST_F(KvoxmlCommandTest, CheckPlacesEachFailureAtItsElement) {
  ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
  // Class parameters nested deeper than a reader follows, on one line.
  std::string nested;
  // All 300 levels are written without a line break, so a finding at one of them can be told apart
  // from its neighbours only by the column.
  for (int i = 0; i < 300; ++i) nested += "<ClassParameter Type=\"Class\">";
  for (int i = 0; i < 300; ++i) nested += "</ClassParameter>";
  // Most rows leave out the last member and get the default code; the row for the tolerance value
  // gives its own, because that failure is reported as incomplete and not as no data. The path
  // holds just the end of the expected one, so a row can leave out the outer elements.
  const struct {
    const char* sample;
    std::string from, to;  // the fault: the first from becomes to
    std::string path;      // the end of the path named first
    std::string reason;
    std::string code = "0x1000001 (no data)";
  } cases[] = {
      {"part-visualization.xml", "<Vertex Index=\"3\" X=\"0\" Y=\"50\" Z=\"0\" />",
       "<Vertex Index=\"3\" X=\"0\" Y=\"50\" />", "/Faces[1]/Face[1]/Vertices[1]/Vertex[4]",
       "Vertex has no Z"},
      {"part-visualization.xml", "<Vertex Index=\"3\" X=\"0\" Y=\"50\" Z=\"0\" />",
       "<Vertex Index=\"3\" X=\"0\" Y=\"50\" Z=\"zero\" />", "/Face[1]/Vertices[1]/Vertex[4]",
       "Vertex has Z \"zero\", which is not a valid value"},
      {"part.xmlData", "ID=\"pmi-datum-a\">A</Datum>\n\t\t\t\t\t\t\t</DatumReference>",
       "ID=\"nowhere\">A</Datum>\n\t\t\t\t\t\t\t</DatumReference>",
       "/Data/PMIData/AnnotationSet[1]/AnnotationView[1]/GDT[1]/GDTRow[1]/GDTRefFrame[1]/"
       "DatumReference[1]/Datum[1]",
       "datum reference names no datum"},
      // Misc: a component of a coordinate system's axis, a property's value.
      {"part.xmlData", "<YVector X=\"0\" Y=\"0.6\" Z=\"0.8\" />", "<YVector X=\"0\" Y=\"0.6\" />",
       "/Data/MiscData/WCSs[1]/WCS[1]/Axis[1]/YVector[1]", "YVector has no Z"},
      {"part.xmlData", "<Property Name=\"Revision\" Type=\"Integer\" Value=\"7\" />",
       "<Property Name=\"Revision\" Type=\"Integer\" />",
       "/UserProperties[1]/Properties[1]/Property[2]", "Property has no Value"},
      // PMI: a datum target's position, a tolerance row's value.
      {"part.xmlData", "<Position2 X=\"0\" Y=\"0\" Z=\"0\" />",
       "<Position2 X=\"0\" Y=\"0\" Z=\"\" />",
       "/AnnotationView[1]/Datum[1]/DatumTarget[1]/Position2[1]",
       "Position2 has Z \"\", which is not a valid value"},
      {"part.xmlData", "TolValue=\"0.1\" RefineTol=\"0\"", "TolValue=\"tight\" RefineTol=\"0\"",
       "/AnnotationView[1]/GDT[1]/GDTRow[2]",
       "GDTRow has TolValue \"tight\", which is not a valid value", "0x1 (incomplete)"},
      // Visualization views and scene graph: a camera's eye, an annotation named by no
      // identifier, a PMI group of no known type.
      {"part-visualization.xml", "<Eye X=\"40\" Y=\"25\" Z=\"200\" />", "<Eye X=\"40\" Y=\"25\" />",
       "/Captures[1]/Capture[2]/Camera[1]/Orientation[1]/Eye[1]", "Eye has no Z"},
      {"part-visualization.xml", "<AnnotationID Index=\"2\" ID=\"PMI.GDT.1\" />",
       "<AnnotationID Index=\"2\" />", "/View[2]/AnnotationIDs[1]/AnnotationID[3]",
       "AnnotationID has no ID"},
      {"part-visualization.xml", "<SceneNode Level=\"2\" Type=\"Datums\"",
       "<SceneNode Level=\"2\" Type=\"Data\"", "/SceneNode[1]/SceneNode[2]/SceneNode[2]",
       "SceneNode has Type \"Data\", which is not a valid value"},
      // Assembly: a placement's translation, a vertex inside a reference's part.
      {"assembly-visualization.xml", "<T X=\"40\" Y=\"25\" Z=\"5\" />",
       "<T X=\"40\" Y=\"25\" Z=\"5mm\" />", "/PSInstance[2]/T[1]",
       "T has Z \"5mm\", which is not a valid value"},
      {"assembly-visualization.xml", "<Vertex Index=\"3\" X=\"0\" Y=\"50\" Z=\"0\" />",
       "<Vertex Index=\"3\" X=\"0\" Y=\"50\" />",
       "/PSReference[1]/SceneGraph[1]/SceneNode[1]/SceneNode[1]/SceneNode[1]/SceneNode[1]/Mesh[1]/"
       "Faces[1]/Face[1]/Vertices[1]/Vertex[4]",
       "Vertex has no Z"},
      // Policy: parameters nested past the reader's bound.
      {"policy.xml", "<ClassParameter Type=\"Bool\" TypeName=\"KeepWires\" Value=\"false\" />",
       nested, "/ClassParameter[1]/ClassParameter[1]", "parameters nested too deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = kvoxml_test::ReadFile(dir_ / (std::string("s/") + c.sample));
    // Only the first occurrence is altered, which fixes the indexes in the expected path. The
    // first matching vertex, for example, lies in the first face, as the fourth vertex of its
    // list.
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    const std::string file = dir_ / (std::string("fault-") + c.sample);
    kvoxml_test::WriteFile(file, text);
    const CommandRun run = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    // "FILE:LINE:COLUMN: PATH: CODE (meaning): reason"
    std::istringstream first(lines[0].substr(file.size() + 1));
    // Reads the start of the first finding. After "FILE:" is cut off, the stream yields the line
    // number, the colon as a character and the column, and getline takes what is left, from ":
    // PATH" on.
    std::size_t line = 0, column = 0;
    char colon = 0;
    first >> line >> colon >> column;
    std::string rest;
    std::getline(first, rest);
    // Path, code and reason are joined and looked for as one piece, so they have to stand directly
    // after each other in this order.
    const std::string tail = c.path + ": " + c.code + ": " + c.reason;
    EXPECT_NE(rest.find(tail), std::string::npos) << lines[0];
    // The place is that of the element's start tag in the file as written.
    std::istringstream held(text);
    std::string source;
    for (std::size_t i = 0; i < line; ++i) std::getline(held, source);
    // Also protects the substr below, which throws when it starts beyond the end of the string.
    ASSERT_GE(source.size(), column) << lines[0];
    // Takes the name of the innermost element from the path: for "/Vertices[1]/Vertex[4]" the text
    // between the last slash and the last bracket, "Vertex".
    const std::string name =
        c.path.substr(c.path.rfind('/') + 1, c.path.rfind('[') - c.path.rfind('/') - 1);
    // Columns count from 1 and point at the opening bracket. For a vertex the seven characters
    // from there must be "<Vertex".
    EXPECT_EQ(source.substr(column - 1, name.size() + 1), "<" + name) << lines[0];

    // The same findings as JSON, in the same order.
    const CommandRun json = Kvoxml("check --json " + Q(file), dir_);
    EXPECT_EQ(json.status, 1);
    const nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["ok"], false);
    // The JSON report holds one finding for each line of the text output. The check is fatal since
    // the first finding is read next.
    ASSERT_EQ(report["findings"].size(), lines.size());
    EXPECT_EQ(report["findings"][0]["line"], line);
    EXPECT_EQ(report["findings"][0]["column"], column);
    EXPECT_EQ(report["findings"][0]["reason"], c.reason);
    // JSON carries the number alone, so "0x1000001 (no data)" is cut at its first space.
    EXPECT_EQ(report["findings"][0]["code"], c.code.substr(0, c.code.find(' ')));
  }
}

// A document that is not well-formed is told at its place, as a compiler does.
TEST_F(KvoxmlCommandTest, AnXmlErrorNamesItsLineAndColumn) {
  // Every byte counts as one column, including a tab and a carriage return. In the second row the
  // tab is column 1, "<VisuData>" takes 2 to 11, the carriage return is 12 and the line feed 13.
  // In the third the name in "</Data>" begins at column 22.
  const struct {
    std::string text, place;
  } cases[] = {
      // Where the parser stopped: after the attribute without a value, at the end of
      // the text, at the name of the end tag that closes the wrong element.
      {"<Visu>\n  <VisuData a=\"1\" a>\n</Visu>\n", ":2:21: "},
      {"<Visu>\r\n\t<VisuData>\r\n", ":2:13: "},
      {"<Data>\n<PMIData Count=\"1\"></Data>", ":2:22: "},
  };
  for (const auto& c : cases) {
    const std::string file = dir_ / "broken.xml";
    kvoxml_test::WriteFile(file, c.text);
    const CommandRun run = Kvoxml("check " + Q(file), dir_);
    EXPECT_EQ(run.status, 1);
    // The parser's reason after the colon is left open; file, place and the fixed words must match
    // from the first character of standard error.
    EXPECT_EQ(run.err.rfind("kvoxml: " + file + c.place + "not a complete XML document: ", 0), 0u)
        << run.err;
  }
}

TEST_F(KvoxmlCommandTest, CheckNamesEachFailureAndItsCode) {
  kvoxml_test::WriteFile(dir_ / "mapping.xmlData", kMappingDocument);
  kvoxml_test::WriteFile(dir_ / "complete.xmlData", kCompleteMappingDocument);
  kvoxml_test::WriteFile(dir_ / "no-policy.xml", "<PolicyExchange/>");
  kvoxml_test::WriteFile(dir_ / "empty-data.xml", "<Data/>");
  // One missing identifier gives two findings, since the failure is reported for the mapping and
  // again for the MappingData that contains it. An exchange without a policy fails with one code,
  // but an empty Data element is acceptable. The message on standard error also has to use the
  // singular and plural correctly.
  const struct {
    const char* file;
    int status;
    std::string out;  // lines after "PATH", the innermost element first
    std::string err;  // after "kvoxml: PATH: "
  } cases[] = {
      {"mapping.xmlData", 1,
       ":1:391: /Data/MappingData/MappingToOriginal[1]/Mapping[3]: 0x1000001 (no data): Mapping "
       "has no readable PersistentID\n" +
           std::string("{path}:1:7: /Data/MappingData: 0x1000001 (no data)\n"),
       "2 failure codes from the readers\n"},
      {"complete.xmlData", 0, ": ok\n", ""},
      {"no-policy.xml", 1, ": Policy: 0x1000001 (no data)\n", "1 failure code from the readers\n"},
      {"empty-data.xml", 0, ": ok\n", ""},
  };
  for (const auto& c : cases) {
    const std::string path = dir_ / c.file;
    const CommandRun run = Kvoxml("check " + Q(path), dir_);
    EXPECT_EQ(run.status, c.status) << c.file;
    std::string out = c.out;
    // The second line of a finding begins with the full path again, which is known only at run
    // time, so the table holds a marker of six characters in its place.
    if (const std::size_t at = out.find("{path}"); at != std::string::npos) {
      out.replace(at, 6, path);
    }
    EXPECT_EQ(run.out, path + out) << c.file;
    // A row without an error text demands an empty standard error, not merely one without the
    // message.
    EXPECT_EQ(run.err, c.err.empty() ? "" : "kvoxml: " + path + ": " + c.err) << c.file;
  }
}

// Identifiers and elements are counted differently. Of the nested PersistentID in the second pair
// only the outermost counts as an identifier, by its Instance form, so there are 2 of them and one
// UInt, and the inner tag is missing from the descriptions. With the 3 OriginalID the total is 5.
// The element count includes the nested ones: 1 in the first pair and 3 in the second make 4.
TEST_F(KvoxmlCommandTest, InfoCountsElementsAndIdentifiersAsReadableText) {
  const std::string path = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(path, kMappingDocument);
  const CommandRun run = Kvoxml("info " + Q(path), dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "file: " + path +
                         "\n"
                         "kind: part-data\n"
                         "root: Data\n"
                         "identifiers:\n"
                         "  total: 5\n"
                         "  byElement:\n"
                         "    PersistentID: 2\n"
                         "    OriginalID: 3\n"
                         "  byForm:\n"
                         "    UInt: 1\n"
                         "    String: 3\n"
                         "    Instance: 1\n"
                         "  byDescription:\n"
                         "    NUV PersistentTag: 1\n"
                         "    SourceModel: 3\n"
                         "elements of MappingData:\n"
                         "  MappingToOriginal: 1\n"
                         "  Mapping: 3\n"
                         "  PersistentID: 4\n"
                         "  OriginalID: 3\n");
}

TEST_F(KvoxmlCommandTest, InfoJsonIsOneDocumentWithTheSameFigures) {
  const std::string path = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(path, kMappingDocument);
  const CommandRun run = Kvoxml("info --json " + Q(path), dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  nlohmann::ordered_json summary;
  // parse throws when anything follows the first JSON value, so this also proves that standard
  // output holds one document and nothing else.
  ASSERT_NO_THROW(summary = nlohmann::ordered_json::parse(run.out)) << run.out;
  EXPECT_EQ(summary["kind"], "part-data");
  EXPECT_EQ(summary["identifiers"], nlohmann::ordered_json::parse(R"({"total": 5,
      "byElement": {"PersistentID": 2, "OriginalID": 3},
      "byForm": {"UInt": 1, "String": 3, "Instance": 1},
      "byDescription": {"NUV PersistentTag": 1, "SourceModel": 3}})"));
  EXPECT_EQ(summary["mainElements"], nlohmann::ordered_json::parse(R"([{"name": "MappingData",
      "elements": {"MappingToOriginal": 1, "Mapping": 3, "PersistentID": 4, "OriginalID": 3}}])"));
}

TEST_F(KvoxmlCommandTest, InfoJsonReplacesBytesThatAreNotUtf8) {
  const std::string path = dir_ / "bytes.xml";
  // FF and FE never occur in UTF-8, and a JSON text must be valid UTF-8. Each of the two bytes is
  // replaced by U+FFFD, whose encoding is EF BF BD, so the name comes out as two such characters.
  kvoxml_test::WriteFile(path, "<Data><\xff\xfe/></Data>");
  const CommandRun run = Kvoxml("info --json " + Q(path), dir_);
  EXPECT_EQ(run.status, 0) << run.err;
  nlohmann::ordered_json summary;
  ASSERT_NO_THROW(summary = nlohmann::ordered_json::parse(run.out)) << run.out;
  EXPECT_EQ(summary["mainElements"][0]["name"], "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(KvoxmlCommandTest, InfoBoundsTheVisualizationGeometry) {
  // In the first row two vertices and one point count. The point with X "abc" is left out as a
  // whole, so its Y of 99 does not reach the maximum, and so is the point without Z. What remains
  // is (1, -2, 3), (-4, 5, 0.5) and (10, 0, 0), with the minimum (-4, -2, 0) and the maximum (10,
  // 5, 3). The second row shows that the ends of a line count like points.
  const struct {
    const char* name;
    const char* document;
    const char* box;  // null: no box
  } cases[] = {
      {"mesh and wire",
       "<Visu><VisuData><SceneGraph><SceneNode Type=\"Mesh\"><Mesh><Faces><Face>"
       "<Vertices><Vertex Index=\"0\" X=\"1\" Y=\"-2\" Z=\"3\"/>"
       "<Vertex Index=\"1\" X=\"-4\" Y=\"5\" Z=\"0.5\"/></Vertices></Face></Faces></Mesh>"
       "</SceneNode><SceneNode Type=\"Wire\"><Wire><Edges><Edge><Points>"
       "<Point Index=\"0\" X=\"10\" Y=\"0\" Z=\"0\"/><Point Index=\"1\" X=\"abc\" Y=\"99\" "
       "Z=\"0\"/><Point Index=\"2\" X=\"1\" Y=\"1\"/></Points></Edge></Edges></Wire>"
       "</SceneNode></SceneGraph></VisuData></Visu>",
       R"({"coordinates": 3, "min": [-4, -2, 0], "max": [10, 5, 3]})"},
      {"line ends",
       "<Visu><VisuData><SceneGraph><SceneNode><Wire><Edges><Edge><Points>"
       "<StartPoint X=\"0.25\" Y=\"0\" Z=\"-1\"/><EndPoint X=\"2\" Y=\"3\" Z=\"-1\"/>"
       "</Points></Edge></Edges></Wire></SceneNode></SceneGraph></VisuData></Visu>",
       R"({"coordinates": 2, "min": [0.25, 0, -1], "max": [2, 3, -1]})"},
      {"no geometry", "<Visu><VisuData/></Visu>", nullptr},
  };
  const std::string path = dir_ / "visu.xml";
  for (const auto& c : cases) {
    kvoxml_test::WriteFile(path, c.document);
    const CommandRun run = Kvoxml("info --json " + Q(path), dir_);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    const nlohmann::ordered_json summary = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(summary["kind"], "part-visualization") << c.name;
    if (c.box) {
      // The JSON library compares an integer with a floating-point number by value, so the whole
      // numbers in the table match however the command writes them.
      EXPECT_EQ(summary["boundingBox"], nlohmann::ordered_json::parse(c.box)) << c.name;
    } else {
      // Without geometry the key is missing altogether; an empty or zero box would look like a
      // real one at the origin.
      EXPECT_FALSE(summary.contains("boundingBox")) << c.name;
    }
  }
}

TEST_F(KvoxmlCommandTest, HelpOfEveryVerbCarriesTheExitStatusTable) {
  const std::string table =
      "Exit status:\n"
      "  0  success (failure codes of the readers and writers are warnings on stderr)\n"
      "  1  the input cannot be used (missing, empty, not XML, truncated, an unknown kind),\n"
      "     the output cannot be written, or check found a failure code\n"
      "  2  wrong usage\n";
  // The trailing space belongs to the verb, so that both "kvoxml [OPTIONS]" for the empty one and
  // "kvoxml info [OPTIONS]" can be built from the same expression.
  for (const std::string verb : {"", "sample ", "info ", "roundtrip ", "check "}) {
    const CommandRun run = Kvoxml(verb + "--help", dir_);
    EXPECT_EQ(run.status, 0) << verb;
    EXPECT_EQ(run.err, "") << verb;
    EXPECT_NE(run.out.find(table), std::string::npos) << verb << run.out;
    EXPECT_NE(run.out.find("\nUsage: kvoxml " + verb + "[OPTIONS]"), std::string::npos) << verb;
  }
}

// One line per library, each as the headers this test is built with state it (the
// command is built with the same).
TEST_F(KvoxmlCommandTest, VersionNamesEveryLibraryItIsBuiltWith) {
  const CommandRun version = Kvoxml("--version", dir_);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  // The macro holds the version as one number, with the major part in thousands and the minor part
  // in tens. A value of 1230 would give 1230 / 1000 = 1 and 1230 % 1000 / 10 = 23, so "1.23".
  const std::string pugixml =
      std::to_string(PUGIXML_VERSION / 1000) + "." + std::to_string(PUGIXML_VERSION % 1000 / 10);
  const std::string json = std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
                           std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
                           std::to_string(NLOHMANN_JSON_VERSION_PATCH);
  const std::vector<std::string> lines = Lines(version.out);
  const std::vector<std::string> expected = {
      "kvoxml " + std::string(NUVXmlVersion::GetCurrentProductVersionAsString()),
      "pugixml " + pugixml, std::string("libxml2 ") + LIBXML_DOTTED_VERSION,
      std::string("CLI11 ") + CLI11_VERSION, "nlohmann-json " + json};
  // One line more than the list, for the library checked after the loop. The check is fatal
  // because the loop indexes lines by position.
  ASSERT_EQ(lines.size(), expected.size() + 1) << version.out;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  // tinygltf states its version in its package only.
  EXPECT_EQ(lines.back().rfind("tinygltf ", 0), 0u) << lines.back();
  // Some text must follow the name; what it says cannot be compared with anything here.
  EXPECT_GT(lines.back().size(), std::string("tinygltf ").size()) << lines.back();
}

// The target folder's name is already taken by a regular file. The command must say so in the
// system's words and leave the file's content as it is.
TEST_F(KvoxmlCommandTest, SampleIntoAFileFails) {
  kvoxml_test::WriteFile(dir_ / "file", "x");
  const CommandRun run = Kvoxml("sample " + Q(dir_ / "file"), dir_);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "kvoxml: cannot create " + (dir_ / "file") + ": Not a directory\n");
  EXPECT_EQ(kvoxml_test::ReadFile(dir_ / "file"), "x");
}

TEST_F(KvoxmlCommandTest, EveryUsageErrorGivesStatusTwoAndNoData) {
  // The rows cover a missing or unknown verb, missing arguments, one argument too many, an unknown
  // option and job counts that are zero or not a number. None of the named files exists, so status
  // 2 instead of 1 also shows that the arguments are judged before any input is opened.
  for (const char* arguments :
       {"", "frobnicate", "info", "info --jobs 0 a b", "info --bogus a", "roundtrip a",
        "roundtrip a b -", "check", "check --jobs x a", "sample"}) {
    const CommandRun run = Kvoxml(arguments, dir_);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
}

TEST_F(KvoxmlCommandTest, DataThatCannotBeWrittenIsAFailure) {
  const std::string path = dir_ / "mapping.xmlData";
  kvoxml_test::WriteFile(path, kCompleteMappingDocument);
  for (const std::string verb : {"info ", "info --json ", "check "}) {
    // On Linux every write to /dev/full fails as if the disk were full. Buffered output may not
    // meet that error until it is flushed, so a command that checked nothing after its last line
    // would report success.
    const CommandRun run = KvoxmlTo(verb + Q(path), "/dev/full", dir_);
    EXPECT_EQ(run.status, 1) << verb;
    EXPECT_EQ(run.err, "kvoxml: cannot write to standard output\n") << verb;
  }
}

TEST_F(KvoxmlCommandTest, ProgressOfLargeDocumentsOnlyOnATerminal) {
  const std::string big = dir_ / "big.xmlData", small = dir_ / "small.xmlData";
  // A comment of 6,000,000 characters makes the file large without adding elements, so it is still
  // a complete mapping. The first six characters of the constant, "<Data>", are written in front
  // of the comment and therefore cut from the rest.
  kvoxml_test::WriteFile(big, "<Data><!--" + std::string(6000000, 'x') + "-->" +
                                  std::string(kCompleteMappingDocument).substr(6));
  kvoxml_test::WriteFile(small, kCompleteMappingDocument);
  // Integer division gives the size in tenths of a megabyte, cut and not rounded. A little over
  // 6,000,000 bytes gives 60, and the last digit is set behind a point: "6.0 MB".
  const std::string size = std::to_string(std::filesystem::file_size(big) / 100000);
  const std::string megabytes = " (" + size.substr(0, size.size() - 1) + "." + size.back() + " MB)";

  const CommandRun shown = KvoxmlOnTerminal({"info", big}, dir_);
  ASSERT_EQ(shown.status, 0) << shown.err;
  // The report itself goes to the file on standard output and must start there without any trace
  // of the progress text.
  EXPECT_EQ(shown.out.find("file: " + big + "\n"), 0u);
  // Each stage starts with a carriage return, so it overwrites the line of the stage before it.
  EXPECT_NE(shown.err.find("\rkvoxml: loading " + big + megabytes + " ..."), std::string::npos)
      << shown.err;
  EXPECT_NE(shown.err.find("\rkvoxml: summarising " + big + megabytes + " ..."), std::string::npos)
      << shown.err;
  // The line is blanked when the work is done.
  ASSERT_FALSE(shown.err.empty());
  EXPECT_EQ(shown.err.back(), '\r');
  // After the three dots of the last progress text only blanks and carriage returns may follow:
  // the blanks cover the old text and the final return puts the cursor back at the start of the
  // line.
  EXPECT_EQ(shown.err.find_first_not_of(" \r", shown.err.rfind("...") + 3), std::string::npos);

  // A terminal alone is not enough: a small document shows no progress there either. The loop
  // below covers the other half, a large document whose standard error is not a terminal.
  EXPECT_EQ(KvoxmlOnTerminal({"check", small}, dir_).err, "");
  for (const std::string verb : {"info ", "check "}) {
    const CommandRun logged = Kvoxml(verb + Q(big), dir_);
    EXPECT_EQ(logged.status, 0) << verb;
    EXPECT_EQ(logged.err, "") << verb;
  }
}

}  // namespace
