/*
 * Tests delayed actions by counting how often they run. A table covers the frame on which each
 * kind of wait ends, under several time scales. The other tests cover stopping, copying,
 * deactivation of the host and actions that are empty or throw.
 */
#include <gtest/gtest.h>

#include "toolkit/coroutine_template.h"
#include "toolkit/tests/log_capture.h"

using namespace engine;

namespace {
// Adds nothing; the routines just need a behaviour to run on.
struct Host : Behaviour {};

enum class Kind { Scaled, Unscaled, NextFrame };

struct TimedCase {
  const char* name;
  Kind kind;
  float time;
  float timeScale;
  int framesBeforeRun;  // frames that pass without the action; -1: never within 600 frames
};

// Starts the wait the case names. The action holds `runs` by reference, so that counter must
// outlive the routine.
CoroutineItem StartCase(Host& host, const TimedCase& c, int& runs) {
  auto action = [&runs] { ++runs; };
  switch (c.kind) {
    case Kind::Scaled: return CoroutineTemplate::WaitAndDoCoroutine(host, c.time, action);
    case Kind::Unscaled: return CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, c.time, action);
    case Kind::NextFrame: break;
  }
  return CoroutineTemplate::DoAfterNextFrameCoroutine(host, action);
}
}  // namespace

class TimedActions : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedActions, RunOnceAtTheRightFrame) {
  const TimedCase& c = GetParam();
  Runtime rt;  // 60 frames per second
  auto& host = GameObject::Create("host").AddComponent<Host>();
  rt.time.SetTimeScale(c.timeScale);
  int runs = 0;
  StartCase(host, c, runs);
  // Even a zero or negative time must not run the action inside the starting call.
  EXPECT_EQ(runs, 0) << "never at once";
  int frames = 0;
  while (runs == 0 && frames < 600) {
    rt.Tick();
    // Counts only ticks that end without a run, so 0 means the action ran in the first tick.
    if (runs == 0) ++frames;
  }
  if (c.framesBeforeRun < 0) {
    EXPECT_EQ(runs, 0);
  } else {
    EXPECT_EQ(frames, c.framesBeforeRun);
    // Two more seconds would reveal a repeated action.
    rt.RunFrames(120);
    EXPECT_EQ(runs, 1) << "an action runs at most once";
  }
}

// Half a second is 30 frames, so 29 pass before the action runs in the 30th. One second at double
// speed takes the same 29. At time scale zero a scaled wait never ends, while an unscaled one is
// unaffected.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimedActions,
    testing::Values(TimedCase{"ScaledHalfSecond", Kind::Scaled, 0.5f, 1, 29},
                    TimedCase{"ScaledZeroWaitsOneFrame", Kind::Scaled, 0, 1, 0},
                    TimedCase{"ScaledNegativeWaitsOneFrame", Kind::Scaled, -2, 1, 0},
                    TimedCase{"ScaledDoubleSpeed", Kind::Scaled, 1, 2, 29},
                    TimedCase{"ScaledNeverEndsAtTimeScaleZero", Kind::Scaled, 0.1f, 0, -1},
                    TimedCase{"UnscaledEndsAtTimeScaleZero", Kind::Unscaled, 0.5f, 0, 29},
                    TimedCase{"UnscaledZeroWaitsAMillisecond", Kind::Unscaled, 0, 1, 0},
                    TimedCase{"NextFrame", Kind::NextFrame, 0, 0, 0}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

TEST(CoroutineItem, StopBeforeTheWaitEndsMeansTheActionNeverRuns) {
  Runtime rt;
  auto& host = GameObject::Create("host").AddComponent<Host>();
  int runs = 0;
  CoroutineItem item = CoroutineTemplate::WaitAndDoCoroutine(host, 0.2f, [&runs] { ++runs; });
  CoroutineItem stored;
  stored = item;  // a stored copy still names the running routine
  rt.RunFrames(5);
  stored.Stop();
  rt.RunFrames(60);
  EXPECT_EQ(runs, 0);
  // The handle stays valid after the stop, so Valid() does not tell whether the routine still
  // runs.
  EXPECT_TRUE(stored.Running().Valid());
  item.Stop();  // stopping a stopped routine does nothing
}

TEST(CoroutineItem, UnstartedCopyStopsNothingAndStartsAFreshRun) {
  Runtime rt;
  auto& host = GameObject::Create("host").AddComponent<Host>();
  int runs = 0;
  CoroutineItem item = CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [&runs] { ++runs; });
  // Unlike the plain assignment in the test above, CopyOf takes the action and wait without the
  // running routine.
  CoroutineItem copy = CoroutineItem::CopyOf(item);
  EXPECT_FALSE(copy.Running().Valid());
  // Stops nothing: the original still runs its action within the next ten frames.
  copy.Stop();
  rt.RunFrames(10);
  EXPECT_EQ(runs, 1);
  copy.Start();
  rt.RunFrames(10);
  EXPECT_EQ(runs, 2);
}

TEST(CoroutineItem, DeactivatingTheBehaviourObjectEndsTheWait) {
  Runtime rt;
  auto& host = GameObject::Create("host").AddComponent<Host>();
  int runs = 0;
  CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, 0.1f, [&runs] { ++runs; });
  rt.Tick();
  host.gameObject.SetActive(false);
  rt.RunFrames(30);
  // Activating the object again must not resume the wait that deactivation ended.
  host.gameObject.SetActive(true);
  rt.RunFrames(30);
  EXPECT_EQ(runs, 0);
}

TEST(CoroutineItem, EmptyActionLogsAnErrorAndAFailingActionIsContained) {
  Runtime rt;
  LogCapture log(rt);
  auto& host = GameObject::Create("host").AddComponent<Host>();
  CoroutineTemplate::DoAfterNextFrameCoroutine(host, {});
  // A zero wait ends on the next frame, so all three actions fall in the single tick below.
  CoroutineTemplate::WaitAndDoCoroutine(host, 0, [] { throw std::runtime_error("boom"); });
  int runs = 0;
  CoroutineTemplate::DoAfterNextFrameCoroutine(host, [&runs] { ++runs; });
  rt.Tick();
  // One error is for the empty action and one for the exception, and the third action still runs
  // after both.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(runs, 1);
}
