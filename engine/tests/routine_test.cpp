/*
 * Drives coroutines frame by frame and checks when they resume, what ends them and what a failure
 * does to the others. The routines leave their trace in doneFrame and steps; the tests start them,
 * tick the Runtime and compare. Calling a routine method only builds the routine: its body first
 * runs inside StartCoroutine, up to the first wait.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Counts the frames until its routines reach their marks.
class Waiter : public Behaviour {
 public:
  // -1 means not finished; 0 is a real result, since a routine can end before the first tick.
  int64_t doneFrame = -1;
  int steps = 0;
  bool flag = false;

  Routine Scaled(float s) {
    co_await WaitForSeconds(s);
    doneFrame = Rt().time.FrameCount();
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    doneFrame = Rt().time.FrameCount();
  }
  Routine Frame() {
    ++steps;
    co_await NextFrame();
    doneFrame = Rt().time.FrameCount();
  }
  Routine Until() {
    // The lambda reads flag through this on each test, so a change made between frames is seen.
    co_await WaitUntil([this] { return flag; });
    doneFrame = Rt().time.FrameCount();
  }
  Routine Child() {
    co_await NextFrame();
    ++steps;
  }
  Routine Parent() {
    co_await Child();
    // The second child starts in the frame in which the first one ends, so two one-frame children
    // take two frames in all.
    co_await Child();
    doneFrame = Rt().time.FrameCount();
  }
  Routine Starter() {
    co_await NextFrame();
    // Not awaited, so Starter ends here while the new routine goes on by itself.
    StartCoroutine(Frame());
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
};

struct RoutineTest : ::testing::Test {
  // Must stay above w, whose initializer creates an object and so needs the Runtime.
  Runtime rt;
  Waiter& w = GameObject::Create("w").AddComponent<Waiter>();
};

TEST_F(RoutineTest, WaitCasesTable) {
  struct Case {
    const char* name;
    float timeScale;
    Routine (Waiter::*start)(float);
    float seconds;
    int64_t expectFrame;  // -1: never within 300 frames
  };
  const Case cases[] = {
      // 60 fps headless: 0.5 s ends in frame 30.
      {"scaled half second", 1.0f, &Waiter::Scaled, 0.5f, 30},
      {"scaled at double speed", 2.0f, &Waiter::Scaled, 0.5f, 15},
      {"scaled zero lasts one frame", 1.0f, &Waiter::Scaled, 0.0f, 1},
      {"scaled negative lasts one frame", 1.0f, &Waiter::Scaled, -3.0f, 1},
      {"scaled at time scale 0 never ends", 0.0f, &Waiter::Scaled, 0.5f, -1},
      {"real at time scale 0 ends", 0.0f, &Waiter::Real, 0.5f, 30},
      {"real zero waits a frame", 1.0f, &Waiter::Real, 0.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A Runtime per case starts the frame count at 0 and keeps one case's time scale out of the
    // next.
    Runtime local;
    auto& waiter = GameObject::Create("w").AddComponent<Waiter>();
    local.time.SetTimeScale(c.timeScale);
    waiter.StartCoroutine((waiter.*c.start)(c.seconds));
    // Stops at the end of the routine or after 300 frames, in which case doneFrame is still -1.
    for (int i = 0; i < 300 && waiter.doneFrame < 0; ++i) local.Tick();
    EXPECT_EQ(waiter.doneFrame, c.expectFrame);
  }
}

TEST_F(RoutineTest, RunsToFirstWaitWhenStarted) {
  w.StartCoroutine(w.Frame());
  EXPECT_EQ(w.steps, 1);
  EXPECT_EQ(w.doneFrame, -1);
  rt.Tick();
  EXPECT_EQ(w.doneFrame, 1);
}

TEST_F(RoutineTest, StopBeforeTheWaitEndsSkipsTheRest) {
  Coroutine c = w.StartCoroutine(w.Scaled(0.1f));
  EXPECT_TRUE(c.IsRunning());
  // One frame is 1/60 s, well short of 0.1 s, so the routine is stopped while it waits; the 20
  // frames after that would have ended it.
  rt.Tick();
  w.StopCoroutine(c);
  EXPECT_FALSE(c.IsRunning());
  rt.RunFrames(20);
  EXPECT_EQ(w.doneFrame, -1);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
  w.StartCoroutine(w.Scaled(0.1f));
  w.SetEnabled(false);
  rt.RunFrames(10);
  // 0.1 s at 60 frames per second is 6 frames, the same as for an enabled component.
  EXPECT_EQ(w.doneFrame, 6);
  w.SetEnabled(true);
  w.doneFrame = -1;
  w.StartCoroutine(w.Scaled(0.1f));
  // No tick lies between off and on, so deactivation itself ends the routine and reactivation does
  // not bring it back.
  w.gameObject.SetActive(false);
  w.gameObject.SetActive(true);
  rt.RunFrames(20);
  EXPECT_EQ(w.doneFrame, -1);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  w.gameObject.SetActive(false);
  EXPECT_FALSE(w.StartCoroutine(w.Frame()).Valid());
  EXPECT_EQ(w.steps, 0);
}

TEST_F(RoutineTest, ConditionIsTestedAtOnceThenEachFrame) {
  w.flag = true;
  w.StartCoroutine(w.Until());
  // The condition already holds, so the routine runs to its end inside StartCoroutine, in frame 0.
  EXPECT_EQ(w.doneFrame, 0);
  w.flag = false;
  w.doneFrame = -1;
  w.StartCoroutine(w.Until());
  rt.RunFrames(3);
  EXPECT_EQ(w.doneFrame, -1);
  w.flag = true;
  rt.Tick();
  EXPECT_EQ(w.doneFrame, 4);
}

TEST_F(RoutineTest, AwaitedRoutinesRunInTurn) {
  w.StartCoroutine(w.Parent());
  rt.Tick();
  EXPECT_EQ(w.steps, 1);
  rt.Tick();
  EXPECT_EQ(w.steps, 2);
  EXPECT_EQ(w.doneFrame, 2);
}

TEST_F(RoutineTest, RoutineStartedInsideAnotherRunsToItsFirstWaitThere) {
  w.StartCoroutine(w.Starter());
  // This tick ends Starter's wait and runs the inner routine to its own wait, which lasts until
  // the next frame rather than ending in this one.
  rt.Tick();
  EXPECT_EQ(w.steps, 1);
  EXPECT_EQ(w.doneFrame, -1);
  rt.Tick();
  EXPECT_EQ(w.doneFrame, 2);
}

TEST_F(RoutineTest, FailureEndsOnlyThatRoutineAndIsLogged) {
  int errors = 0;
  rt.log.AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  w.StartCoroutine(w.Throws());
  w.StartCoroutine(w.Scaled(0.05f));
  rt.RunFrames(5);
  EXPECT_EQ(errors, 1);
  // 0.05 s is 3 frames: this routine outlives the one that threw in frame 1.
  EXPECT_EQ(w.doneFrame, 3);
  EXPECT_EQ(rt.routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyEndsRoutinesWithTheObject) {
  w.StartCoroutine(w.Scaled(1.0f));
  Destroy(w.gameObject);
  rt.Tick();
  EXPECT_EQ(rt.routines.RunningCount(), 0u);
}

}  // namespace
