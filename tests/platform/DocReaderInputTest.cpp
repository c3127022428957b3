#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

namespace {

// A pipe whose read end is named /dev/fd/N, holding text (at most 1 MiB, the most
// a pipe's buffer is made to take) and then its end.
class FilledPipe {
 public:
  explicit FilledPipe(const std::string& text) {
    EXPECT_EQ(::pipe(ends_), 0);
    if (text.size() > 65536) {
      EXPECT_GT(::fcntl(ends_[1], F_SETPIPE_SZ, 1 << 20), 0);
    }
    EXPECT_EQ(::write(ends_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends_[1]);
  }
  ~FilledPipe() { ::close(ends_[0]); }
  std::string Name() const { return "/dev/fd/" + std::to_string(ends_[0]); }

 private:
  int ends_[2] = {-1, -1};
};

const std::string kDocument = "<?xml version=\"1.0\"?>\n<Root>\n  <Item A=\"1\"/>\n</Root>\n";

// What cannot be measured before it is read (a pipe, a file of /proc, a device) is
// read until its end, or refused as soon as it cannot be a document.
TEST(DocReaderInputTest, InputsWithoutASizeAreReadToTheirEnd) {
  struct Case {
    std::string text;  // sent through a pipe
    VORNResult result;
    std::string error;  // after the input's name
  };
  const std::string wide = std::string("\xFF\xFE<\0R\0/\0>\0", 10);
  const Case cases[] = {
      {kDocument, VORN_SUCCESS, ""},
      {std::string(70000, ' ') + kDocument, VORN_SUCCESS, ""},  // past the first block
      {wide, VORN_SUCCESS, ""},                                 // zero bytes of UTF-16
      {"", VORN_NOT_XML, ": empty file, not an XML document"},
      {"<Root>\n  <Item>", VORN_NOT_XML,
       ":2:8: not a complete XML document: ends before element Root is closed"},
      {std::string("<Root>\n<A/>\0<B/>", 15), VORN_NOT_XML, ":2:5: not an XML document: NUL byte"},
  };
  for (const Case& c : cases) {
    FilledPipe pipe(c.text);
    NUVXmlDocReader reader;
    EXPECT_EQ(reader.Initialize(pipe.Name()), c.result) << pipe.Name();
    EXPECT_EQ(reader.GetLastError(), c.error.empty() ? "" : pipe.Name() + c.error);
  }
}

TEST(DocReaderInputTest, ElementsOfAPipedDocumentHaveTheirLines) {
  FilledPipe pipe(kDocument);
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(pipe.Name()).IsSuccess());
  const MOLIDOMElement_var root = reader.GetRootElement();
  std::size_t line = 0, column = 0;
  ASSERT_TRUE(reader.GetPosition(root, line, column));
  EXPECT_EQ(line, 2u);
  EXPECT_EQ(column, 1u);
}

TEST(DocReaderInputTest, DevicesAndProcFiles) {
  // A device of zeros never ends: its first NUL byte ends the reading.
  NUVXmlDocReader zeros;
  EXPECT_EQ(zeros.Initialize("/dev/zero"), VORN_NOT_XML);
  EXPECT_EQ(zeros.GetLastError(), "/dev/zero:1:1: not an XML document: NUL byte");
  // A file of /proc tells the size 0 but has text.
  NUVXmlDocReader proc;
  EXPECT_EQ(proc.Initialize("/proc/self/status"), VORN_NOT_XML);
  EXPECT_NE(proc.GetLastError().find("not a complete XML document"), std::string::npos)
      << proc.GetLastError();
  kvoxml_test::TempDir dir;
  NUVXmlDocReader folder;
  EXPECT_EQ(folder.Initialize(dir.path().string()), VORN_IO_ERROR);
  EXPECT_EQ(folder.GetLastError(), dir.path().string() + ": is a folder, not a document");
}

// An input longer than the most bytes a document may hold is refused, whether its
// size is known first or not; exactly the most is read.
TEST(DocReaderInputTest, TheMostBytesOfADocumentBoundEveryInput) {
  EXPECT_EQ(NUVXmlDocReader().GetMaxInputSize(), NUVXmlDocReader::kDefaultMaxInputSize);
  kvoxml_test::TempDir dir;
  const std::string file = dir / "doc.xml";
  kvoxml_test::WriteFile(file, kDocument);
  const std::string endless = "<Root>" + std::string(20000, ' ');
  const std::string tooLarge = ": cannot read: longer than 40 bytes, the most a document may hold";
  {
    FilledPipe pipe(endless);
    NUVXmlDocReader reader;
    reader.SetMaxInputSize(40);
    EXPECT_EQ(reader.Initialize(pipe.Name()), VORN_NO_MEMORY);
    EXPECT_EQ(reader.GetLastError(), pipe.Name() + tooLarge);
  }
  NUVXmlDocReader reader;
  reader.SetMaxInputSize(40);
  EXPECT_EQ(reader.Initialize(file), VORN_NO_MEMORY);
  EXPECT_EQ(reader.GetLastError(), file + tooLarge);
  reader.SetMaxInputSize(kDocument.size());
  EXPECT_TRUE(reader.Initialize(file).IsSuccess()) << reader.GetLastError();
  FilledPipe pipe(kDocument);
  EXPECT_TRUE(reader.Initialize(pipe.Name()).IsSuccess()) << reader.GetLastError();
}

}  // namespace
