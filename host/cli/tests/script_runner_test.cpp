/*
 * Runs script lines against a real session and checks what they do to frames, clock, input,
 * application state and written output. The fixture opens the session first and notes the frame
 * count, so Frames() counts just what the script ran. FrameEvents sends planned events from inside
 * chosen frames, which lets the @until tests say exactly where a wait must stop. Lines the runner
 * writes are gathered in out and compared whole, order included.
 */
#include "host/cli/script_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/net/http_client.h"

namespace host {
namespace {

// Sends an event from inside given frames, as a game would.
class FrameEvents : public engine::RuntimeSystem {
 public:
  explicit FrameEvents(engine::Runtime& rt) : rt_(rt) {}
  void BeginFrame() override {
    // Counted before the plan is read, so the first frame this system sees is frame 1 in the plan.
    ++frames_;
    for (auto& [frame, text] : plan)
      if (frame == frames_) rt_.host.Send(text);
  }
  std::vector<std::pair<int64_t, std::string>> plan;

 private:
  engine::Runtime& rt_;
  int64_t frames_ = 0;  // since this system joined
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : runner(session, [this](const std::string& line) { out.push_back(line); }) {
    // Opening runs the launcher's own frame now, so openedAt already includes it and the first
    // scripted frame counts as 1.
    session.Open();
    openedAt = session.Runtime().time.FrameCount();
  }

  // The error text is dropped; the tests judge a line by its status alone.
  ScriptRunner::Status Run(std::string_view line) {
    std::string error;
    return runner.RunLine(line, error);
  }
  // Frames since the session opened its launcher.
  int64_t Frames() { return session.Runtime().time.FrameCount() - openedAt; }

  HostSession session{HostSettings{}};
  int64_t openedAt = 0;
  std::vector<std::string> out;
  ScriptRunner runner;
};

TEST_F(ScriptRunnerTest, FramesAndSecondsRunOnTheFixedStep) {
  EXPECT_EQ(Run("@frames 3"), ScriptRunner::Status::Continue);
  EXPECT_EQ(Frames(), 3);
  Run("@seconds 0.5");
  // Half a second is 30 frames at 60 a second, on top of the 3 already run: 3 + 30 = 33.
  EXPECT_EQ(Frames(), 33);
  // Whatever the time scale: seconds of real time.
  session.Runtime().time.SetTimeScale(0.25f);
  Run("@seconds 1");
  // One more second adds 60 frames, 33 + 60 = 93, although game time now moves at a quarter of the
  // speed.
  EXPECT_EQ(Frames(), 93);
}

TEST_F(ScriptRunnerTest, WhilePausedNoFrameRunsAndSecondsMoveOnlyTheWallClock) {
  Run("@frames 1");
  const int64_t clockBefore = session.Runtime().clock.UtcTicks();
  Run("@pause");
  Run("@frames 5");
  Run("@seconds 10");
  EXPECT_EQ(Frames(), 1);
  // The whole advance comes from "@seconds 10"; the paused "@frames 5" adds no time to the clock.
  EXPECT_EQ(session.Runtime().clock.UtcTicks() - clockBefore, 10 * engine::WallClock::kTicksPerSecond);
  // A wait while paused still ends: it reports TimedOut after its limit instead of hanging on an
  // event that no frame can send.
  EXPECT_EQ(Run("@until anything 3"), ScriptRunner::Status::TimedOut);
  Run("@resume");
  Run("@frames 2");
  EXPECT_EQ(Frames(), 3);
  EXPECT_FALSE(session.Paused());
}

TEST_F(ScriptRunnerTest, UntilStopsAtTheFrameOfTheEventAndWritesIt) {
  // The first System call makes the helper, after the launcher frame, so its frame numbers match
  // Frames().
  auto& events = session.Runtime().System<FrameEvents>();
  events.plan = {{4, "gameReady"}, {9, "end|12|0"}};
  // The pattern matches the start of an event: "end|" is met by "end|12|0" at frame 9, well inside
  // the 60 frames that one second allows. The earlier "gameReady" is written but does not end the
  // wait.
  EXPECT_EQ(Run("@until end| 1"), ScriptRunner::Status::Continue);
  EXPECT_EQ(Frames(), 9);
  EXPECT_EQ(out, (std::vector<std::string>{"event gameReady", "event end|12|0"}));
}

TEST_F(ScriptRunnerTest, UntilCountsOnlyEventsSentAfterItBegan) {
  session.Runtime().System<FrameEvents>().plan = {{2, "gameReady"}};
  Run("@frames 3");
  // The event went out at frame 2, before the wait began, so the wait runs its full 30 frames: 3 +
  // 30 = 33.
  EXPECT_EQ(Run("@until gameReady 0.5"), ScriptRunner::Status::TimedOut);
  EXPECT_EQ(Frames(), 33);
}

TEST_F(ScriptRunnerTest, CommandsAreHandledBetweenFramesInOrder) {
  std::vector<std::string> seen;
  session.Runtime().log.AddSink([&](engine::LogLevel, std::string_view text) { seen.emplace_back(text); });
  Run("language|fr");
  Run("language|de");
  // Running a command line only queues it; nothing is handled until the next frame.
  EXPECT_TRUE(seen.empty());
  Run("@frames 1");
  std::vector<std::string> handled;
  // The log may hold other lines too, so only the lines for received messages are compared.
  for (auto& s : seen)
    if (s.rfind("Message(Android) => ", 0) == 0) handled.push_back(s);
  EXPECT_EQ(handled, (std::vector<std::string>{"Message(Android) => language|fr", "Message(Android) => language|de"}));
}

TEST_F(ScriptRunnerTest, InputAndDeviceLinesReachTheEngine) {
  Run("@press 100 200");
  Run("@frames 1");
  auto& input = session.Runtime().System<engine::Input>();
  // Checked with ASSERT because GetTouch(0) below needs a touch to exist.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 100);
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 200);
  Run("@release 100 200");
  Run("@tilt 0.5");
  Run("@key R");
  Run("@frames 1");
  EXPECT_FLOAT_EQ(input.Acceleration().x, 0.5f);
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::R));
  Run("@net off");
  EXPECT_FALSE(session.Runtime().application.internetReachable);
  Run("@focus 0");
  EXPECT_FALSE(session.Runtime().application.isFocused);
  Run("@quit");
  EXPECT_TRUE(session.Runtime().application.isQuitting);
  // An unknown key name comes back as a bad line.
  EXPECT_EQ(Run("@key NoSuchKey"), ScriptRunner::Status::BadLine);
}

TEST_F(ScriptRunnerTest, BackendRequestsAreWrittenAsTheyStartSentOrNot) {
  // No backend: the request fails unsent, and still shows.
  session.Runtime().System<engine::HttpClient>().Post("/api/challenge/c1/ghost-end", "{\"score\":3}", {});
  Run("@frames 1");
  EXPECT_EQ(out, (std::vector<std::string>{"http POST /api/challenge/c1/ghost-end {\"score\":3}"}));
}

TEST_F(ScriptRunnerTest, FrameBudgetBoundsARunawayScript) {
  runner.SetFrameBudget(10);
  // The budget is shared by the whole script, not renewed for each line: this line uses all 10
  // frames and the @until after it gets none.
  Run("@frames 1000000000");
  Run("@until never 100000000");
  EXPECT_EQ(Frames(), 10);
}

}  // namespace
}  // namespace host
