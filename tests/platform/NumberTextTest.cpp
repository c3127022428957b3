/*
 * Turns numbers and bools into text and back through NUVNumberText and checks both directions. The
 * tables hand Parse a target that already holds a marker value, so a row pins the returned bool
 * and also that a failed read left the target alone. Format writes into the caller's buffer of
 * kBufferSize characters. The last test joins the two, formatting random bit patterns and parsing
 * them again while the process-wide numeric locale is changed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <kvoxml/platform/xml/NUVNumberText.h>

namespace {

// For rows with ok false, value is only filler and is not compared.
struct IntCase {
  const char* text;
  bool ok;
  int value;
};

TEST(NumberTextTest, IntegersReadTheWholeTextOrNothing) {
  const IntCase cases[] = {
      {"0", true, 0},
      {"-17", true, -17},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483648", false, 0},
      {"12abc", false, 0},
      {"", false, 0},
      {"+5", false, 0},
      {" 5", false, 0},
      {"5 ", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    // No row has 99 as its value, so a target still at 99 shows that a failed Parse wrote nothing.
    // A reader that stored the 12 of "12abc" before meeting the letters would fail here.
    int value = 99;
    EXPECT_EQ(NUVNumberText::Parse(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
  }
}

TEST(NumberTextTest, UnsignedTypesRejectSigns) {
  unsigned long long big = 7;
  EXPECT_TRUE(NUVNumberText::Parse("18446744073709551615", big));
  EXPECT_EQ(big, std::numeric_limits<unsigned long long>::max());
  // One more than 2^64 - 1 must fail, not wrap round to 0.
  EXPECT_FALSE(NUVNumberText::Parse("18446744073709551616", big));
  EXPECT_FALSE(NUVNumberText::Parse("-1", big));
  unsigned short s = 3;
  EXPECT_FALSE(NUVNumberText::Parse("65536", s));
  // The sign itself is refused, even where the value 0 would fit.
  EXPECT_FALSE(NUVNumberText::Parse("-0", s));
  EXPECT_EQ(s, 3);
}

TEST(NumberTextTest, BoolsTakeBothSpellingsOfTrue) {
  for (const char* text : {"true", "True"}) {
    // Starts at the opposite of the expected value, so that the check proves a write.
    bool value = false;
    EXPECT_TRUE(NUVNumberText::Parse(text, value));
    EXPECT_TRUE(value);
  }
  bool value = true;
  EXPECT_TRUE(NUVNumberText::Parse("false", value));
  EXPECT_FALSE(value);
  for (const char* text : {"1", "TRUE", "yes", ""}) EXPECT_FALSE(NUVNumberText::Parse(text, value));
}

TEST(NumberTextTest, FloatingTextIsShortestAndRejectsJunk) {
  char buffer[NUVNumberText::kBufferSize];
  NUVNumberText::Format(buffer, 0.1);
  EXPECT_STREQ(buffer, "0.1");
  // The float nearest 0.1, once widened, is a different double from 0.1, and telling it from its
  // neighbours takes 17 digits.
  NUVNumberText::Format(buffer, static_cast<double>(0.1f));
  EXPECT_STREQ(buffer, "0.10000000149011612");
  NUVNumberText::Format(buffer, -std::numeric_limits<double>::max());
  EXPECT_STREQ(buffer, "-1.7976931348623157e+308");
  NUVNumberText::Format(buffer, std::numeric_limits<double>::quiet_NaN());
  EXPECT_STREQ(buffer, "nan");

  double d = 5;
  // The target is shared by all these texts, so one check after the loop shows that none of them
  // wrote to it.
  for (const char* bad : {"1e400", "1.5x", "", "+1", "1,5", " 1"}) {
    EXPECT_FALSE(NUVNumberText::Parse(bad, d)) << bad;
  }
  EXPECT_EQ(d, 5);
  // An infinity spelled out is a value, unlike "1e400", which is a finite number too large to
  // hold.
  EXPECT_TRUE(NUVNumberText::Parse("-inf", d));
  EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
}

template <typename T>
struct RangeCase {
  const char* text;
  bool ok;
  T value;
};

template <typename T>
void ExpectRange(const RangeCase<T>& c) {
  T value = 5;
  EXPECT_EQ(NUVNumberText::Parse(c.text, value), c.ok) << c.text;
  // A refused text must leave the starting 5 in place.
  const T expected = c.ok ? c.value : T(5);
  // Compares bytes because -0.0 == 0.0 is true, which would hide a lost sign.
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << c.text << " read as " << value;
}

// A value below the smallest of its type reads as the nearest one, keeping its sign;
// a value above the largest is unreadable.
TEST(NumberTextTest, UnderflowReadsAsTheNearestValueAndOverflowAsNothing) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  // The smallest float is about 1.4e-45 and half of it about 7.006e-46, so 7e-46 rounds to 0 and
  // 7.1e-46 to tiny. Digits and exponent count together: 0.00000001e50 is 1e42 and too large,
  // though its digits start small. The twenty-digit exponents don't fit a 64-bit integer, yet
  // their sign must still decide between 0 and failure.
  const RangeCase<float> floats[] = {
      {"1e-50", true, 0.0f},
      {"-1e-50", true, -0.0f},
      {"7e-46", true, 0.0f},
      {"7.1e-46", true, tiny},
      {"1e-40", true, 0x1.16c2p-133f},
      {"-1.17549435e-38", true, -std::numeric_limits<float>::min()},
      {"0.0000000000000000000000000000000000000000000000000001", true, 0.0f},
      {"123456789e-60", true, 0.0f},
      {"1e-99999999999999999999", true, 0.0f},
      {"-.5E-99", true, -0.0f},
      {"1e39", false, 0},
      {"-1e39", false, 0},
      {"3.4028236e38", false, 0},
      {"0.00000001e50", false, 0},
      {"100000000000000000000000000000000000000000000000000e-5", false, 0},
      {"1e+99999999999999999999", false, 0},
  };
  for (const auto& c : floats) ExpectRange(c);
  // Half the smallest double is about 2.47e-324, so 2.5e-324 rounds up to it. 1e-50, zero as a
  // float, is an ordinary double.
  const RangeCase<double> doubles[] = {
      {"1e-400", true, 0.0},
      {"-1e-400", true, -0.0},
      {"2.5e-324", true, std::numeric_limits<double>::denorm_min()},
      {"1e-50", true, 1e-50},
      {"1e400", false, 0},
      {"-1e400", false, 0},
  };
  for (const auto& c : doubles) ExpectRange(c);
}

// Every double and float written is read back bit for bit, under any host locale.
TEST(NumberTextTest, RoundTripIsBitExactUnderACommaLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // The fixed seed gives the same patterns on every run.
  std::mt19937_64 random(42);
  char buffer[NUVNumberText::kBufferSize];
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // The text of a NaN doesn't carry its payload bits, so a comparison bit for bit can't hold.
    if (std::isnan(d)) continue;
    NUVNumberText::Format(buffer, d);
    ASSERT_EQ(std::strchr(buffer, ','), nullptr) << buffer;
    double back = 0;
    ASSERT_TRUE(NUVNumberText::Parse(buffer, back)) << buffer;
    ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << buffer;

    const auto fbits = static_cast<std::uint32_t>(bits);
    float f;
    std::memcpy(&f, &fbits, sizeof f);
    if (std::isnan(f)) continue;
    // Floats travel widened to double and are read back as float.
    NUVNumberText::Format(buffer, static_cast<double>(f));
    float fback = 0;
    // The target's type picks the float reading, so the long text of the widened value must round
    // to the very float it came from.
    ASSERT_TRUE(NUVNumberText::Parse(buffer, fback)) << buffer;
    ASSERT_EQ(std::memcmp(&fback, &f, sizeof f), 0) << buffer;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
