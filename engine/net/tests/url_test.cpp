/*
 * Checks the segment encoder against a table of inputs and exact outputs, including a two-byte
 * UTF-8 character escaped byte by byte and the empty string.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

TEST(EncodePathSegment, EscapesEverythingThatCouldChangeThePath) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abc-DEF_09~", "abc-DEF_09~"},
      {"a/b", "a%2Fb"},
      {"..", "%2E%2E"},
      {"x?y#z", "x%3Fy%23z"},
      {"a b%", "a%20b%25"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::EncodePathSegment(c.in), c.out) << c.in;
}
