/*
 * Holds the guide's table of result codes against VORNResult: the rows are read into a map by
 * code, which is then compared with kCodes in size and text.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "TestSupport.h"

#include <kvoxml/platform/base/VORNResult.h>

namespace {

// The rows "| 0x... | `NAME` | text | ... |" of the guide's table of result codes.
std::map<std::int32_t, std::string> GuideTable() {
  std::map<std::int32_t, std::string> rows;
  std::istringstream guide(kvoxml_test::ReadFile(KVOXML_GUIDE));
  const std::regex row(R"(^\| (0x[0-9a-f]+) \| `VORN_[A-Z_]+` \| ([^|]+) \|)");
  std::string line;
  std::smatch match;
  while (std::getline(guide, line)) {
    if (!std::regex_search(line, match, row)) continue;
    std::string text = match[2];
    // The third cell is captured up to the next bar, with its padding spaces.
    text.erase(text.find_last_not_of(' ') + 1);
    rows[static_cast<std::int32_t>(std::stol(match[1], nullptr, 16))] = text;
  }
  return rows;
}

TEST(ResultCodeTest, TheGuideListsEveryCodeWithTheLibrarysText) {
  const std::map<std::int32_t, std::string> table = GuideTable();
  // As the loop finds every code in the map, equal sizes also rule out extra rows, provided kCodes
  // has no repeats.
  EXPECT_EQ(table.size(), std::size(VORNResult::kCodes));
  for (const std::int32_t code : VORNResult::kCodes) {
    SCOPED_TRACE(code);
    // Stops here on null, which must not reach the string comparison below.
    ASSERT_NE(VORNResult::GetCodeText(code), nullptr);
    ASSERT_EQ(table.count(code), 1u);
    EXPECT_EQ(table.at(code), VORNResult::GetCodeText(code));
  }
  EXPECT_EQ(VORNResult::GetCodeText(0x1000005), nullptr);
}

}  // namespace
