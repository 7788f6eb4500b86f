/*
 * Compares the exact text of the output lines and of the powers command.
 */
#include "host/cli/output_lines.h"

#include <gtest/gtest.h>

#include "host/cli/game_match.h"

namespace host {
namespace {

TEST(OutputLines, OneLinePerItem) {
  EXPECT_EQ(EventLine("end|12|0"), "event end|12|0");
  EXPECT_EQ(LogLine(engine::LogLevel::Warning, "careful"), "log warning careful");
  // Both breaks must come out as two visible characters, even at the end of the text.
  EXPECT_EQ(LogLine(engine::LogLevel::Error, "two\nlines\r"), "log error two\\nlines\\r");
  EXPECT_EQ(HttpLine("POST", "http://h/api/x", "{\"a\":1}"), "http POST http://h/api/x {\"a\":1}");
}

TEST(OutputLines, PowersCommandGrantsOnePower) {
  // A whole float is written without a decimal point, as 5.
  EXPECT_EQ(PowersCommand(5), "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":5}]}");
  EXPECT_EQ(PowersCommand(2.5f), "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":2.5}]}");
}

}  // namespace
}  // namespace host
