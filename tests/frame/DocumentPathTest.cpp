/*
 * Follows the way from a representation over its document and file to a path, with a break at each
 * step in turn. The table gives the expected code and path for each case.
 */
#include <gtest/gtest.h>

#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/platform/viz/VORNFile.h>

namespace {

// A file whose path cannot be had.
class UnnamedFile : public VORNFile {
 public:
  // The base gets an empty path, but the override below fails before any path is handed out.
  UnnamedFile() : VORNFile(VORNFilePath()) {}
  VORNResult GetFilePath(VORNFilePath&) const override { return VORN_IO_ERROR; }
};

TEST(DocumentPathTest, EveryWayFromADocumentToItsPath) {
  const struct {
    const char* name;
    VORNDocument* document;
    long result;
    const char* path;
  } cases[] = {
      {"no document", nullptr, VORN_NO_DATA, "unchanged"},
      {"no file", new VORNDocument(nullptr, L"d"), VORN_NO_DATA, "unchanged"},
      {"no path", new VORNDocument(new UnnamedFile(), L"d"), VORN_IO_ERROR, "unchanged"},
      {"a path", new VORNDocument(new VORNFile(VORNFilePath(VORNString(L"/a/b \u00e9.xml"))), L"d"),
       VORN_SUCCESS, "/a/b \xc3\xa9.xml"},
  };
  for (const auto& c : cases) {
    // The representation shares the document and releases it.
    const VORNRepresentation target(c.document);
    MOLUnicodeString path("unchanged");
    EXPECT_EQ(NUVXmlDocumentPath::Get(&target, path), c.result) << c.name;
    EXPECT_STREQ(path.c_str(), c.path) << c.name;
  }
  MOLUnicodeString path("unchanged");
  EXPECT_EQ(NUVXmlDocumentPath::Get(static_cast<const VORNRepresentation*>(nullptr), path),
            VORN_NO_DATA);
}

}  // namespace
