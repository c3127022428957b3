/*
 * Runs the `kvoxml` command line and checks the exit status, stdout and stderr of its `diff`
 * subcommand: 0 for equal data, 1 for differences, 2 when no comparison can be made. The fixture
 * holds one sample folder shared by the whole suite and one scratch folder for each test. A test
 * typically has pugixml load a sample, change it through a callback and save the result to the
 * scratch folder, then diffs the original against that copy. Expected paths and values are
 * captured inside the callback, so the edit has to run before the expectations are built.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "TestSupport.h"

namespace {

using kvoxml_test::CommandRun;
using kvoxml_test::Kvoxml;
using kvoxml_test::Lines;
using kvoxml_test::Q;

// Searching backwards from position 0 can match only at the start of the line, so this is a plain
// prefix test.
std::size_t CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// Without a precision, to_chars writes the fewest digits that read back as the same double. It
// adds no terminating null, so the string is built from the returned end pointer.
std::string Shortest(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Every test works on the documents of `kvoxml sample`, written once.
class KvoxmlDiffTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    samples_ = new kvoxml_test::TempDir();
    const CommandRun run = Kvoxml("sample " + Q(*samples_ / "s"), *samples_);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  // Resetting the pointer lets SetUpTestSuite start afresh if the suite is run again in the same
  // process.
  static void TearDownTestSuite() {
    delete samples_;
    samples_ = nullptr;
  }
  static std::string Sample(const std::string& name) { return *samples_ / ("s/" + name); }

  // Loads a sample, lets edit change it and saves it under name in the test's folder.
  template <typename Edit>
  std::string Edited(const std::string& sample, const std::string& name, Edit edit,
                     unsigned int flags = pugi::format_default) {
    // Default parsing drops processing instructions; parse_pi keeps them, so the saved copy
    // differs from the sample only by the edit and the formatting.
    pugi::xml_document document;
    // The ASSERT macros need a function returning void, so a failed load is recorded here and edit
    // still runs, on an empty document.
    EXPECT_TRUE(document.load_file(Sample(sample).c_str(), pugi::parse_default | pugi::parse_pi));
    edit(document);
    const std::string path = dir_ / name;
    EXPECT_TRUE(document.save_file(path.c_str(), "\t", flags));
    return path;
  }

  // GoogleTest builds a new fixture object for each test, so dir_ belongs to one test while
  // samples_ is common to them all and must stay unmodified.
  kvoxml_test::TempDir dir_;
  static kvoxml_test::TempDir* samples_;
};

kvoxml_test::TempDir* KvoxmlDiffTest::samples_ = nullptr;

TEST_F(KvoxmlDiffTest, EveryDocumentEqualsItselfAndItsRespelling) {
  // Attribute order reversed, integers written as floats or with an exponent, bools
  // capitalised and the indentation dropped: the data stays the same.
  const auto respell = [](pugi::xml_document& document) {
    // An explicit stack walks the whole tree without recursion. The visiting order is irrelevant
    // because each element is rewritten on its own.
    std::vector<pugi::xml_node> stack{document.document_element()};
    while (!stack.empty()) {
      pugi::xml_node node = stack.back();
      stack.pop_back();
      // Names and values are copied into strings first, since removing an attribute invalidates
      // the text pugixml returned for it.
      std::vector<std::pair<std::string, std::string>> attributes;
      for (const pugi::xml_attribute a : node.attributes())
        attributes.emplace_back(a.name(), a.value());
      while (node.first_attribute()) node.remove_attribute(node.first_attribute());
      for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
        std::string value = it->second;
        long long n = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value must be an integer: "12.5" stops at the point and is left alone, as is a
        // number too large for long long. Zero is left alone too.
        if (r.ec == std::errc() && r.ptr == value.data() + value.size() && n != 0) {
          // "5000" becomes "5e3", "-2000" becomes "-2e3" and "42" becomes "42.0".
          value = n % 1000 == 0 ? std::to_string(n / 1000) + "e3" : value + ".0";
        } else if (value == "true" || value == "false") {
          value[0] = static_cast<char>(value[0] - 'a' + 'A');
        }
        node.append_attribute(it->first.c_str()) = value.c_str();
      }
      for (pugi::xml_node child : node.children()) stack.push_back(child);
    }
  };
  for (const auto& entry : std::filesystem::directory_iterator(samples_->path() / "s")) {
    const std::string file = entry.path().string();
    const CommandRun same = Kvoxml("diff " + Q(file) + " " + Q(file), dir_);
    EXPECT_EQ(same.status, 0) << file << ": " << same.err;
    EXPECT_EQ(same.out, "") << file;
    EXPECT_EQ(same.err, "") << file;

    const std::string respelled =
        Edited(entry.path().filename().string(), "respelled.xml", respell, pugi::format_raw);
    // If the bytes were the same, the diff below would merely repeat the comparison of a file with
    // itself.
    EXPECT_NE(kvoxml_test::ReadFile(respelled), kvoxml_test::ReadFile(file));
    const CommandRun run = Kvoxml("diff " + Q(file) + " " + Q(respelled), dir_);
    EXPECT_EQ(run.status, 0) << file << ":\n" << run.out << run.err;
  }
}

TEST_F(KvoxmlDiffTest, AMovedVertexIsNamedWithBothValuesUnlessWithinTheTolerance) {
  std::string index, before, after;
  const std::string moved =
      Edited("part-visualization.xml", "moved.xml", [&](pugi::xml_document& document) {
        // In XPath, [1] and [3] count among siblings, so several vertices may match; select_node
        // takes the first in document order.
        const pugi::xml_node vertex = document.select_node("//Face[1]/Vertices/Vertex[3]").node();
        index = vertex.attribute("Index").value();
        before = vertex.attribute("X").value();
        // The shift of 1e-3 lies between the two absolute tolerances tried below: 1e-2 hides it,
        // 1e-4 still reports it.
        after = Shortest(vertex.attribute("X").as_double() + 1e-3);
        vertex.attribute("X") = after.c_str();
      });
  const std::string original = Sample("part-visualization.xml");
  const CommandRun run = Kvoxml("diff " + Q(original) + " " + Q(moved), dir_);
  EXPECT_EQ(run.status, 1) << run.err;
  // With index 3 and X going from 2 to 2.001 this is `/Vertices/Vertex[3][@Index="3"]: X: 2 ->
  // 2.001`. The first bracket is the position, the second the identifying attribute.
  const std::string line =
      "/Vertices/Vertex[3][@Index=\"" + index + "\"]: X: " + before + " -> " + after;
  const std::vector<std::string> lines = Lines(run.out);
  // One line for the difference and one for the summary; the assertion also protects the indexing
  // below.
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0].rfind("/Visu/VisuData/", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(line), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "Vertex: 1 changed");
  EXPECT_EQ(run.err, "");

  for (const char* option : {"--tolerance 1e-2", "--relative 1e-2"}) {
    const CommandRun within =
        Kvoxml(std::string("diff ") + option + " " + Q(original) + " " + Q(moved), dir_);
    EXPECT_EQ(within.status, 0) << option << ": " << within.out << within.err;
    EXPECT_EQ(within.out, "") << option;
  }
  EXPECT_EQ(Kvoxml("diff --tolerance 1e-4 " + Q(original) + " " + Q(moved), dir_).status, 1);

  const CommandRun json = Kvoxml("diff --json " + Q(original) + " " + Q(moved), dir_);
  EXPECT_EQ(json.status, 1);
  // parse throws on malformed output, which GoogleTest reports as a failure of this test.
  const nlohmann::json parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["equal"], false);
  EXPECT_EQ(parsed["truncated"], false);
  ASSERT_EQ(parsed["differences"].size(), 1u);
  EXPECT_EQ(parsed["differences"][0]["change"], "changed");
  EXPECT_EQ(parsed["differences"][0]["element"], "Vertex");
  EXPECT_EQ(parsed["differences"][0]["attribute"], "X");
  EXPECT_EQ(parsed["differences"][0]["old"], before);
  EXPECT_EQ(parsed["differences"][0]["new"], after);
  EXPECT_EQ(parsed["summary"][0]["element"], "Vertex");
  EXPECT_EQ(parsed["summary"][0]["changed"], 1);
  const nlohmann::json equal =
      nlohmann::json::parse(Kvoxml("diff --json " + Q(original) + " " + Q(original), dir_).out);
  EXPECT_EQ(equal["equal"], true);
  EXPECT_TRUE(equal["differences"].empty());
}

TEST_F(KvoxmlDiffTest, AnInsertedAnnotationIsOneInsertion) {
  std::string id;
  const std::string inserted =
      Edited("part.xmlData", "inserted.xmlData", [&](pugi::xml_document& d) {
        pugi::xml_node view = d.select_node("//AnnotationView").node();
        const pugi::xml_node note = view.child("Note");
        // The copy goes in front of the original, so it becomes Note[1] and the existing notes
        // move down by one. Its ID gets a suffix to tell it from the note it was copied from.
        pugi::xml_node copy = view.insert_copy_before(note, note);
        id = std::string(copy.child("Annotation").attribute("ID").value()) + "-copy";
        copy.child("Annotation").attribute("ID") = id.c_str();
        // Raising the count keeps it in step with the notes, and yields an attribute change
        // besides the insertion, checked last.
        pugi::xml_attribute count = view.attribute("AnnotationCount");
        count = count.as_int() + 1;
      });
  const CommandRun run = Kvoxml("diff " + Q(Sample("part.xmlData")) + " " + Q(inserted), dir_);
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Pairing notes purely by position would report the shifted ones as well; exactly one insertion
  // and no removal shows they were matched.
  EXPECT_EQ(CountStarting(lines, "+ "), 1u) << run.out;
  EXPECT_EQ(CountStarting(lines, "- "), 0u) << run.out;
  EXPECT_NE(run.out.find("+ /Data/PMIData/AnnotationSet[1]/AnnotationView[1][@ID=\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("/Note[1][Annotation/@ID=\"" + id + "\"]\n"), std::string::npos)
      << run.out;
  // The newlines on both sides require this to be a complete line of the summary.
  EXPECT_NE(run.out.find("\nNote: 1 inserted\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(": AnnotationCount: "), std::string::npos) << run.out;
}

TEST_F(KvoxmlDiffTest, MaxStopsAfterNDifferences) {
  const std::string moved =
      Edited("part-visualization.xml", "moved.xml", [](pugi::xml_document& d) {
        for (const pugi::xpath_node v : d.select_nodes("//Vertex")) v.node().attribute("X") = "7.5";
      });
  const std::string original = Sample("part-visualization.xml");
  const CommandRun all = Kvoxml("diff " + Q(original) + " " + Q(moved), dir_);
  EXPECT_EQ(all.status, 1);
  // Lines for changed attributes begin with the element's path, hence "/". More than two must
  // exist, or the limit of 2 would not cut anything off.
  ASSERT_GT(CountStarting(Lines(all.out), "/"), 2u);
  const CommandRun two = Kvoxml("diff --max 2 " + Q(original) + " " + Q(moved), dir_);
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(CountStarting(Lines(two.out), "/"), 2u) << two.out;
  // The summary counts the differences reported before stopping, not all that exist.
  EXPECT_NE(two.out.find("Vertex: 2 changed"), std::string::npos) << two.out;
  EXPECT_EQ(two.err, "kvoxml: stopped after 2 differences\n");
  const nlohmann::json json = nlohmann::json::parse(
      Kvoxml("diff --json --max 2 " + Q(original) + " " + Q(moved), dir_).out);
  EXPECT_EQ(json["truncated"], true);
  EXPECT_EQ(json["differences"].size(), 2u);
}

TEST_F(KvoxmlDiffTest, ControlCharactersOfDocumentsAreEscaped) {
  const std::string changed = Edited("policy.xml", "changed.xml", [](pugi::xml_document& d) {
    // The value holds a real escape character and ends in a single backslash.
    d.document_element().first_child().attribute("PolicyName") = "red\x1b[31m\\";
  });
  const CommandRun run = Kvoxml("diff " + Q(Sample("policy.xml")) + " " + Q(changed), dir_);
  EXPECT_EQ(run.status, 1);
  // In text output the control character appears as the four characters \x1b and the backslash is
  // doubled, so the two cannot be confused.
  EXPECT_NE(run.out.find(" -> red\\x1b[31m\\\\\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  const nlohmann::json json = nlohmann::json::parse(
      Kvoxml("diff --json " + Q(Sample("policy.xml")) + " " + Q(changed), dir_).out);
  // Parsing undoes JSON's own escaping, so the original value must come back unchanged.
  EXPECT_EQ(json["differences"][0]["new"], "red\x1b[31m\\");
}

TEST_F(KvoxmlDiffTest, DocumentsThatCannotBeComparedGiveStatusTwoWithTheReason) {
  // The text is 14 characters long, which is where the 1:14 in the expected message comes from.
  kvoxml_test::WriteFile(dir_ / "text.xml", "not xml at all");
  // Well-formed but with an unknown root. It is compared with itself below, so being identical
  // does not make up for an unknown kind.
  kvoxml_test::WriteFile(dir_ / "other.xml", "<Unknown/>");
  const std::string part = Sample("part.xmlData");
  struct Case {
    std::string a, b, message;
  } cases[] = {
      {part, dir_ / "missing.xml", dir_ / "missing.xml: cannot open"},
      {dir_ / "text.xml", part, dir_ / "text.xml:1:14: not a complete XML document"},
      {part, dir_.path().string(), dir_.path().string() + ": is a folder"},
      {dir_ / "other.xml", dir_ / "other.xml", "not a document kvoxml knows"},
      {part, Sample("policy.xml"), "only documents of one kind are compared"},
      {Sample("part-docinfo.xml"), Sample("assembly-docinfo.xml"), "documents of different kinds"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Kvoxml("diff " + Q(c.a) + " " + Q(c.b), dir_);
    EXPECT_EQ(run.status, 2) << c.a << " " << c.b;
    EXPECT_EQ(run.out, "");
    // A failure gives its reason in a single line on stderr and leaves stdout empty.
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Wrong usage shares status 2: a missing second path, a negative tolerance, a limit of zero and
  // a limit that is not a number.
  for (const std::string& args :
       {"diff " + Q(part), "diff --tolerance -1 " + Q(part) + " " + Q(part),
        "diff --max 0 " + Q(part) + " " + Q(part), "diff --max x " + Q(part) + " " + Q(part)}) {
    EXPECT_EQ(Kvoxml(args, dir_).status, 2) << args;
  }
  const CommandRun help = Kvoxml("diff --help", dir_);
  EXPECT_EQ(help.status, 0);
  for (const char* text :
       {"--tolerance", "--relative", "--max", "--json", "Exit status", "+ PATH", "(absent)"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
