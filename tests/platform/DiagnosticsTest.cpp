#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlElementPath.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

// Reports every "Item" under the main element that lacks "V", in document order or
// in the order given.
class ItemReader : public NUVXmlRestoratorA {
 public:
  explicit ItemReader(std::vector<int> order = {}) : order_(std::move(order)) {}
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Restore(const MOLIDOMElement_var& main) override {
    std::vector<MOLIDOMElement_var> items;
    NUVXmlChildIterator it(main, "Item");
    while (it.Next()) items.push_back(it.Current());
    VORNResult result;
    if (order_.empty()) {
      for (std::size_t i = 0; i < items.size(); ++i) order_.push_back(static_cast<int>(i));
    }
    for (int i : order_) {
      int value = 0;
      if (!GetNodeAttribute(items[i], "V", value)) {
        result &= ReportAttribute(items[i], VORN_NO_DATA, "V");
      }
    }
    return result;
  }

 private:
  std::vector<int> order_;
};

std::vector<std::string> Described(const NUVXmlDiagnostics& diagnostics) {
  std::vector<std::string> lines;
  for (const auto& e : diagnostics.GetEntries()) {
    lines.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + " " + e.path + " " +
                    e.reason);
  }
  return lines;
}

// Lines are those of the file as written, whatever the parser changed in place:
// line breaks after names, references that become line breaks, CR LF pairs.
TEST(DiagnosticsTest, EntriesNameThePathAndThePlaceInTheFile) {
  kvoxml_test::TempDir dir;
  const std::string file = dir / "doc.xml";
  kvoxml_test::WriteFile(
      file,
      "<Root>\r\n<Main>\r\n  <Item\r\n V=\"1\"/><Other/><Item T=\"a&#10;b&#10;c\"/>"
      "\r\n\t<Item V=\"x\"\n/>\n</Main></Root>\n");
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(file).IsSuccess());
  NUVXmlDiagnostics diagnostics;
  ItemReader restorator;
  restorator.SetDiagnostics(&diagnostics);
  EXPECT_EQ(reader.Restore(restorator), VORN_NO_DATA);
  EXPECT_EQ(Described(diagnostics),
            (std::vector<std::string>{
                "4:17 /Root/Main/Item[2] Item has no V",
                "5:2 /Root/Main/Item[3] Item has V \"x\", which is not a valid value"}));

  // Without a sink the same read records nothing and returns the same code.
  ItemReader plain;
  EXPECT_EQ(reader.Restore(plain), VORN_NO_DATA);
  EXPECT_EQ(plain.GetDiagnostics(), nullptr);
}

// A run of paths that goes back and forth among many siblings still counts right.
TEST(DiagnosticsTest, PositionsAreRightInAnyOrder) {
  std::string text = "<Root><Main>";
  for (int i = 0; i < 50; ++i) text += i % 2 ? "<Item/><Other/>" : "<Item V=\"1\"/>";
  text += "</Main></Root>";
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  NUVXmlDiagnostics diagnostics;
  ItemReader restorator({49, 1, 3, 47, 3, 21});
  restorator.SetDiagnostics(&diagnostics);
  reader.Restore(restorator);
  std::vector<std::string> paths;
  for (const auto& e : diagnostics.GetEntries()) {
    paths.push_back(e.path);
    // A document loaded from memory keeps no text to count lines in.
    EXPECT_EQ(e.line, 0u);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"/Root/Main/Item[50]", "/Root/Main/Item[2]",
                                             "/Root/Main/Item[4]", "/Root/Main/Item[48]",
                                             "/Root/Main/Item[4]", "/Root/Main/Item[22]"}));
}

// A file that is not well-formed names the place where the parser stopped.
TEST(DiagnosticsTest, ALoadErrorNamesLineAndColumn) {
  kvoxml_test::TempDir dir;
  const std::string text = "<Root>\n  <Main>\n    <Item V=\"1\" V>\n";
  const std::string file = dir / "bad.xml";
  kvoxml_test::WriteFile(file, text);
  for (const bool fromFile : {true, false}) {
    NUVXmlDocReader reader;
    const VORNResult loaded =
        fromFile ? reader.Initialize(file) : reader.InitializeFromMemory(text.data(), text.size());
    EXPECT_EQ(loaded, VORN_NOT_XML);
    std::size_t line = 0, column = 0;
    ASSERT_TRUE(reader.GetLastErrorPosition(line, column));
    EXPECT_EQ(line, 3u);
    EXPECT_EQ(column, 19u);
    EXPECT_NE(reader.GetLastError().find(":3:19: not a complete XML document"), std::string::npos)
        << reader.GetLastError();
  }
}

}  // namespace
