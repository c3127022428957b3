/*
 * Gives the kvoxml command whole folders and lists of documents, and checks that each document
 * gets its own result, in a fixed order and under the right name. The fixture writes the samples
 * and keeps their sorted paths; the large check test copies the small ones into a corpus and
 * records the expected order while it does so. The other tests cover what roundtrip and export
 * leave in an output folder, and the argument combinations that are refused with status 2.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "TestSupport.h"

namespace {

using kvoxml_test::CommandRun;
using kvoxml_test::Kvoxml;
using kvoxml_test::Lines;
using kvoxml_test::Q;

namespace fs = std::filesystem;

class KvoxmlManyFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Kvoxml("sample " + Q(dir_ / "s"), dir_).status, 0);
    for (const auto& entry : fs::directory_iterator(dir_ / "s")) samples_.push_back(entry.path());
    // A directory iterator gives entries in no specified order. The corpus is filled in the order
    // of this list, so the expected report order depends on the sort.
    std::sort(samples_.begin(), samples_.end());
  }
  kvoxml_test::TempDir dir_;
  std::vector<fs::path> samples_;
};

// The corpus of a nightly run: a thousand documents in nested folders, with files
// that are not documents beside them and one document cut short. The small samples
// only (the visualization documents are megabytes), so that it runs in moments.
TEST_F(KvoxmlManyFilesTest, CheckOfAThousandDocumentsReportsEachInOrder) {
  const fs::path corpus = dir_ / "corpus";
  std::vector<fs::path> small;
  for (const fs::path& sample : samples_) {
    if (fs::file_size(sample) < 100000) small.push_back(sample);
  }
  std::vector<std::string> expected;
  for (int i = 0; expected.size() < 1000; ++i) {
    // Starting at 1000 keeps the folder numbers at four digits, so that sorting the paths as text
    // gives the same order as counting: m1000, m1001, and so on.
    const fs::path folder = corpus / ("m" + std::to_string(1000 + i));
    fs::create_directories(folder);
    for (const fs::path& sample : small) {
      // Leaves the last folder partly filled. With seven small samples, 142 folders would hold 994
      // documents and the next one the remaining 6.
      if (expected.size() == 1000) break;
      fs::copy_file(sample, folder / sample.filename());
      expected.push_back((folder / sample.filename()).string());
    }
  }
  // Neither of these two files goes into the expected list. The line count and the empty standard
  // error below therefore show that they are passed over silently.
  std::ofstream(corpus / "m1000" / "README.txt") << "not a document\n";
  std::ofstream(corpus / "m1000" / "other.xml") << "<project/>\n";
  // The text has to be read before the next line, because opening the file for writing empties it.
  const std::string whole = kvoxml_test::ReadFile((corpus / "m1001/policy.xml").string());
  std::ofstream(corpus / "m1001/policy.xml", std::ios::binary) << whole.substr(0, whole.size() / 2);

  const CommandRun json = Kvoxml("check --jobs 8 --json " + Q(corpus.string()), dir_);
  EXPECT_EQ(json.status, 1);
  // One bad document makes the status 1, yet nothing goes to standard error: with --json its
  // message is part of its own line.
  EXPECT_EQ(json.err, "");
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With exceptions turned off, a line that is not JSON parses to a discarded value, which the
    // next assertion reports together with the text.
    const auto line = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_TRUE(line.is_object()) << lines[i];
    EXPECT_EQ(line["file"], expected[i]);
    const bool cut = expected[i] == (corpus / "m1001/policy.xml").string();
    EXPECT_EQ(line["status"], cut ? 1 : 0) << lines[i];
    if (cut) {
      ASSERT_EQ(line["messages"].size(), 1u);
      EXPECT_NE(line["messages"][0].get<std::string>().find("m1001/policy.xml"), std::string::npos);
    } else {
      EXPECT_EQ(line["output"], nlohmann::json::array({expected[i] + ": ok"}));
    }
  }

  // The text form prints what each file alone would, in the order given: a file
  // named before the folder comes first, and a single thread gives the same output.
  const std::string first = samples_.back().string();
  const CommandRun text = Kvoxml("check -j 8 " + Q(first) + " " + Q(corpus.string()), dir_);
  EXPECT_EQ(text.status, 1);
  std::string wanted = first + ": ok\n";
  for (const std::string& file : expected) {
    // The shortened document has no ok line on standard output; it accounts for the single line
    // expected on standard error.
    if (file != (corpus / "m1001/policy.xml").string()) wanted += file + ": ok\n";
  }
  EXPECT_EQ(text.out, wanted);
  EXPECT_EQ(Lines(text.err).size(), 1u) << text.err;
  EXPECT_EQ(Kvoxml("check --jobs 1 " + Q(first) + " " + Q(corpus.string()), dir_).out, text.out);
}

TEST_F(KvoxmlManyFilesTest, RoundtripAndExportWriteIntoAFolder) {
  const std::string out = dir_ / "out";
  const CommandRun roundtrip = Kvoxml("roundtrip --quiet " + Q(dir_ / "s") + " " + Q(out), dir_);
  EXPECT_EQ(roundtrip.status, 0) << roundtrip.err;
  // Collected in a set, so that the comparison does not depend on the order in which the directory
  // is listed.
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(out)) {
    written.insert(entry.path().filename().string());
    // What is written reads back as a document of its own.
    EXPECT_EQ(Kvoxml("check " + Q(entry.path().string()), dir_).status, 0) << entry.path();
  }
  // The kinds that cannot be read back are passed over.
  EXPECT_EQ(written,
            (std::set<std::string>{"assembly-visualization.xml", "part-visualization.xml",
                                   "part-visualization-dump.xml", "part.xmlData", "policy.xml"}));

  const std::string glb = dir_ / "glb";
  const CommandRun exported = Kvoxml("export --jobs 2 " + Q(dir_ / "s") + " " + Q(glb), dir_);
  // The folder also holds documents without a model. They do not make the export fail; they just
  // add no file and no output line.
  EXPECT_EQ(exported.status, 0) << exported.err;
  std::set<std::string> models;
  for (const auto& entry : fs::directory_iterator(glb)) {
    models.insert(entry.path().filename().string());
  }
  EXPECT_EQ(models, (std::set<std::string>{"assembly-visualization.glb", "part-visualization.glb",
                                           "part-visualization-dump.glb"}));
  EXPECT_EQ(Lines(exported.out).size(), 3u);

  // Named documents go under their file names; info's JSON line holds the summary.
  const CommandRun info =
      Kvoxml("info --json " + Q(dir_ / "s/policy.xml") + " " + Q(dir_ / "s/mfg.xml"), dir_);
  EXPECT_EQ(info.status, 0);
  const std::vector<std::string> lines = Lines(info.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["summary"]["kind"], "policy-exchange");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["summary"]["kind"], "mfg");
}

TEST_F(KvoxmlManyFilesTest, SeveralDocumentsThatCannotBeWrittenSoAreWrongUsage) {
  const std::string policy = Q(dir_ / "s/policy.xml");
  std::ofstream(dir_ / "file") << "x";
  // The third row names policy.xml twice, so both results would have to become o/policy.xml. The
  // fourth gives a plain file where a folder is needed.
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"roundtrip - " + policy + " " + Q(dir_ / "o"), "standard input (-) cannot be one of"},
      {"roundtrip " + policy + " " + Q(dir_ / "s/mfg.xml") + " -", "to standard output"},
      {"roundtrip " + policy + " " + policy + " " + Q(dir_ / "o"), "would both be written to"},
      {"export " + policy + " " + Q(dir_ / "s") + " " + Q(dir_ / "file"), "is not a folder"},
      {"check - -", "can be read once only"},
  };
  for (const auto& c : cases) {
    // Standard input is at its end from the start, so a command that did read "-" would not wait
    // for input.
    const CommandRun run = Kvoxml(c.arguments + " </dev/null", dir_);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    // Empty standard output shows that the refusal comes before a result is printed.
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

}  // namespace
