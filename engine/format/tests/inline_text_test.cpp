#include "engine/format/inline_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

using engine::InlineText;

namespace {

TEST(InlineText, ComposesTextsCharactersAndIntegers) {
  EXPECT_EQ(InlineText<>() << "* LAUNCH " << 12 << " *", "* LAUNCH 12 *");
  EXPECT_EQ(InlineText<>() << 'a' << '|' << -7 << '|' << INT32_MIN << '|' << uint64_t{UINT64_MAX},
            "a|-7|-2147483648|18446744073709551615");
  EXPECT_EQ(InlineText<>(std::string("kept")).View(), "kept");
  EXPECT_EQ(InlineText<>().View(), "");
}

// What does not fit is cut, never written past the buffer, whether a text or a number crosses the end.
TEST(InlineText, CutsAtItsCapacity) {
  EXPECT_EQ(InlineText<8>() << "abcdef" << "ghijk", "abcdefgh");
  EXPECT_EQ(InlineText<8>() << "abcdef" << 12345, "abcdef12");
  EXPECT_EQ(InlineText<8>() << "abcdefgh" << 'x' << 5, "abcdefgh");
}

}  // namespace
