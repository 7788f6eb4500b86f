/*
 * Checks the formatter, the duration patterns and the number parser by comparing their results
 * with exact expected texts and values. Most checks are rows in tables, which a loop compares one
 * by one. The rest cover what a table of results cannot show: malformed templates, reuse of a
 * buffer and outputs left alone on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/format/duration_format.h"
#include "engine/format/format.h"
#include "engine/format/number_parse.h"

using namespace engine;

namespace {

// Holds the finished text, so the formatting has already run by the time the loop compares it.
struct Case {
  std::string text;
  std::string expected;
};

TEST(Format, TableOfWhatTheGamesPrint) {
  const Case cases[] = {
      {Format("{0}", 12), "12"},
      {Format("end|{0}|{1}", 12, 1), "end|12|1"},
      {Format("* End From Vessa Score:{0} end|{1}|{2} *", 7, 7, 0), "* End From Vessa Score:7 end|7|0 *"},
      {Format("{0:0}%", 0.456f * 100), "46%"},
      {Format("{0:0}%", 45.5), "46%"},  // half away from zero
      {Format("{0:0}%", 44.5f), "45%"},
      {Format("{0:0}%", -2.5), "-3%"},
      {Format("{0:0}", 0.0), "0"},
      {Format("{0:00}", 5), "05"},
      {Format("{0:00}", 123), "123"},
      {Format("{0:00}", 9.5f), "10"},
      {Format("{0:0.0}", 2.25), "2.3"},
      {Format("{0:0.##}", 2.5), "2.5"},
      {Format("{0:#,##0}", 1234567), "1,234,567"},
      {Format("{0:D2}", 7), "07"},
      {Format("{0:D2}", -7), "-07"},
      {Format("{0:D}", 42), "42"},
      {Format("{0:N2}", 1234.5), "1,234.50"},
      {Format("{0:N2}", 2.125), "2.13"},  // an exact tie rounds away from zero
      {Format("{0:N0}", 1234), "1,234"},
      {Format("{0:F1}", 0.05f), "0.1"},
      {Format("+{0}", 3.0f), "+3"},
      {Format("+{0}", 2.9f), "+2.9"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
      {Format("{0}", 1e15), "1E+15"},
      {Format("{0}", 1e14), "100000000000000"},
      {Format("{0}", 1e-5), "1E-05"},
      {Format("{0}", 0.0001), "0.0001"},
      {Format("{0}", 1e7f), "1E+07"},
      {Format("{0}", 16777216.0f), "16777216"},
      {Format("{0}", -60.0), "-60"},
      {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
      {Format("{0}", std::numeric_limits<float>::quiet_NaN()), "NaN"},
      {Format("{0}", true), "True"},
      {Format("{0}", false), "False"},
      {Format("{0}{1}", 'x', '|'), "x|"},
      {Format("* isPause is {0}", true), "* isPause is True"},
      {Format("{0}:{1}", 1, "05"), "1:05"},
      {Format("{1}-{0}", "a", "b"), "b-a"},
      {Format("{{{0}}}", 5), "{5}"},
      {Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]"},
      {Format("{0:P1}", 0.256), "25.6 %"},
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x4}", 255), "00ff"},
  };
  // EXPECT_EQ lets the loop go on, so one run reports every row that differs.
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Covers an index past the arguments, an index that is not a number, an item that is never closed
// and a call without arguments.
TEST(Format, MalformedItemsStayAsWrittenAndMissingArgumentsDoNotCrash) {
  EXPECT_EQ(Format("{1}", 5), "{1}");
  EXPECT_EQ(Format("{x}", 5), "{x}");
  EXPECT_EQ(Format("open {0", 5), "open {0");
  EXPECT_EQ(Format("no args {0}"), "no args {0}");
}

TEST(Format, FormatIntoReusesTheBuffer) {
  std::string s;
  // The reserve is larger than any text written below, so an unchanged data pointer shows that
  // FormatInto did not reallocate.
  s.reserve(64);
  const char* data = s.data();
  for (int i = 0; i < 100; ++i) FormatInto(s, "{0}:{1:00}", i / 60, i % 60);
  // The last pass has i = 99, which is 1 minute and 39 seconds.
  EXPECT_EQ(s, "1:39");
  EXPECT_EQ(s.data(), data);
}

// 59.9 must stay at 59 seconds, and 3725 splits into 1 hour, 2 minutes and 5 seconds. Escaped and
// bare colons are both tried.
TEST(DurationFormat, MinutesAndSeconds) {
  const Case cases[] = {
      {FormatDuration(90, "m\\:ss"), "1:30"},
      {FormatDuration(65, "m:ss"), "1:05"},
      {FormatDuration(9, "m\\:ss"), "0:09"},
      {FormatDuration(59.9, "m\\:ss"), "0:59"},
      {FormatDuration(3725, "hh\\:mm\\:ss"), "01:02:05"},
      {FormatDuration(1.25, "ss\\.ff"), "01.25"},
      {FormatDuration(-5, "m\\:ss"), "0:05"},
      {FormatDuration(125, "mm' min'"), "02 min"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Here -1 means failure, so no row parses the text "-1" itself. The rows on both sides of
// INT32_MAX and at INT32_MIN guard the range test.
TEST(NumberParse, Int32AllowsBlanksAndASignAndFailsToMinusOne) {
  struct P {
    const char* text;
    int32_t expected;
  };
  const P cases[] = {
      {"12", 12},          {"  12 ", 12},         {"+5", 5},   {"-5", -5},   {"\t7\n", 7},
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"2147483648", -1}, {"", -1},
      {"   ", -1},         {"abc", -1},           {"1 2", -1}, {"+-1", -1},  {"1.5", -1},
      {"- 1", -1},         {"99999999999999", -1},
  };
  for (const P& c : cases) EXPECT_EQ(ParseInt32Or(c.text), c.expected) << '"' << c.text << '"';
  int32_t v = 3;
  EXPECT_FALSE(TryParseInt32("x", v));
  // A failed parse must leave the caller's value alone.
  EXPECT_EQ(v, 3);
}

TEST(NumberParse, Floats) {
  float f = 0;
  EXPECT_TRUE(TryParseFloat(" 2.9 ", f));
  EXPECT_FLOAT_EQ(f, 2.9f);
  EXPECT_TRUE(TryParseFloat("-1,000.5", f));
  EXPECT_FLOAT_EQ(f, -1000.5f);
  EXPECT_TRUE(TryParseFloat("1e3", f));
  EXPECT_FLOAT_EQ(f, 1000);
  // Overflow counts as a successful parse that yields infinity.
  EXPECT_TRUE(TryParseFloat("1e999", f));
  EXPECT_TRUE(std::isinf(f));
  EXPECT_FALSE(TryParseFloat("1.2.3", f));
  EXPECT_FALSE(TryParseFloat("", f));
  // An exponent needs a digit before it.
  EXPECT_FALSE(TryParseFloat("e5", f));
}

}  // namespace
