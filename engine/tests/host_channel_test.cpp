/*
 * Tests the channel that passes text events from the runtime to its host. Send returns true when
 * the attached sink takes the text, and false with a log line when there is no sink or the sink
 * throws. The fixture replaces the log's sinks with one that stores level and text as a single
 * line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/runtime.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

struct HostChannelTest : ::testing::Test {
  Runtime rt;
  Lines lines;
  HostChannelTest() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](LogLevel level, std::string_view text) {
      lines.push_back(std::string(LogLevelName(level)) + " " + std::string(text));
    });
  }
};

// Two lost events give two warnings, each naming its own event.
TEST_F(HostChannelTest, AnEventWithNoHostAttachedIsLoggedOnceAsAWarning) {
  EXPECT_FALSE(rt.host.Send("gameReady"));
  EXPECT_FALSE(rt.host.Send("end|3|0"));
  EXPECT_EQ(lines, (Lines{"warning No host attached: the event 'gameReady' was not sent",
                          "warning No host attached: the event 'end|3|0' was not sent"}));
}

TEST_F(HostChannelTest, AnAttachedHostGetsTheTextAndAFailingOneIsLogged) {
  Lines sent;
  rt.host.SetSink([&](std::string_view text) { sent.emplace_back(text); });
  EXPECT_TRUE(rt.host.Send("start"));
  EXPECT_EQ(sent, Lines{"start"});
  EXPECT_TRUE(lines.empty());
  // The exception does not leave Send. It turns into a false result and an error line that carries
  // its text.
  rt.host.SetSink([](std::string_view) { throw std::runtime_error("java call failed"); });
  EXPECT_FALSE(rt.host.Send("start"));
  EXPECT_EQ(lines, Lines{"error Host call failed: java call failed"});
}

}  // namespace
