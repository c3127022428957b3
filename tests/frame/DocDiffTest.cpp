/*
 * Compares pairs of small inline documents and checks which differences are reported, under which
 * path and in which order. Diff loads both texts and runs the comparison, and Lines turns the
 * result into short strings that the tests hold against literal lists. The tests go from single
 * values over attributes, texts and headers to the matching of siblings, first by identifier and
 * then by content. The last ones cover the limit on differences, failures and one comparer shared
 * by threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <kvoxml/frame/NUVXmlDocDiff.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

namespace {

using Kind = NUVXmlDocDifference::Kind;

// Compares two inline documents; fails the test when either does not load.
NUVXmlDocDiffResult Diff(const std::string& a, const std::string& b,
                         const NUVXmlDocDiffOptions& options = NUVXmlDocDiffOptions(),
                         VORNResult* code = nullptr) {
  // Both readers end with this function while the result goes on to the caller, so the strings in
  // it must not depend on the loaded documents.
  NUVXmlDocReader x, y;
  EXPECT_TRUE(x.InitializeFromMemory(a.data(), a.size()).IsSuccess()) << a;
  EXPECT_TRUE(y.InitializeFromMemory(b.data(), b.size()).IsSuccess()) << b;
  NUVXmlDocDiffResult result;
  const VORNResult r = NUVXmlDocDiff(options).Compare(x, y, result);
  // A caller that passes code judges the outcome itself, which the tests of failing comparisons
  // need; otherwise a failure fails the test and shows its reason.
  if (code) {
    *code = r;
  } else {
    EXPECT_TRUE(r.IsSuccess()) << result.error;
  }
  return result;
}

// The differences as "+ PATH", "- PATH" or "PATH: ATTRIBUTE: OLD -> NEW" lines, with
// "(absent)" for a missing value.
std::vector<std::string> Lines(const NUVXmlDocDiffResult& result) {
  // Keeps the order of the result, so a test that compares these lines also fixes the order in
  // which differences are reported.
  std::vector<std::string> lines;
  for (const NUVXmlDocDifference& d : result.differences) {
    if (d.kind == Kind::kInserted) {
      lines.push_back("+ " + d.path);
    } else if (d.kind == Kind::kRemoved) {
      lines.push_back("- " + d.path);
    } else {
      lines.push_back(d.path + ": " + d.attribute + ": " + d.oldValue.value_or("(absent)") +
                      " -> " + d.newValue.value_or("(absent)"));
    }
  }
  return lines;
}

// Each item is the attribute text of one element: the name V with the item Index="0" gives <R><V
// Index="0"/></R>. No items give an empty R.
std::string Children(const std::string& name, const std::vector<std::string>& items) {
  std::string text = "<R>";
  for (const std::string& item : items) text += "<" + name + " " + item + "/>";
  return text + "</R>";
}

TEST(DocDiffTest, ValuesCompareAsNumbersAndBoolsWhereBothSidesReadSo) {
  NUVXmlDocDiffOptions absolute;
  // With 1e-3, 0.5 and 0.5004 are 0.0004 apart and equal, while 0.502 is 0.002 away and differs.
  // With the relative 1e-2, 100 and 100.9 differ by less than one percent, 100 and 102 by more.
  absolute.absoluteTolerance = 1e-3;
  NUVXmlDocDiffOptions relative;
  relative.relativeTolerance = 1e-2;
  NUVXmlDocDiffOptions wide;
  wide.absoluteTolerance = 5;
  const NUVXmlDocDiffOptions exact;
  // Integers need a comparison of their own. 9007199254740993 is 2^53 + 1 and rounds to 2^53 as a
  // double, so comparing doubles would call it equal to its neighbour. 18446744073709551611 is
  // 2^64 - 5, the same 64 bits as -5, so the sign has to count too. The options are held by
  // reference and must outlive the table.
  struct Case {
    const char* a;
    const char* b;
    const NUVXmlDocDiffOptions& options;
    bool equal;
  } cases[] = {
      {"1", "1.0", exact, true},
      {"1e3", "1000", exact, true},
      {"0.1", "0.1000000000000000055511151231257827", exact, true},  // the same double
      {"0.1", "0.10000000000000002", exact, false},                  // the next one
      {"-0", "0", exact, false},
      {"-0", "0", absolute, true},
      {"nan", "nan", exact, true},
      {"nan", "1", absolute, false},
      {"inf", "inf", absolute, true},
      {"inf", "-inf", absolute, false},
      {"true", "True", exact, true},
      {"False", "false", exact, true},
      {"true", "false", exact, false},
      {"true", "1", exact, false},     // the readers take no digits for a bool
      {"TRUE", "true", exact, false},  // nor this spelling
      {"9007199254740993", "9007199254740992", exact, false},  // one double, two integers
      {"9007199254740993", "9007199254740992.0", exact, false},
      {"18446744073709551615", "18446744073709551615", exact, true},
      {"-5", "18446744073709551611", exact, false},
      {"0.5", "0.5004", absolute, true},
      {"0.5", "0.502", absolute, false},
      {"1", "2", wide, false},  // integers never within a tolerance
      {"1", "1.5", wide, true},
      {"100", "100.9", relative, true},
      {"100", "102", relative, false},
      {"+1", "1", exact, false},  // not a number for the readers
      {"Bracket", "bracket", exact, false},
      {"", "0", exact, false},
  };
  for (const Case& c : cases) {
    const NUVXmlDocDiffResult result = Diff(std::string("<R v=\"") + c.a + "\"/>",
                                            std::string("<R v=\"") + c.b + "\"/>", c.options);
    EXPECT_EQ(result.IsEqual(), c.equal) << c.a << " against " << c.b;
    // The line must show the values as they were written, not as parsed numbers. The check for an
    // empty list leaves a pair wrongly found equal to the expectation above.
    if (!c.equal && !result.differences.empty()) {
      EXPECT_EQ(Lines(result),
                std::vector<std::string>{std::string("/R: v: ") + c.a + " -> " + c.b});
    }
  }
}

TEST(DocDiffTest, AttributeOrderDoesNotCountAndMissingAttributesShowAsAbsent) {
  EXPECT_TRUE(
      Diff("<R a=\"1\" b=\"x\" c=\"true\"/>", "<R c=\"True\" a=\"1.0\" b=\"x\"/>").IsEqual());
  // The attribute missing from the second document is listed before the one that is new in it,
  // although c stands first in the second text.
  EXPECT_EQ(Lines(Diff("<R a=\"1\" b=\"2\"/>", "<R c=\"3\" a=\"1\"/>")),
            (std::vector<std::string>{"/R: b: 2 -> (absent)", "/R: c: (absent) -> 3"}));
}

TEST(DocDiffTest, ElementTextsCompareAsValues) {
  EXPECT_TRUE(Diff("<R><F>1.0</F><G><![CDATA[x]]></G></R>", "<R><F>1</F><G>x</G></R>").IsEqual());
  // An element without text counts as having none, not an empty value, hence (absent). Both F
  // elements get an index in the path because the name occurs twice.
  EXPECT_EQ(
      Lines(Diff("<R><F>a</F><F/></R>", "<R><F>b</F><F>c</F></R>")),
      (std::vector<std::string>{"/R/F[1]: text(): a -> b", "/R/F[2]: text(): (absent) -> c"}));
}

TEST(DocDiffTest, HeaderFieldsAreCompared) {
  const std::string a =
      "<?kvoxml DocumentName=\"xmlData\" Version=\"0.1.0\" VersionID=\"1\"?><Data/>";
  const std::string b =
      "<?kvoxml VersionID=\"1.0\" DocumentName=\"xmlData\" Version=\"0.2.0\"?><Data/>";
  // VersionID 1 and 1.0 are equal as numbers and the order of the fields does not matter. 0.1.0 is
  // no number, so Version compares as text and is the one difference.
  EXPECT_EQ(Lines(Diff(a, b)), std::vector<std::string>{"/?kvoxml: Version: 0.1.0 -> 0.2.0"});
  const NUVXmlDocDiffResult added = Diff("<Data/>", "<?other x?><Data/>");
  EXPECT_EQ(Lines(added), std::vector<std::string>{"+ /?other"});
  EXPECT_EQ(added.summary.front().element, "?other");
}

TEST(DocDiffTest, DocumentsOfDifferentKindsAreNotCompared) {
  VORNResult code;
  NUVXmlDocDiffResult result = Diff("<Data/>", "<Visu/>", NUVXmlDocDiffOptions(), &code);
  EXPECT_EQ(code, VORN_NO_DATA);
  EXPECT_TRUE(result.differentKinds);
  EXPECT_NE(result.error.find("\"Data\" against \"Visu\""), std::string::npos) << result.error;
  // The root elements have the same name here, so the kinds can be told apart only by DocumentName
  // in the header.
  result = Diff("<?kvoxml DocumentName=\"xmlPartDocInfo\"?><DocumentInformation/>",
                "<?kvoxml DocumentName=\"xmlAsmDocInfo\"?><DocumentInformation/>",
                NUVXmlDocDiffOptions(), &code);
  EXPECT_EQ(code, VORN_NO_DATA);
  EXPECT_TRUE(result.differentKinds);
  EXPECT_FALSE(result.IsEqual());
}

TEST(DocDiffTest, SiblingsWithIdentifiersMatchByThemSoThatAnInsertionIsOne) {
  const std::vector<std::string> before = {"ID=\"a\" v=\"1\"", "ID=\"b\" v=\"2\"",
                                           "ID=\"c\" v=\"3\""};
  // Pairing by position would turn the first case into changes from the second place on. Matched
  // by ID, only x is new. In the second case b moves from place 2 to place 3, and its path carries
  // the 3.
  struct Case {
    std::vector<std::string> after;
    std::vector<std::string> lines;
  } cases[] = {
      {{"ID=\"a\" v=\"1\"", "ID=\"x\" v=\"9\"", "ID=\"b\" v=\"2\"", "ID=\"c\" v=\"3\""},
       {"+ /R/I[2][@ID=\"x\"]"}},
      // An insertion and a change behind it: the change is named at its new place.
      {{"ID=\"x\" v=\"9\"", "ID=\"a\" v=\"1\"", "ID=\"b\" v=\"5\"", "ID=\"c\" v=\"3\""},
       {"+ /R/I[1][@ID=\"x\"]", "/R/I[3][@ID=\"b\"]: v: 2 -> 5"}},
      // A removal is named at its old place; the order of the others does not count.
      {{"ID=\"c\" v=\"3\"", "ID=\"a\" v=\"1\""}, {"- /R/I[2][@ID=\"b\"]"}},
      // An identifier that changed is a removal and an insertion.
      {{"ID=\"a\" v=\"1\"", "ID=\"B\" v=\"2\"", "ID=\"c\" v=\"3\""},
       {"- /R/I[2][@ID=\"b\"]", "+ /R/I[2][@ID=\"B\"]"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(Diff(Children("I", before), Children("I", c.after))), c.lines);
  }
  // "ID" comes before "Index"; a repeated identifier is no identifier.
  EXPECT_EQ(Lines(Diff(Children("I", {"Index=\"0\" ID=\"a\"", "Index=\"1\" ID=\"b\""}),
                       Children("I", {"Index=\"0\" ID=\"b\"", "Index=\"1\" ID=\"a\""}))),
            (std::vector<std::string>{"/R/I[1][@ID=\"b\"]: Index: 1 -> 0",
                                      "/R/I[2][@ID=\"a\"]: Index: 0 -> 1"}));
  // The ID a occurs twice, so these elements pair by position and both values of v change. The
  // path still shows the ID, although it did not decide the pairing.
  EXPECT_EQ(
      Lines(Diff(Children("I", {"ID=\"a\" v=\"1\"", "ID=\"a\" v=\"2\""}),
                 Children("I", {"ID=\"a\" v=\"2\"", "ID=\"a\" v=\"1\""}))),
      (std::vector<std::string>{"/R/I[1][@ID=\"a\"]: v: 1 -> 2", "/R/I[2][@ID=\"a\"]: v: 2 -> 1"}));
}

TEST(DocDiffTest, IdentifierElementsAndIdentifiedChildrenIdentifyTheirParent) {
  const auto mapping = [](const char* tag, const char* original) {
    return std::string("<Mapping><PersistentID Description=\"NUV PersistentTag\" UInt=\"") + tag +
           "\"/><OriginalID Description=\"SourceModel\" String=\"" + original + "\"/></Mapping>";
  };
  const std::string a =
      "<Data><M>" + mapping("1", "Face.1") + mapping("2", "Face.2") + "</M></Data>";
  const std::string b = "<Data><M>" + mapping("2", "Face.2") + mapping("3", "Face.3") +
                        mapping("1", "Face.9") + "</M></Data>";
  // The second document holds the tags in the order 2, 3, 1. Tag 1 is found again at place 3,
  // where only its OriginalID differs, and the move itself is not reported. Tag 3 has no partner
  // and is the insertion.
  EXPECT_EQ(
      Lines(Diff(a, b)),
      (std::vector<std::string>{
          "+ /Data/M/Mapping[2][PersistentID/@UInt=\"3\"]",
          "/Data/M/Mapping[3][PersistentID/@UInt=\"1\"]/OriginalID: String: Face.1 -> Face.9"}));

  // An annotation kind is known by the identifier of its one annotation.
  const auto note = [](const char* id, const char* label) {
    return std::string("<Note><Text Label=\"") + label +
           "\"/><Text Label=\"2\"/><Annotation ID=\"" + id + "\"/></Note>";
  };
  const std::string view =
      "<Data><View ID=\"v\">" + note("n1", "a") + note("n2", "b") + "</View></Data>";
  // The new note has the same labels as n1, so only the ID of its Annotation child tells the two
  // apart.
  const std::string inserted = "<Data><View ID=\"v\">" + note("n0", "a") + note("n1", "a") +
                               note("n2", "b") + "</View></Data>";
  EXPECT_EQ(Lines(Diff(view, inserted)),
            std::vector<std::string>{"+ /Data/View/Note[1][Annotation/@ID=\"n0\"]"});
}

TEST(DocDiffTest, SiblingsWithoutIdentifiersAlignOnEqualContent) {
  const auto points = [](const std::vector<const char*>& values) {
    std::vector<std::string> items;
    for (const char* v : values) items.push_back(std::string("U=\"") + v + "\"");
    return Children("P", items);
  };
  // In the third case 1, 2, 3 and 4 line up with their equals, which leaves 9 without a partner as
  // an insertion. The remaining 5 and 6 then pair up as a change at place 6 of the new document.
  // Where P occurs just once, as in the last case, its path has no index.
  struct Case {
    std::vector<const char*> a, b;
    std::vector<std::string> lines;
  } cases[] = {
      {{"1", "2", "3"}, {"1", "9", "2", "3"}, {"+ /R/P[2]"}},
      {{"1", "2", "3"}, {"1", "3"}, {"- /R/P[2]"}},
      {{"1", "2", "3", "4", "5"},
       {"1", "9", "2", "3", "4", "6"},
       {"+ /R/P[2]", "/R/P[6]: U: 5 -> 6"}},
      // Equal counts pair by position.
      {{"1", "2", "3"}, {"1", "5", "3"}, {"/R/P[2]: U: 2 -> 5"}},
      {{"1"}, {"1", "1"}, {"+ /R/P[2]"}},
      {{}, {"1"}, {"+ /R/P"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(Diff(points(c.a), points(c.b))), c.lines);
  // Other names around the run do not disturb it.
  EXPECT_EQ(Lines(Diff("<R><A/><P U=\"1\"/><P U=\"2\"/><B/></R>",
                       "<R><A/><P U=\"0\"/><P U=\"1\"/><P U=\"2\"/><C/></R>")),
            (std::vector<std::string>{"+ /R/P[1]", "+ /R/C", "- /R/B"}));
}

TEST(DocDiffTest, SummaryCountsElementsAndMaxStopsTheComparison) {
  const std::string a = Children("V", {"Index=\"0\" X=\"0\" Y=\"0\"", "Index=\"1\" X=\"1\" Y=\"1\"",
                                       "Index=\"2\" X=\"2\" Y=\"2\""});
  const std::string b = Children("V", {"Index=\"0\" X=\"5\" Y=\"5\"", "Index=\"1\" X=\"1\" Y=\"1\"",
                                       "Index=\"2\" X=\"2\" Y=\"6\"", "Index=\"3\""});
  NUVXmlDocDiffResult result = Diff(a, b);
  ASSERT_EQ(result.differences.size(), 4u);
  ASSERT_EQ(result.summary.size(), 1u);
  EXPECT_EQ(result.summary[0].element, "V");
  // Counts elements, not attributes: the first V changes in X and Y and the third in Y, which
  // makes three changed values in two elements. With the inserted V that gives the four
  // differences above.
  EXPECT_EQ(result.summary[0].changed, 2u);
  EXPECT_EQ(result.summary[0].inserted, 1u);
  EXPECT_FALSE(result.truncated);

  NUVXmlDocDiffOptions options;
  options.maxDifferences = 2;
  result = Diff(a, b, options);
  EXPECT_EQ(Lines(result), (std::vector<std::string>{"/R/V[1][@Index=\"0\"]: X: 0 -> 5",
                                                     "/R/V[1][@Index=\"0\"]: Y: 0 -> 5"}));
  EXPECT_TRUE(result.truncated);
  // A limit that is just reached cuts nothing off: there are exactly four differences, so the
  // result is complete.
  options.maxDifferences = 4;
  EXPECT_FALSE(Diff(a, b, options).truncated);
}

TEST(DocDiffTest, FailuresAreCodesWithReasons) {
  std::string deep;
  // Running up to and including the limit gives one level more than kMaxNestingDepth. Diff expects
  // such a text to load, so the failure has to come from the comparison, and it comes even though
  // both sides are the same.
  for (int i = 0; i <= NUVXmlLimits::kMaxNestingDepth; ++i) deep += "<E>";
  for (int i = 0; i <= NUVXmlLimits::kMaxNestingDepth; ++i) deep += "</E>";
  VORNResult code;
  NUVXmlDocDiffResult result = Diff(deep, deep, NUVXmlDocDiffOptions(), &code);
  EXPECT_EQ(code, VORN_NO_DATA);
  EXPECT_NE(result.error.find("nested deeper"), std::string::npos);
  EXPECT_TRUE(result.differences.empty());

  NUVXmlDocReader empty, loaded;
  const std::string text = "<R/>";
  ASSERT_TRUE(loaded.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  // A reader that was never initialized has no document to compare, which gives a code and a
  // reason.
  EXPECT_EQ(NUVXmlDocDiff().Compare(empty, loaded, result), VORN_NO_DATA);
  EXPECT_FALSE(result.error.empty());

  // Neither file exists, and the reason must name the first.
  EXPECT_EQ(NUVXmlDocDiff().CompareFiles("/nonexistent/a.xml", "/nonexistent/b.xml", result),
            VORN_IO_ERROR);
  EXPECT_NE(result.error.find("/nonexistent/a.xml"), std::string::npos) << result.error;
}

TEST(DocDiffTest, ThreadsCompareTheSameDocumentsAtOnce) {
  std::string a = "<R>", b = "<R>";
  for (int i = 0; i < 2000; ++i) {
    const std::string index = std::to_string(i);
    a += "<V Index=\"" + index + "\" X=\"" + index + "\"/>";
    // X differs where i is a multiple of 100, that is at 0, 100 and so on up to 1900, which makes
    // the 20 differences expected below.
    b += "<V Index=\"" + index + "\" X=\"" + (i % 100 == 0 ? "-1" : index) + "\"/>";
  }
  a += "</R>";
  b += "</R>";
  NUVXmlDocReader x, y;
  ASSERT_TRUE(x.InitializeFromMemory(a.data(), a.size()).IsSuccess());
  ASSERT_TRUE(y.InitializeFromMemory(b.data(), b.size()).IsSuccess());
  // The comparer and both readers are shared by the threads without a lock, so Compare must not
  // change them. Each thread writes to its own slot, and the vector has its full size before the
  // first thread starts, so no slot moves.
  const NUVXmlDocDiff diff;
  std::vector<NUVXmlDocDiffResult> results(4);
  std::vector<std::thread> threads;
  for (NUVXmlDocDiffResult& result : results) {
    threads.emplace_back([&] { diff.Compare(x, y, result); });
  }
  // The results may be read only after the joins.
  for (std::thread& t : threads) t.join();
  for (const NUVXmlDocDiffResult& result : results) {
    EXPECT_EQ(Lines(result), Lines(results.front()));
    EXPECT_EQ(result.differences.size(), 20u);
  }
}

}  // namespace
