/*
 * Exercises the XML layer from both ends: a writer runs a generator over a fresh document, and a
 * reader hands the parsed tree to a restorator. The first tests work in memory and cover empty
 * handles, escaping, values without text, header records, malformed input and entities. The
 * SaveTest fixture then builds one document per test and saves it to ordinary, missing, linked,
 * piped and size-limited targets. There the result of SaveToString is the reference for what must
 * have arrived.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

// Builds Main with a Child that has two attributes and a Value node. Each step is folded into one
// result with &=, so a failure in an early step is not hidden by a later success.
class Generator : public NUVXmlGeneratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override {
    MOLIDOMElement_var child;
    VORNResult result = AddNode(main, "Child", child);
    result &= AddDoubleAttribute(child, "X", 0.1);
    // A parser turns a raw tab or line break in an attribute into a space, so this text survives a
    // round trip only if the writer emits character references for them as well as escaping the
    // quote, < and &.
    result &= AddNodeAttribute(child, "Text", VORNString(L"a\"<&>\tb\nc"));
    MOLIDOMElement_var value;
    result &= AddValueNode(main, "Value", "12", value);
    return result;
  }
};

// Counterpart of Generator for reading. The flag records that the reader called Restore at all,
// which a text left empty could not tell.
class Restorator : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Restore(const MOLIDOMElement_var& main) override {
    restored = true;
    MOLIDOMElement_var child;
    if (GetNode(main, "Child", child)) GetNodeAttribute(child, "Text", text);
    return VORN_SUCCESS;
  }
  bool restored = false;
  VORNString text;
};

TEST(XmlLayerTest, EveryOperationOnAnEmptyHandleFailsAndTouchesNothing) {
  Generator g;
  const MOLIDOMElement_var empty;
  MOLIDOMElement_var out;
  EXPECT_TRUE(g.AddNode(empty, "A", out).IsFailure());
  EXPECT_TRUE(out.IsNull());
  EXPECT_TRUE(g.AddNodeAttribute(empty, "A", "v").IsFailure());
  EXPECT_TRUE(g.AddIntAttribute(empty, "A", 1).IsFailure());
  EXPECT_TRUE(g.AddDoubleAttribute(empty, "A", 1).IsFailure());
  EXPECT_TRUE(g.AddValueNode(empty, "A", "v", out).IsFailure());
  Restorator r;
  // The values 7 and "keep" are sentinels: a failed read must leave the caller's variable alone,
  // so a default set beforehand survives a missing node.
  int i = 7;
  VORNString s(L"keep");
  EXPECT_FALSE(r.GetNode(empty, "A", out));
  EXPECT_FALSE(r.GetNodeAttribute(empty, "A", i));
  EXPECT_FALSE(r.GetNodeAttribute(empty, "A", s));
  EXPECT_FALSE(r.GetValueNode(empty, i));
  EXPECT_EQ(i, 7);
  EXPECT_EQ(s, VORNString(L"keep"));
  NUVXmlChildIterator it(empty, "A");
  EXPECT_FALSE(it.Next());
  EXPECT_EQ(it.GetAllChildrenCount(), 0);
}

TEST(XmlLayerTest, TextsAndColoursReadBackAsWritten) {
  NUVXmlDocWriter writer;
  ASSERT_TRUE(writer.Initialize("Root", true).IsSuccess());
  Generator g;
  ASSERT_TRUE(writer.Generate(g).IsSuccess());
  const std::string text = writer.SaveToString();
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  Restorator r;
  ASSERT_TRUE(reader.Restore(r).IsSuccess());
  EXPECT_EQ(r.text, VORNString(L"a\"<&>\tb\nc"));

  // Starting from -1 shows that the checked channels were really assigned. 65535 and 256 do not
  // fit into eight bits, so a conversion that narrows the channels to bytes would fail here.
  int c[4] = {-1, -1, -1, -1};
  EXPECT_TRUE(NUVXmlRestoratorA::ColorFromString(
                  NUVXmlGeneratorA::ColorAsString(65535, 0, 256, 127), c[0], c[1], c[2], c[3])
                  .IsSuccess());
  EXPECT_EQ(c[0], 65535);
  EXPECT_EQ(c[2], 256);
  EXPECT_EQ(c[3], 127);
  // Too few numbers, too many, no numbers and no text at all give the same result code,
  // VORN_NO_DATA.
  for (const char* bad : {"1,2,3", "1,2,3,4,5", "a,b,c,d", ""}) {
    EXPECT_EQ(NUVXmlRestoratorA::ColorFromString(bad, c[0], c[1], c[2], c[3]), VORN_NO_DATA) << bad;
  }
}

// Empty content is no value, in every form the reader sees it; any other text is read
// as it stands.
TEST(XmlLayerTest, ValueNodesWithoutTextReadAsAbsent) {
  // The four A elements count as absent: self-closed, empty, white space only, and empty CDATA.
  // The B elements count as present: spaces around x are kept, a single space counts once it
  // stands in CDATA, and "0" is a value and not a missing one.
  const std::string text =
      "<Root><A/><A></A><A>  \n </A><A><![CDATA[]]></A>"
      "<B> x </B><B><![CDATA[ ]]></B><B>0</B></Root>";
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  const Restorator r;
  NUVXmlChildIterator absent(reader.GetRootElement(), "A");
  while (absent.Next()) {
    VORNString s(L"keep");
    MOLUnicodeString m("keep");
    int i = 7;
    EXPECT_FALSE(r.GetValueNode(absent.Current(), s));
    EXPECT_FALSE(r.GetValueNode(absent.Current(), m));
    EXPECT_FALSE(r.GetValueNode(absent.Current(), i));
    EXPECT_EQ(s, VORNString(L"keep"));
    EXPECT_EQ(m, "keep");
  }
  NUVXmlChildIterator present(reader.GetRootElement(), "B");
  for (const char* expected : {" x ", " ", "0"}) {
    ASSERT_TRUE(present.Next());
    MOLUnicodeString m;
    EXPECT_TRUE(r.GetValueNode(present.Current(), m)) << expected;
    EXPECT_EQ(m.GetText(), expected);
  }
}

TEST(XmlLayerTest, HeaderRecordsSurviveHostileTexts) {
  NUVXmlDocWriter writer;
  // The sequence ?> ends a processing instruction and the quote ends a quoted value, so names like
  // these could cut a header record short and spoil the rest of the document.
  writer.SetDocumentInfo(NUVXmlDocumentInfo("doc?>\"<x", "Key", "1.2", 1));
  writer.SetReferenceInfo("Unknown", "/a/b?>c.prt", "n", 0xFFFFFFFFu);
  ASSERT_TRUE(writer.Initialize("Root", true).IsSuccess());
  const std::string text = writer.SaveToString();
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess()) << text;
  EXPECT_STREQ(reader.GetRootElement().GetName(), "Root");
  NUVXmlDocumentInfo info;
  ASSERT_TRUE(reader.GetDocumentInfo(info));
  EXPECT_EQ(info.GetDocumentName(), "doc?>\"<x");
  EXPECT_EQ(info.GetVersionID(), 1u);
}

TEST(XmlLayerTest, GenerateBeforeInitializeFailsAndRunsNothing) {
  NUVXmlDocWriter writer;
  Generator g;
  EXPECT_EQ(writer.Generate(g), VORN_NO_DATA);
  EXPECT_TRUE(writer.GetRootElement().IsNull());
}

struct BadInput {
  const char* name;
  std::string text;
  // The default matches any message, because searching for an empty string finds it at position 0
  // and never yields npos.
  const char* says = "";  // part of the message
};

TEST(XmlLayerTest, ReaderAcceptsOnlyCompleteDocuments) {
  // The texts with a NUL pass their length explicitly, since construction from a plain literal
  // would stop at the NUL. For "NUL after root" that would leave the first 20 of 25 characters,
  // which form a complete document, and the case would test nothing.
  const BadInput cases[] = {
      {"empty", ""},
      {"white space", "  \n"},
      {"not xml", "hello world"},
      {"truncated", "<Root><Main><Child X=\"1\"/></Main>", "ends before element Root is closed"},
      {"cut in a tag", "<Root><Main><Child X=\"1", "ends before element Root is closed"},
      {"cut in an end tag", "<Root><Main></Ma", "ends before element Root is closed"},
      {"tag mismatch", "<Root><Main></Root></Main>", "Start-end tags mismatch"},
      {"NUL byte", std::string("<Root><Main/>\0</Root>", 21)},
      {"NUL after root", std::string("<Root><Main/></Root>\0junk", 25)},
      {"two roots then junk", "<Root/><"},
      {"bad attribute", "<Root a=1/>"},
  };
  for (const auto& c : cases) {
    NUVXmlDocReader reader;
    const VORNResult result = reader.InitializeFromMemory(c.text.data(), c.text.size());
    EXPECT_EQ(result, VORN_NOT_XML) << c.name;
    EXPECT_FALSE(reader.GetLastError().empty()) << c.name;
    EXPECT_NE(reader.GetLastError().find(c.says), std::string::npos) << reader.GetLastError();
    EXPECT_TRUE(reader.GetRootElement().IsNull()) << c.name;
    Restorator r;
    // After a failed load the reader has no root, so Restore must return without calling the
    // restorator.
    EXPECT_EQ(reader.Restore(r), VORN_NO_DATA) << c.name;
    EXPECT_FALSE(r.restored) << c.name;
  }
  NUVXmlDocReader reader;
  // A file that cannot be opened is told apart from one that is not XML, and the message names the
  // path.
  EXPECT_EQ(reader.Initialize("/nonexistent/kvoxml/file.xml"), VORN_IO_ERROR);
  EXPECT_NE(reader.GetLastError().find("/nonexistent/kvoxml/file.xml"), std::string::npos);
}

TEST(XmlLayerTest, EntitiesAreNeverExpandedAndNoFileIsOpened) {
  // Expanded in full, c would be ten times b, b ten times a, and a ten letters: 1000 characters.
  // The attribute must instead come back as the literal references, for the external entity as
  // well as the nested ones.
  const std::string text = R"(<?xml version="1.0"?>
<!DOCTYPE Root [
  <!ENTITY file SYSTEM "file:///etc/hostname">
  <!ENTITY a "aaaaaaaaaa">
  <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
  <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
]>
<Root><Main><Child Text="&file;&c;"/></Main></Root>)";
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  Restorator r;
  reader.Restore(r);
  EXPECT_EQ(r.text, VORNString(L"&file;&c;"));
}

// Gives each test a finished document and its own folder. A fatal failure in SetUp keeps the test
// body from running, so the tests can rely on the document being there.
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writer_.Initialize("Root", true).IsSuccess());
    Generator g;
    ASSERT_TRUE(writer_.Generate(g).IsSuccess());
  }
  // No temporary file may stay behind in the folder.
  static void ExpectOnly(const std::filesystem::path& folder, std::size_t files) {
    // Counts directory entries of whatever type, links, pipes and subfolders included, but does
    // not descend into them.
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      (void)entry;
      ++n;
    }
    EXPECT_EQ(n, files);
  }
  NUVXmlDocWriter writer_;
  kvoxml_test::TempDir dir_;
};

TEST_F(SaveTest, WritesTheFileAtThePathUnchanged) {
  ASSERT_TRUE(writer_.Save(dir_ / "out.xml").IsSuccess());
  EXPECT_EQ(kvoxml_test::ReadFile(dir_ / "out.xml"), writer_.SaveToString());
  ExpectOnly(dir_.path(), 1);
}

TEST_F(SaveTest, FailureIntoAMissingFolderOrOverAFolderLeavesNothing) {
  EXPECT_EQ(writer_.Save(dir_ / "missing/out.xml"), VORN_IO_ERROR);
  EXPECT_FALSE(writer_.GetLastError().empty());
  std::filesystem::create_directory(dir_ / "folder");
  EXPECT_EQ(writer_.Save(dir_ / "folder"), VORN_IO_ERROR);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder"));
  // The one entry is the subfolder made above; neither failed save may add another.
  ExpectOnly(dir_.path(), 1);
  EXPECT_EQ(writer_.Save(""), VORN_NULL_ARGUMENT);
}

TEST_F(SaveTest, ALinkIsFollowedAndAPipeIsWrittenInto) {
  const std::string real = dir_ / "real.xml", link = dir_ / "link.xml";
  kvoxml_test::WriteFile(real, "old");
  // Replacing the link itself by a rename would turn it into a regular file and leave "old" in the
  // real one, hence the checks on both.
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(writer_.Save(link).IsSuccess());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(kvoxml_test::ReadFile(real), writer_.SaveToString());

  const std::string fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a pipe for writing blocks until someone opens it for reading, so the reader needs a
  // thread of its own. The join must precede the comparison, which reads what that thread wrote.
  std::thread reader([&] { received = kvoxml_test::ReadFile(fifo); });
  EXPECT_TRUE(writer_.Save(fifo).IsSuccess());
  reader.join();
  EXPECT_EQ(received, writer_.SaveToString());
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ExpectOnly(dir_.path(), 3);
}

TEST_F(SaveTest, AWriteThatRunsOutOfSpaceLeavesTheExistingFileAsItWas) {
  const std::string path = dir_ / "out.xml";
  kvoxml_test::WriteFile(path, "previous content");
  // A file size limit makes the write fail part way, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that Save can
  // report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered; with the hard limit unchanged, the process may raise it again.
  // The 64 bytes hold the old content but not the new document.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const VORNResult result = writer_.Save(path);
  // The limit and the handler apply to the whole process, so they are put back before any check
  // runs.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result, VORN_IO_ERROR);
  EXPECT_EQ(kvoxml_test::ReadFile(path), "previous content");
  ExpectOnly(dir_.path(), 1);
}

}  // namespace
