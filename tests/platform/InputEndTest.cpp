#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlInputEnd.h>

// Where the reading of a streamed input ends, fed in the pieces a pipe might
// deliver: the first NUL byte of a narrow text ends it with the piece that holds
// it, once the text's first four bytes told its kind; a wide text goes on; more
// than the limit ends it as too large.
namespace {

TEST(InputEndTest, EndsAtTheFirstNulOfANarrowTextOrPastTheLimit) {
  const std::string nul(1, '\0');
  const struct {
    const char* name;
    std::vector<std::string> pieces;
    std::size_t limit;
    int endsWith;  // the piece whose Take is true, -1 for none
    bool tooLarge;
  } cases[] = {
      {"a narrow text", {"<a/>", "\n"}, 100, -1, false},
      {"a NUL in a later piece", {"<a/>", "x" + nul + "y", "z"}, 100, 1, false},
      {"a NUL before the kind is known", {"<", nul, "a", "/>", "z"}, 100, 3, false},
      {"a short input never tells its kind", {"a", nul}, 100, -1, false},
      {"UTF-16 with its mark", {"\xFF\xFE<" + nul, "a" + nul + nul + nul}, 100, -1, false},
      {"UTF-32 with its mark", {nul + nul + "\xFE\xFF", nul + nul + nul + "<"}, 100, -1, false},
      {"exactly the limit", {"<a/>", "<b/>"}, 8, -1, false},
      {"one byte past the limit", {"<a/>", "<b/>", "x"}, 8, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NUVXmlInputEnd end(c.limit);
    int ended = -1;
    for (std::size_t i = 0; i < c.pieces.size() && ended < 0; ++i) {
      if (end.Take(c.pieces[i].data(), c.pieces[i].size())) ended = static_cast<int>(i);
    }
    EXPECT_EQ(ended, c.endsWith);
    EXPECT_EQ(end.TooLarge(), c.tooLarge);
  }
}

// Never more than one byte past the limit is asked for.
TEST(InputEndTest, AsksForOneBytePastTheLimitAtMost) {
  NUVXmlInputEnd end(10);
  EXPECT_EQ(end.Want(4), 4u);
  EXPECT_EQ(end.Want(100), 11u);
  end.Take("0123456789", 10);
  EXPECT_EQ(end.Want(100), 1u);
  EXPECT_TRUE(end.Take("x", 1));
  EXPECT_EQ(end.Want(100), 0u);
}

}  // namespace
