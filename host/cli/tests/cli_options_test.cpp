/*
 * Feeds argument lists to ParseCliOptions and checks the resulting fields or the presence of an
 * error. No session is started, so these tests cover parsing alone. Rejected cases are checked for
 * having a message, not for its wording.
 */
#include "host/cli/cli_options.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Taking a vector by value lets the tests pass a braced list directly.
ParsedOptions Parse(std::vector<std::string_view> args) { return ParseCliOptions(args); }

TEST(CliOptions, DefaultsWithoutOptions) {
  ParsedOptions p = Parse({});
  // Asserted first, because the fields mean little once parsing has failed.
  ASSERT_TRUE(p.error.empty());
  EXPECT_EQ(p.options.seed, 1u);
  EXPECT_DOUBLE_EQ(p.options.dt, 1.0 / 60.0);
  EXPECT_EQ(p.options.screenWidth, 1080);
  EXPECT_EQ(p.options.screenHeight, 1920);
  EXPECT_FALSE(p.options.backend);
  EXPECT_FALSE(p.options.game);
  EXPECT_TRUE(p.options.script.empty());
}

TEST(CliOptions, ReadsEveryOption) {
  // The launch extra has two equals signs on purpose: only the first separates key from value,
  // leaving "c=1" as the value.
  ParsedOptions p = Parse({"--seed", "42", "--dt", "0.02", "--screen", "720x1280", "--utc", "2024-05-01T12:00:00Z",
                           "--backend", "http://127.0.0.1:9", "--launch-extra", "challenge_id=c=1", "--autoplay",
                           "play.vscript"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  const CliOptions& o = p.options;
  EXPECT_EQ(o.seed, 42u);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  ASSERT_TRUE(o.utcTicks);
  // The expected value is seconds since the Unix epoch times ten million, so one tick is 100
  // nanoseconds.
  EXPECT_EQ(*o.utcTicks, 1714564800LL * 10'000'000);
  EXPECT_EQ(*o.backend, "http://127.0.0.1:9");
  ASSERT_EQ(o.launchExtras.size(), 1u);
  EXPECT_EQ(o.launchExtras[0].first, "challenge_id");
  EXPECT_EQ(o.launchExtras[0].second, "c=1");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.script, "play.vscript");
}

TEST(CliOptions, GameMode) {
  ParsedOptions p = Parse({"--game", "kelp_hoop", "--target", "25", "--power", "3.5"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  EXPECT_EQ(*p.options.game, "kelp_hoop");
  EXPECT_EQ(p.options.target, "25");
  EXPECT_FLOAT_EQ(*p.options.power, 3.5f);
  // Without --target, the default text "10" stays in place.
  EXPECT_EQ(Parse({"--game", "kelp_hoop"}).options.target, "10");
  EXPECT_TRUE(Parse({"--game", "kelp_hoop", "--training"}).options.training);
}

TEST(CliOptions, BadOptionsAreRejected) {
  // The list mixes missing values, malformed numbers, and options that are invalid together or
  // alone. 4294967296 is one more than a 32-bit seed can hold, and --target, --training and
  // --power are refused without --game.
  std::vector<std::vector<std::string_view>> cases = {
      {"--seed"},           {"--seed", "-1"},         {"--seed", "4294967296"}, {"--dt", "0"},
      {"--dt", "abc"},      {"--screen", "1080"},     {"--screen", "0x10"},     {"--screen", "10x"},
      {"--utc", "today"},   {"--backend", ""},        {"--launch-extra", "novalue"},
      {"--launch-extra", "=v"}, {"--frobnicate"},     {"a.vscript", "b.vscript"},
      {"--target", "5"},    {"--training"},           {"--power", "1"},
      {"--game", "kelp_hoop", "script.vscript"},      {"--game", "kelp_hoop", "--target", "x"},
      {"--game", "kelp_hoop", "--power", "nan"},      {"--game", "a|b"},
  };
  for (const auto& args : cases) {
    // The arguments are joined so that a failure shows which case was accepted.
    std::string joined;
    for (auto a : args) joined += std::string(a) + " ";
    EXPECT_FALSE(Parse(args).error.empty()) << joined;
  }
}

}  // namespace
}  // namespace host
