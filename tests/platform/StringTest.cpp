#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <kvoxml/platform/base/VORNString.h>

// A text kept as UTF-8 and the same text made wide are one string: equal, ordered
// and hashed alike, converted both ways without loss.
namespace {

TEST(StringTest, UTF8AndWideFormsOfOneTextAreTheSameString) {
  const struct {
    const char* utf8;
    const wchar_t* wide;
  } cases[] = {
      {"", L""},
      {"plain", L"plain"},
      {"J\xC3\xB6rg \xE2\x82\xAC \xF0\x9D\x84\x9E", L"J\u00F6rg \u20AC \U0001D11E"},
  };
  std::vector<VORNString> all;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const VORNString narrow = VORNString::FromUtf8(c.utf8);
    const VORNString wide(c.wide);
    EXPECT_TRUE(narrow == wide);
    EXPECT_FALSE(narrow != wide);
    EXPECT_FALSE(narrow < wide || wide < narrow);
    EXPECT_EQ(narrow.Hash(), wide.Hash());
    EXPECT_EQ(narrow.GetText(), std::wstring(c.wide));
    EXPECT_EQ(wide.ToUtf8(), c.utf8);
    EXPECT_EQ(narrow.ToUtf8(), c.utf8);
    EXPECT_EQ(narrow.IsEmpty(), *c.utf8 == '\0');
    all.push_back(narrow);
    all.push_back(wide);
  }
  // Ordered by code point either way: "J..." < "plain" < the non-ASCII text's
  // successor, compared across forms.
  EXPECT_TRUE(VORNString::FromUtf8("J") < VORNString(L"plain"));
  EXPECT_TRUE(VORNString(L"\u00F6") < VORNString::FromUtf8("\xF0\x9D\x84\x9E"));
  EXPECT_TRUE(VORNString::FromUtf8("\xC3\xB6") < VORNString(L"\U0001D11E"));
  const std::unordered_set<VORNString> set(all.begin(), all.end());
  EXPECT_EQ(set.size(), 3u);
}

TEST(StringTest, IllFormedUTF8BecomesReplacementCharacters) {
  const VORNString text = VORNString::FromUtf8(
      "a\xFF"
      "b\xC3(\xED\xA0\x80");
  EXPECT_EQ(text.GetText(), std::wstring(L"a\uFFFDb\uFFFD(\uFFFD\uFFFD\uFFFD"));
  EXPECT_EQ(text.ToUtf8(), VORNString(text.GetText()).ToUtf8());
  bool replaced = true;
  text.ToUtf8(replaced);
  EXPECT_FALSE(replaced);
  VORNString(std::wstring(1, static_cast<wchar_t>(0xD800))).ToUtf8(replaced);
  EXPECT_TRUE(replaced);
}

// Copies share one text; widening it on first use from several threads at once is
// safe and gives every thread the same text.
TEST(StringTest, CopiesOnThreadsWidenTheSharedTextOnce) {
  const VORNString text = VORNString::FromUtf8(std::string(100000, 'x') + "\xC3\xA9");
  std::vector<std::thread> threads;
  std::vector<const wchar_t*> seen(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, copy = text, &seen] { seen[t] = copy.GetText().c_str(); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const wchar_t* p : seen) EXPECT_EQ(p, seen[0]);
  EXPECT_EQ(text.GetLength(), 100001u);
  VORNString grown = text;
  grown += VORNString(L"!");
  EXPECT_EQ(grown.GetLength(), 100002u);
  EXPECT_EQ(text.GetLength(), 100001u);
}

}  // namespace
