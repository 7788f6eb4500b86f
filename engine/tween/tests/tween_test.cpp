/*
 * Runs single tweens through a real Runtime, frame by frame, and checks the values they write, the
 * order of their callbacks and what their handles report. It covers ending and killing, loops,
 * time scale, delays, start values, eases, shakes, paths and the place of tweens in the frame. The
 * fixture gives each test a fresh runtime and object, and gathers callback labels and logged
 * problems. Linear eases are used wherever a value is read midway, so the expected number is
 * simply the share of time gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

struct TweenTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;
  std::vector<std::string> calls;
  GameObject& obj = GameObject::Create("mover");
  Transform& t = obj.transform;

  TweenTest() {
    rt.log.ClearSinks();
    // Anything above Info counts as an error here, which lets tests assert that a tween ended
    // without a warning.
    rt.log.AddSink([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) errors.emplace_back(text);
    });
  }
  // Frames at the default 1/60 s step.
  void Seconds(double s) { rt.RunSeconds(s); }
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(TweenTest, MoveReachesItsEndExactlyAndCompletesOnce) {
  int completes = 0;
  Tween tw = Tweens::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Seconds(0.5);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  EXPECT_TRUE(tw.IsPlaying());
  Seconds(0.5);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsActive());
  Seconds(1);
  EXPECT_EQ(completes, 1);
  // The handle is stale by now, so both calls must be ignored and may not run the callback a
  // second time.
  tw.Complete();
  tw.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, CallbacksRunInOrderAcrossLoops) {
  Tweens::Value(0, 1, 0.05f, [](float) {})
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Seconds(0.2);
  // Step runs for the last loop as well, ahead of complete; kill comes last because finished
  // tweens are removed by default.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, UpdateRunsBeforeStepAndCompleteInTheLastFrame) {
  // The duration is exactly one frame, so the first frame is also the last and all three callbacks
  // fall into it.
  Tweens::Value(0, 1, 1.0f / 60, [](float) {})
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"));
  Seconds(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "step", "complete"}));
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
  Tween tw = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  Seconds(0.5);
  tw.Kill();
  // Read right after the kill, to prove that the following second moves nothing.
  const float x = t.Position().x;
  Seconds(1);
  EXPECT_FLOAT_EQ(t.Position().x, x);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndOnce) {
  Tween tw = Tweens::MoveX(t, 10, 1).OnComplete(Note("complete"));
  Seconds(0.2);
  tw.Kill(true);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  Seconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, CompletingFromInsideItsOwnUpdateStillCompletesOnce) {
  // The handle is declared first so that the callback can refer to it; it is assigned before any
  // frame runs. Completing inside the update re-enters the tween while it is being advanced, which
  // must not lead to a second complete.
  Tween tw;
  tw = Tweens::MoveX(t, 10, 1).OnUpdate([&] { tw.Complete(); }).OnComplete(Note("complete"));
  Seconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
  EXPECT_FLOAT_EQ(t.Position().x, 10);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutComplete) {
  auto& other = GameObject::Create("other");
  Tweens::MoveX(t, 10, 1).OnComplete(Note("t"));
  Tweens::Scale(t, 2, 1).OnComplete(Note("scale"));
  Tweens::MoveX(other.transform, 5, 1).OnComplete(Note("other"));
  Seconds(0.1);
  // Kill returns how many tweens it hit: the move and the scale, both made on t. The tween on the
  // other transform goes on until its own kill, which leaves its callback unrun.
  EXPECT_EQ(Tweens::Kill(t, true), 2);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_TRUE(Tweens::IsTweening(other.transform));
  EXPECT_EQ(Tweens::Kill(other.transform), 1);
  Seconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"t", "scale"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllStopsEverything) {
  Tweens::MoveX(t, 10, 1).OnComplete(Note("a"));
  Tweens::DelayedCall(0.5f, Note("b"));
  // A delayed call is a tween too, so it counts towards the two and its function never runs.
  EXPECT_EQ(Tweens::KillAll(), 2);
  Seconds(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(t.Position().x, 0);
}

// One row per check: the tween is played for the given seconds and x is then compared with the
// expected value.
struct LoopCase {
  LoopType type;
  int loops;
  double at;
  float expected;
};

TEST_F(TweenTest, LoopTypesPlaceTheValue) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 1.5, 5},      // second play, halfway
      {LoopType::Restart, 2, 3.0, 10},     // ends at the end
      {LoopType::Yoyo, 2, 1.5, 5},         // coming back
      {LoopType::Yoyo, 2, 1.25, 7.5},      //
      {LoopType::Yoyo, 2, 3.0, 0},         // an even yoyo ends at the start
      {LoopType::Yoyo, 3, 4.0, 10},        // an odd one at the end
      {LoopType::Incremental, 3, 2.5, 25}, // third play goes on from 20
      {LoopType::Incremental, 3, 4.0, 30},
      {LoopType::Restart, -1, 10.25, 2.5},  // forever
  };
  for (const auto& c : cases) {
    t.SetPosition(Vector3::zero());
    Tween tw = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Seconds(c.at);
    EXPECT_NEAR(t.Position().x, c.expected, 1e-3) << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
    // Rows read partway leave a running tween behind, which would go on writing x during the next
    // row.
    tw.Kill();
    Seconds(1.0 / 60);
  }
}

TEST_F(TweenTest, UnscaledTweensGoOnAtTimeScaleZero) {
  Tween scaled = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear);
  auto& other = GameObject::Create("ui");
  Tweens::MoveX(other.transform, 10, 1).SetEase(Ease::Linear).SetUnscaled().OnComplete(Note("done"));
  rt.time.SetTimeScale(0);
  // The frames still pass at scale 0: the scaled tween gets no time from them but still counts as
  // playing.
  Seconds(1);
  EXPECT_EQ(t.Position().x, 0);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FLOAT_EQ(other.transform.Position().x, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
  rt.time.SetTimeScale(2);
  // A quarter second at scale 2 is half a second for the scaled tween, hence 5.
  Seconds(0.25);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Seconds(0.25);
  t.SetPosition({4, 0, 0});  // moved by someone else during the delay
  Seconds(0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  Seconds(0.5);
  // From 4, read when the delay ended, halfway to 10 is 7; a start value read at creation would
  // have given 5.
  EXPECT_NEAR(t.Position().x, 7, 1e-3);
}

TEST_F(TweenTest, TargetDestroyedMidwayStopsSilently) {
  // The update callback touches the transform, so it must not run once the object is destroyed.
  Tween tw = Tweens::Move(t, {10, 0, 0}, 1).OnComplete(Note("complete")).OnUpdate([&] { (void)t.Position(); });
  Seconds(0.25);
  Destroy(obj);
  Seconds(1);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
  Tweens::MoveX(t, 10, 0.5f).OnStart([] { throw std::runtime_error("boom"); }).OnComplete(Note("complete"));
  Seconds(1);
  // A fatal check, since the next line indexes the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
  Tween tw = Tweens::Move(t, {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
  Seconds(1);
  // The distance is sqrt(36 + 64) = 10, and at 5 units a second that takes 2 s. It is read after a
  // second of play because the length is settled only when the tween starts.
  EXPECT_FLOAT_EQ(tw.Duration(), 2);
  EXPECT_NEAR(t.Position().x, 3, 1e-3);
  Seconds(1);
  EXPECT_EQ(t.Position(), Vector3(6, 8, 0));
}

TEST_F(TweenTest, RelativeAndFromValues) {
  t.SetPosition({1, 0, 0});
  Tweens::MoveX(t, 2, 1).SetRelative();
  Seconds(1);
  EXPECT_FLOAT_EQ(t.Position().x, 3);
  float v = 0.3f;
  // The value already equals the end, so only From makes it move: after one frame it has covered
  // 1/60 of the 0.6 down from 0.9.
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 0.3f, 1).From(0.9f).SetEase(Ease::Linear);
  Seconds(1.0 / 60);
  EXPECT_NEAR(v, 0.9f - 0.6f / 60, 1e-4);
  Seconds(1);
  EXPECT_FLOAT_EQ(v, 0.3f);
}

TEST_F(TweenTest, RotateFullTurnsPassThrough360) {
  Tweens::Rotate(t, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // A quarter of 720 degrees is 180; a shortest-way rotation would see no turn at all, as 720 ends
  // where it began.
  Seconds(0.25);
  EXPECT_NEAR(t.EulerAngles().y, 180, 0.1);
  Seconds(0.75);
  EXPECT_EQ(t.Rotation(), Quaternion::identity());
  Tweens::Rotate(t, {0, 270, 0}, 1).SetEase(Ease::Linear);  // the short way: -90
  Seconds(0.5);
  // Halfway to -90 is -45, which reads as 315.
  EXPECT_NEAR(t.EulerAngles().y, 315, 0.1);
}

TEST_F(TweenTest, CurveShapesTheProgress) {
  float v = 0;
  // The curve peaks at half time and falls back to 0, so the tween ends at its start value and not
  // at 10.
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1).SetEase(AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}});
  Seconds(0.5);
  EXPECT_NEAR(v, 10, 0.01);
  Seconds(0.5);
  EXPECT_NEAR(v, 0, 1e-4);
}

TEST_F(TweenTest, ValueTweensOnVectorsAndColours) {
  Color c = Color::clear();
  Vector2 p;
  Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1).SetEase(Ease::Linear);
  Tweens::To([&] { return p; }, [&](Vector2 x) { p = x; }, Vector2(2, 4), 1).SetEase(Ease::Linear);
  float alphaOnly = 0;
  Color tinted(1, 0, 0, 1);
  Tweens::Alpha([&] { return tinted; }, [&](Color x) { tinted = x; alphaOnly = x.a; }, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(c.a, 0.5f, 1e-3);
  EXPECT_NEAR(p.y, 2, 1e-3);
  EXPECT_NEAR(alphaOnly, 0.5f, 1e-3);
  // The alpha tween writes whole colours but must leave the other channels alone.
  EXPECT_EQ(tinted.r, 1);
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalScale({1, 1, 1});
  Tween shake = Tweens::ShakePosition(t, 0.5f, 1);
  Tweens::ShakeScale(t, 0.25f, 0.1f, 10, 90, true);
  Tweens::PunchRotation(t, {0, 0, 30}, 0.5f);
  float moved = 0;
  // Keeps the largest offset seen in any frame, to show that the shake moved at all and stayed in
  // bounds.
  shake.OnUpdate([&] { moved = std::max(moved, Vector3::Distance(t.LocalPosition(), {1, 2, 3})); });
  Seconds(0.6);
  EXPECT_GT(moved, 0.1f);
  // An offset of up to 1 on each of three axes is at most sqrt(3) long.
  EXPECT_LE(moved, std::sqrt(3.0f) + 1e-3f);
  EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(t.LocalRotation(), Quaternion::identity());
}

TEST_F(TweenTest, ShakesRepeatForTheSameSeed) {
  // Each run has its own seeded Runtime, made before the object so that the object and its tween
  // belong to it. The position is returned by value, as the runtime ends with the call.
  auto run = [](uint32_t seed) {
    Runtime r(RuntimeConfig{seed});
    auto& o = GameObject::Create("o");
    Tweens::ShakePosition(o.transform, 1, 1);
    r.RunSeconds(0.3);
    return o.transform.LocalPosition();
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(TweenTest, PathsGoThroughTheirPointsByLength) {
  Tweens::Path(t, {{4, 0, 0}, {4, 4, 0}}, 1).SetEase(Ease::Linear);
  // Both segments are 4 long, so half the time is the corner, and three quarters is 2 units up the
  // second one.
  Seconds(0.5);
  EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
  Seconds(0.25);
  EXPECT_EQ(t.Position(), Vector3(4, 2, 0));
  Seconds(0.25);
  EXPECT_EQ(t.Position(), Vector3(4, 4, 0));
  Tweens::Path(t, {{8, 8, 0}, {0, 0, 0}}, 1, PathType::CatmullRom);
  Seconds(1);
  EXPECT_EQ(t.Position(), Vector3::zero());
}

TEST_F(TweenTest, JumpArcsToItsHeightMidLeap) {
  Tweens::Jump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(t.Position().y, 2, 1e-3);
  EXPECT_NEAR(t.Position().x, 2, 1e-3);
  Seconds(0.5);
  EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, TweensMoveAfterUpdateAndBeforeLateUpdate) {
  struct Watch : Behaviour {
    float seenInUpdate = -1, seenInLate = -1;
    void Update() override { seenInUpdate = transform.Position().x; }
    void LateUpdate() override { seenInLate = transform.Position().x; }
  };
  auto& w = obj.AddComponent<Watch>();
  // One frame passes before the tween exists, so the component is already running when the tween
  // is made.
  rt.Tick();
  Tweens::MoveX(t, 60, 1).SetEase(Ease::Linear);
  rt.Tick();
  EXPECT_EQ(w.seenInUpdate, 0);
  // One frame of 60 units a second is 1. Update in that same frame still read 0, so the tween
  // moved between the two.
  EXPECT_NEAR(w.seenInLate, 1, 1e-3);
}

TEST_F(TweenTest, ZeroDurationAndDelayedCalls) {
  Tweens::MoveX(t, 3, 0).OnComplete(Note("instant"));
  Tweens::DelayedCall(0.5f, Note("later"));
  Seconds(1.0 / 60);
  EXPECT_FLOAT_EQ(t.Position().x, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"instant"}));
  // With the frame before, this is just over half a second, enough for the delayed call.
  Seconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"instant", "later"}));
}

TEST_F(TweenTest, PausedTweensHoldAndRestartReplaysWhenKept) {
  Tween tw = Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("complete"));
  Seconds(0.5);
  tw.Pause();
  Seconds(1);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  tw.Play();
  Seconds(0.5);
  EXPECT_TRUE(tw.IsComplete());
  // With auto-kill off the tween stays after completing, which is what lets Restart work on it.
  EXPECT_TRUE(tw.IsActive());
  tw.Restart();
  // The start value is back at once, before another frame runs.
  EXPECT_FLOAT_EQ(t.Position().x, 0);
  Seconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenTest, LaterTweenOnTheSameValueWins) {
  Tweens::MoveX(t, 10, 1);
  Tweens::MoveX(t, -10, 1);
  Seconds(1);
  // Both tweens write x in each frame; the one made later writes last.
  EXPECT_FLOAT_EQ(t.Position().x, -10);
}

TEST_F(TweenTest, HandlesOfAnotherTweenInTheSameSlotReadInactive) {
  Tween first = Tweens::MoveX(t, 1, 0);
  Seconds(1.0 / 60);
  Tween second = Tweens::MoveX(t, 1, 1);
  EXPECT_FALSE(first.IsActive());
  // If the second tween took over the slot, its generation differs, so the old handle cannot reach
  // it.
  first.Kill();
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
