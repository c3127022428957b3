/*
 * Feeds texts that XML 1.0 forbids, and texts it allows, through the writer and back.
 * TextGenerator places one text in several positions and keeps the result of each write, and
 * TextRestorator collects the same positions after parsing. A forbidden text must be reported and
 * still leave a readable document, while an allowed one passes unchanged. Where xmllint is
 * installed it serves as a second parser, and the last test applies it to the samples and rewrites
 * of the document kinds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "tools/DocumentKind.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>
#include <kvoxml/platform/xml/NUVXmlText.h>

// Text that XML 1.0 cannot carry keeps the document well-formed: replaced by
// U+FFFD, reported as a failed write, read back replaced.
namespace {

// The three UTF-8 bytes of U+FFFD.
const std::string kFFFD = "\xEF\xBF\xBD";

struct TextCase {
  const char* name;
  std::string text;
  std::string written;  // as read back
  // The same text as a wide string, where one can hold it (not invalid UTF-8).
  std::wstring wide;
};

// One marker stands for one unreadable unit, not for one byte: the three bytes of the lone
// surrogate give one, and so do the two bytes of the truncated sequence. In "a\xFF\xC3(z" the
// bytes FF and C3 give one each, and the parenthesis after C3 is kept because it is not part of a
// sequence. The lengths passed with the NUL texts keep the part behind the NUL.
std::vector<TextCase> TextCases() {
  return {
      {"NUL inside", std::string("Pocket\0Tail", 11), "Pocket" + kFFFD + "Tail",
       std::wstring(L"Pocket\0Tail", 11)},
      {"U+0001", "a\x01z", "a" + kFFFD + "z", L"a\x01z"},
      {"escape sequence", "\x1b[31mred", kFFFD + "[31mred", L"\x1b[31mred"},
      {"U+001F and U+0008", "\x1f\x08", kFFFD + kFFFD, L"\x1f\x08"},
      {"U+FFFE and U+FFFF", "a\xEF\xBF\xBE\xEF\xBF\xBFz", "a" + kFFFD + kFFFD + "z",
       L"a\xFFFE\xFFFFz"},
      {"lone surrogate", "a\xED\xA0\x80z", "a" + kFFFD + "z", L"a\xD800z"},
      {"invalid UTF-8", "a\xFF\xC3(z", "a" + kFFFD + kFFFD + "(z", L""},
      {"truncated sequence at the end", "a\xE2\x82", "a" + kFFFD, L""},
  };
}

// Writes text as an attribute (8-bit and wide), as an element text (8-bit and
// wide) and as a header field.
class TextGenerator : public NUVXmlGeneratorA {
 public:
  TextGenerator(const std::string& text, const std::wstring& wide) : text_(text), wide_(wide) {}
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override {
    VORNResult result;
    results.push_back(AddNodeAttribute(main, "Narrow", MOLUnicodeString(text_)));
    MOLIDOMElement_var child;
    results.push_back(AddValueNode(main, "NarrowText", MOLUnicodeString(text_), child));
    // Without a wide form two results are collected, with one there are four.
    if (!wide_.empty()) {
      results.push_back(AddNodeAttribute(main, "Wide", VORNString(wide_)));
      results.push_back(AddValueNode(main, "WideText", VORNString(wide_), child));
    }
    // The writes are not cut short at the first failure, so the caller can check each of them
    // separately.
    for (const VORNResult& r : results) result &= r;
    return result;
  }
  std::vector<VORNResult> results;

 private:
  std::string text_;
  std::wstring wide_;
};

class TextRestorator : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  // The return value does not depend on what was found. A position that is missing leaves its
  // member empty, which the comparison in the test then shows. Wide texts are read into the same
  // string type, so both forms compare against one expected text.
  VORNResult Restore(const MOLIDOMElement_var& main) override {
    GetNodeAttribute(main, "Narrow", narrow);
    GetNodeAttribute(main, "Wide", wide);
    MOLIDOMElement_var child;
    if (GetNode(main, "NarrowText", child)) GetValueNode(child, narrowText);
    if (GetNode(main, "WideText", child)) GetValueNode(child, wideText);
    return VORN_SUCCESS;
  }
  MOLUnicodeString narrow, narrowText, wide, wideText;
};

TEST(XmlTextTest, TextXmlCannotCarryIsReplacedReportedAndReadBackReplaced) {
  const bool xmllint = kvoxml_test::HaveXmllint();
  for (const TextCase& c : TextCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(NUVXmlText::IsWritable(c.text));
    EXPECT_EQ(NUVXmlText::Writable(c.text), c.written);

    NUVXmlDocWriter writer;
    // The replacement is reported as soon as the header field is set, yet the document can still
    // be initialized and written.
    EXPECT_EQ(writer.SetReferenceInfo("type", MOLUnicodeString(c.text), "name", 1), VORN_NO_DATA);
    ASSERT_TRUE(writer.Initialize("Root", true).IsSuccess());
    TextGenerator generator(c.text, c.wide);
    // VORN_NO_DATA here does not mean that nothing was written: the document read back below
    // contains the replaced texts.
    EXPECT_EQ(writer.Generate(generator), VORN_NO_DATA);
    for (const VORNResult& r : generator.results) EXPECT_EQ(r, VORN_NO_DATA);
    const std::string document = writer.SaveToString();
    if (xmllint) {
      EXPECT_EQ(kvoxml_test::XmllintComplaint(document), "") << document;
    }

    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.InitializeFromMemory(document.data(), document.size()).IsSuccess());
    TextRestorator restorator;
    reader.Restore(restorator);
    EXPECT_EQ(restorator.narrow.GetText(), c.written);
    EXPECT_EQ(restorator.narrowText.GetText(), c.written);
    if (!c.wide.empty()) {
      EXPECT_EQ(restorator.wide.GetText(), c.written);
      EXPECT_EQ(restorator.wideText.GetText(), c.written);
    }
  }
}

TEST(XmlTextTest, TextXmlCanCarryIsWrittenAsItIs) {
  // Tab, line feed and carriage return are the control characters below U+0020 that XML 1.0
  // allows. The other texts cover sequences of two and four bytes, markup characters, a U+FFFD
  // that was there from the start and so is no replacement, and the empty string.
  for (const std::string& text :
       {std::string("tab\tline\ncarriage\rend"), std::string("\xC3\xA9t\xC3\xA9 \xF0\x9D\x84\x9E"),
        std::string("<&>\"'"), std::string("\xEF\xBF\xBD kept"), std::string()}) {
    EXPECT_TRUE(NUVXmlText::IsWritable(text)) << text;
    EXPECT_EQ(NUVXmlText::Writable(text), text);
    NUVXmlDocWriter writer;
    ASSERT_TRUE(writer.Initialize("Root", true).IsSuccess());
    // The empty wide string limits the run to the two narrow positions.
    TextGenerator generator(text, std::wstring());
    EXPECT_TRUE(writer.Generate(generator).IsSuccess());
  }
}

// Every document of every kind the command writes, and every rewrite of one, is
// well-formed for a strict second parser.
TEST(XmlTextTest, EverySampleAndRewriteIsWellFormed) {
  // Unlike the test above, this one has nothing to check without xmllint, so it is skipped.
  if (!kvoxml_test::HaveXmllint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  kvoxml_test::TempDir dir;
  for (const DocumentKind* kind : DocumentKinds()) {
    std::vector<std::string> written;
    ToolWarnings warnings;
    std::string error;
    ASSERT_TRUE(kind->WriteSample(dir.path().string(), written, warnings, error)) << error;
    for (const std::string& path : written) {
      EXPECT_EQ(kvoxml_test::XmllintComplaint(kvoxml_test::ReadFile(path)), "") << path;
      // A kind without a reader cannot be rewritten; for it the check of the sample is enough.
      if (!kind->HasReader()) continue;
      const std::string copy = path + ".rewritten";
      ASSERT_TRUE(kind->Roundtrip(path, copy, warnings, error)) << error;
      EXPECT_EQ(kvoxml_test::XmllintComplaint(kvoxml_test::ReadFile(copy)), "") << copy;
    }
  }
}

}  // namespace
