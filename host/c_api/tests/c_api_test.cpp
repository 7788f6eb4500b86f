/*
 * Runs the C interface end to end under GoogleTest, with real runtimes and no mocks. A test
 * usually builds a runtime through Create, which points the event and log callbacks at a Captured
 * on the test's stack, then queues messages, ticks frames and compares the captured lines. The
 * Captured has to outlive the runtime, so it is declared first and vessa_destroy is called before
 * it leaves scope. Messages take effect in a tick, so checks on their results come after one.
 */
#include "host/c_api/vessa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Reached through the callbacks' user pointer. The callback text lives for the call only, so both
// callbacks store a std::string copy instead of the pointer.
struct Captured {
  std::vector<std::string> events;
  std::vector<std::string> logs;
  std::vector<std::string> requests;
  bool Logged(const std::string& line) const {
    for (auto& l : logs)
      if (l == line) return true;
    return false;
  }
};

void OnEvent(void* user, const char* text) { static_cast<Captured*>(user)->events.emplace_back(text); }
void OnLog(void* user, vessa_log_level, const char* text) { static_cast<Captured*>(user)->logs.emplace_back(text); }

// A null config selects the defaults. The callbacks are attached after vessa_create returns, so a
// line logged during creation is not captured, and a refused configuration returns before any
// callback is set.
vessa_runtime* Create(Captured& c, vessa_config* config = nullptr) {
  vessa_config defaults;
  vessa_config_init(&defaults);
  vessa_runtime* rt = vessa_create(config ? config : &defaults);
  if (!rt) return nullptr;
  vessa_set_event_callback(rt, OnEvent, &c);
  vessa_set_log_callback(rt, OnLog, &c);
  return rt;
}

TEST(CApi, CreateDestroyAndCreateAgainInOneProcess) {
  for (int round = 0; round < 3; ++round) {
    Captured c;
    vessa_runtime* rt = Create(c);
    ASSERT_NE(rt, nullptr) << round;
    vessa_on_message(rt, "language|fr");
    vessa_tick(rt, 2);
    EXPECT_TRUE(c.Logged("Message(Android) => language|fr")) << round;
    vessa_destroy(rt);
  }
}

TEST(CApi, TwoRuntimesSideBySideKeepTheirOwnState) {
  Captured a, b;
  vessa_runtime* first = Create(a);
  vessa_runtime* second = Create(b);
  // Only the first runtime gets a message, yet both are ticked: if the two shared a queue or a log
  // sink, the line would show up in b as well.
  vessa_on_message(first, "language|fr");
  vessa_tick(first, 1);
  vessa_tick(second, 1);
  EXPECT_TRUE(a.Logged("Message(Android) => language|fr"));
  EXPECT_FALSE(b.Logged("Message(Android) => language|fr"));
  vessa_destroy(first);
  vessa_on_message(second, "language|de");
  vessa_tick(second, 1);
  EXPECT_TRUE(b.Logged("Message(Android) => language|de"));
  vessa_destroy(second);
}

TEST(CApi, EachEntryPointKeepsItsName) {
  Captured c;
  vessa_runtime* rt = Create(c);
  vessa_on_message(rt, "language|a");
  vessa_on_rn_message(rt, "language|b");
  // A null message is still delivered, as empty text, which is why a log line with nothing after
  // the arrow is expected below.
  vessa_on_message(rt, nullptr);
  // Handled between frames, not at the call.
  EXPECT_FALSE(c.Logged("Message(Android) => language|a"));
  vessa_tick(rt, 1);
  EXPECT_TRUE(c.Logged("Message(Android) => language|a"));
  EXPECT_TRUE(c.Logged("Message(iOS) => language|b"));
  EXPECT_TRUE(c.Logged("Message(Android) => "));
  vessa_destroy(rt);
}

TEST(CApi, InvalidConfigurationsGiveNoRuntime) {
  vessa_config config;
  vessa_config_init(&config);
  config.step = 0;
  EXPECT_EQ(vessa_create(&config), nullptr);
  // Defaults are restored before each case so that one bad field alone explains the refusal.
  vessa_config_init(&config);
  config.screen_height = -5;
  EXPECT_EQ(vessa_create(&config), nullptr);
  vessa_destroy(nullptr);
  vessa_tick(nullptr, 3);
  vessa_on_message(nullptr, "launch|x");
}

TEST(CApi, SettingsWithControlCharactersGiveNoRuntimeAndSayWhy) {
  vessa_config config;
  vessa_config_init(&config);
  EXPECT_EQ(vessa_config_error(&config), nullptr);
  EXPECT_EQ(vessa_config_error(nullptr), nullptr);
  config.access_token = "abc\r\nX-Injected: yes";
  // The message names the setting at fault without quoting its value, which keeps the token out of
  // whatever prints the error.
  EXPECT_STREQ(vessa_config_error(&config), "the access token holds a control character");
  EXPECT_EQ(vessa_create(&config), nullptr);
  vessa_config_init(&config);
  config.debug_base_url = "http://127.0.0.1:9\n";
  EXPECT_STREQ(vessa_config_error(&config), "the debug base URL holds a control character");
  EXPECT_EQ(vessa_create(&config), nullptr);
  vessa_config_init(&config);
  config.step = 0;
  EXPECT_STREQ(vessa_config_error(&config), "the step is not a positive number of seconds");
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(CApi, NoFrameRunsAfterQuitAndTheRuntimeSaysSoOnce) {
  Captured c;
  vessa_runtime* rt = Create(c);
  vessa_on_message(rt, "launch|drifty_kelp|debug");
  // Stops at the first event. The limit of 600 single frames is 10 simulated seconds at the
  // default step of 1/60, so a launch that never gets ready fails the next check instead of
  // hanging.
  for (int i = 0; i < 600 && c.events.empty(); ++i) vessa_tick(rt, 1);
  ASSERT_EQ(c.events, std::vector<std::string>{"gameReady"});
  vessa_on_message(rt, "training");
  vessa_tick(rt, 60);
  vessa_application_quit(rt);
  const double quitAt = vessa_realtime(rt);
  const size_t logsAtQuit = c.logs.size();
  // This tick is the first call after the quit and produces the single notice. The message, tick,
  // pause and second quit that follow must add neither a log line nor an event, nor move the
  // clock.
  vessa_tick(rt, 5);
  vessa_on_message(rt, "launch|drifty_kelp|debug");
  vessa_tick(rt, 5);
  vessa_application_pause(rt, 1);
  vessa_application_quit(rt);
  EXPECT_EQ(vessa_realtime(rt), quitAt);
  EXPECT_EQ(c.events, std::vector<std::string>{"gameReady"});
  EXPECT_EQ(std::vector<std::string>(c.logs.begin() + static_cast<long>(logsAtQuit), c.logs.end()),
            std::vector<std::string>{"The application has quit: no further frames run"});
  vessa_destroy(rt);
}

TEST(CApi, AnEventWithNoCallbackIsLoggedAsAWarning) {
  Captured c;
  vessa_runtime* rt = Create(c);
  // Create attached an event callback, so it is removed here. The log callback stays, since the
  // warning is read from the captured log.
  vessa_set_event_callback(rt, nullptr, nullptr);
  vessa_on_message(rt, "launch|drifty_kelp|debug");
  for (int i = 0; i < 600 && Count(c.logs, "No host attached: the event 'gameReady' was not sent") == 0; ++i)
    vessa_tick(rt, 1);
  EXPECT_EQ(Count(c.logs, "No host attached: the event 'gameReady' was not sent"), 1);
  EXPECT_TRUE(c.events.empty());
  vessa_destroy(rt);
}

TEST(CApi, ConfigurationReachesTheRuntime) {
  vessa_config config;
  vessa_config_init(&config);
  config.step = 0.05;
  config.utc_ticks = 1714564800LL * 10'000'000;
  Captured c;
  vessa_runtime* rt = Create(c, &config);
  // Opening the app runs one frame of its own even for 0 requested frames. Taking the baseline
  // afterwards keeps that frame out of the sums: 4 frames of 0.05 give 0.2, 4 paused frames add
  // nothing, and one more after resuming gives 0.25.
  vessa_tick(rt, 0);  // opens the app on the launcher
  const double opened = vessa_realtime(rt);
  vessa_tick(rt, 4);
  EXPECT_NEAR(vessa_realtime(rt) - opened, 0.2, 1e-9);
  vessa_application_pause(rt, 1);
  vessa_tick(rt, 4);
  EXPECT_NEAR(vessa_realtime(rt) - opened, 0.2, 1e-9);
  vessa_application_pause(rt, 0);
  vessa_tick(rt, 1);
  EXPECT_NEAR(vessa_realtime(rt) - opened, 0.25, 1e-9);
  EXPECT_EQ(vessa_key(rt, "Space"), 1);
  EXPECT_EQ(vessa_key(rt, "NotAKey"), 0);
  vessa_destroy(rt);
}

TEST(CApi, VersionIsDotted) {
  std::string v = vessa_version();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}

}  // namespace
