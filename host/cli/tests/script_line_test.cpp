/*
 * Checks how one raw script line is parsed, with no session or engine behind it. Each raw string
 * goes through ParseScriptLine, which ends in one of three ways: nothing to run, a parsed line, or
 * Bad() with no line. The tests take these in turn: skipped text, host commands kept as written,
 * directives with their values and defaults, and malformed directives.
 */
#include "host/cli/script_line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(ScriptLine, BlankLinesAndCommentsAreSkipped) {
  // The last entry shows that the comment mark wins over a directive behind it: "#@frames 3" is
  // skipped, not run and not rejected.
  for (const char* raw : {"", "   ", "\t", "\r", "# a comment", "#@frames 3"}) {
    ParsedLine p = ParseScriptLine(raw);
    EXPECT_FALSE(p.Bad()) << raw;
    EXPECT_FALSE(p.line) << raw;
  }
}

TEST(ScriptLine, AnyOtherLineIsOneHostCommandAsWritten) {
  // Leading blanks and "|" fields are the command's own; only a CRLF line end is dropped.
  struct Case {
    // A directive needs "@" as its very first character, so " @frames 3" with a leading blank
    // stays a host command.
    const char* raw;
    const char* command;
  } cases[] = {{"launch|drifty_kelp|debug", "launch|drifty_kelp|debug"},
               {" @frames 3", " @frames 3"},
               {"challenge|c1|", "challenge|c1|"},
               {"training\r", "training"},
               {"names|Jo Ann|Bob", "names|Jo Ann|Bob"}};
  for (const auto& c : cases) {
    ParsedLine p = ParseScriptLine(c.raw);
    // The checks below read through p.line, so an empty one has to end the test here.
    ASSERT_TRUE(p.line) << c.raw;
    EXPECT_EQ(p.line->op, ScriptOp::Command);
    EXPECT_EQ(p.line->text, c.command);
  }
}

TEST(ScriptLine, DirectivesReadTheirArgumentsAndDefaults) {
  ParsedLine frames = ParseScriptLine("@frames 12");
  ASSERT_TRUE(frames.line);
  EXPECT_EQ(frames.line->op, ScriptOp::Frames);
  EXPECT_EQ(frames.line->frames, 12);

  ParsedLine until = ParseScriptLine("@until end|");
  ASSERT_TRUE(until.line);
  EXPECT_EQ(until.line->op, ScriptOp::Until);
  EXPECT_EQ(until.line->text, "end|");
  // With no time on the line, @until waits up to 300 seconds; a second argument replaces that, as
  // 2.5 does below.
  EXPECT_DOUBLE_EQ(until.line->seconds, 300);
  EXPECT_DOUBLE_EQ(ParseScriptLine("@until gameReady 2.5").line->seconds, 2.5);

  ParsedLine swipe = ParseScriptLine("@swipe 10 20 30.5 -40");
  ASSERT_TRUE(swipe.line);
  EXPECT_EQ(swipe.line->op, ScriptOp::Swipe);
  EXPECT_FLOAT_EQ(swipe.line->x2, 30.5f);
  EXPECT_FLOAT_EQ(swipe.line->y2, -40.f);
  // A swipe without a fifth number lasts 0.1 seconds.
  EXPECT_DOUBLE_EQ(swipe.line->seconds, 0.1);
  EXPECT_DOUBLE_EQ(ParseScriptLine("@swipe 1 2 3 4 0.25").line->seconds, 0.25);

  EXPECT_EQ(ParseScriptLine("@autoplay power").line->autoplay, AutoplayMode::Power);
  EXPECT_EQ(ParseScriptLine("@autoplay on").line->autoplay, AutoplayMode::Play);
  // The two switches take different words: @focus reads 0 or 1, while "@net 1" is among the
  // rejected lines below.
  EXPECT_TRUE(ParseScriptLine("@focus 1").line->flag);
  EXPECT_FALSE(ParseScriptLine("@net off").line->flag);
  EXPECT_EQ(ParseScriptLine("@key Space").line->text, "Space");
  EXPECT_FLOAT_EQ(ParseScriptLine("@tilt -0.5").line->x1, -0.5f);
  EXPECT_EQ(ParseScriptLine("@quit").line->op, ScriptOp::Quit);
}

TEST(ScriptLine, BadDirectivesAreRejected) {
  // The cases cover missing, extra, non-numeric, negative and non-finite arguments, a swipe of
  // zero length in time, and unknown names. "@Frames 1" shows that directive names are
  // case-sensitive.
  for (const char* raw : {"@frames", "@frames -1", "@frames 1.5", "@frames 2 3", "@seconds x", "@seconds -1",
                          "@seconds nan", "@seconds inf", "@until", "@until a b", "@until a 1 2", "@tap 1",
                          "@tap 1 y", "@swipe 1 2 3", "@swipe 1 2 3 4 0", "@swipe 1 2 3 4 -1", "@tilt",
                          "@key", "@key a b", "@autoplay", "@autoplay yes", "@pause now", "@focus 2", "@net 1",
                          "@jump", "@", "@Frames 1"}) {
    ParsedLine p = ParseScriptLine(raw);
    EXPECT_TRUE(p.Bad()) << raw;
    EXPECT_FALSE(p.line) << raw;
  }
}

}  // namespace
}  // namespace host
