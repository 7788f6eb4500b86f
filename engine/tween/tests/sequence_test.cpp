/*
 * Builds sequences of tweens, intervals and callbacks, runs them for set times and compares the
 * object's position and the recorded calls with the expected timeline. Each test gets its own
 * Runtime, one object to move, and two logs: labels written by callbacks and log messages above
 * Info. Legs are mostly linear and one second long, so a position read at a given time shows
 * directly where the timeline stands. A sequence must be put together before the first frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

struct SequenceTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> calls;
  GameObject& obj = GameObject::Create("mover");
  Transform& t = obj.transform;
  std::vector<std::string> warnings;

  // The default sinks are replaced by one that keeps everything but Info messages, so a test can
  // assert that a warning did or did not come.
  SequenceTest() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) warnings.emplace_back(text);
    });
  }
  // The label is captured by value, because the callback runs long after this call has returned.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  void Seconds(double s) { rt.RunSeconds(s); }
};

TEST_F(SequenceTest, ChainedMovesStartFromEachOther) {
  // MoveX fills 0 to 1 s and MoveY 1 to 2 s. Join places Scale at the start of the last appended
  // leg, so it runs from 1 to 1.5 s and leaves the total at 2 s.
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
                   .Append(Tweens::MoveY(t, 4, 1).SetEase(Ease::Linear))
                   .Join(Tweens::Scale(t, 3, 0.5f).SetEase(Ease::Linear))
                   .OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Seconds(0.5);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  EXPECT_EQ(t.Position().y, 0);
  Seconds(1);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  EXPECT_NEAR(t.Position().y, 2, 1e-3);
  EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
  Seconds(0.5);
  EXPECT_EQ(t.Position(), Vector3(10, 4, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksAndLegsFireInTimelineOrder) {
  // The timeline is: begin and leg one at 0, the inserted callback at 0.1, leg one's end at 0.5,
  // the second callback at 0.75, leg two until 1.25. The inserted callback is added last yet fires
  // by its time, not by the order of the calls.
  Tweens::NewSequence()
      .AppendCallback(Note("begin"))
      .Append(Tweens::MoveX(t, 1, 0.5f).OnStart(Note("leg1 start")).OnComplete(Note("leg1 done")))
      .AppendInterval(0.25f)
      .AppendCallback(Note("after interval"))
      .Append(Tweens::MoveX(t, 2, 0.5f).OnComplete(Note("leg2 done")))
      .InsertCallback(0.1f, Note("at 0.1"))
      .OnStart(Note("seq start"))
      .OnComplete(Note("seq done"));
  Seconds(0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"seq start", "begin", "leg1 start"}));
  Seconds(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"seq start", "begin", "leg1 start", "at 0.1", "leg1 done",
                                             "after interval", "leg2 done", "seq done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacks) {
  Tweens::NewSequence()
      .AppendCallback(Note("top"))
      .Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
      .Append(Tweens::MoveX(t, 20, 1).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnStepComplete(Note("loop"));
  // One loop lasts 2 s, so 2.5 s is halfway through the first leg again; the rewind must bring x
  // back to 0 before it plays.
  Seconds(2.5);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"top", "loop", "top"}));
  Seconds(1.5);
  EXPECT_FLOAT_EQ(t.Position().x, 20);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  Tweens::NewSequence()
      .Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
      .Append(Tweens::MoveY(t, 10, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Seconds(2.5);  // half a second back from the end
  EXPECT_NEAR(t.Position().y, 5, 1e-3);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  Seconds(1);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
  EXPECT_EQ(t.Position().y, 0);
  Seconds(1);
  // The two passes end at 4 s; the remaining half second changes nothing.
  EXPECT_EQ(t.Position(), Vector3::zero());
}

TEST_F(SequenceTest, InfiniteYoyoKeepsGoing) {
  Sequence s = Tweens::NewSequence().Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
  Seconds(10.25);
  EXPECT_NEAR(t.LocalPosition().y, 0.5f, 1e-3);
  EXPECT_TRUE(s.IsPlaying());
  // 10.25 s over loops of 0.5 s is 20.5: twenty finished and the next, a forward pass, halfway at
  // 0.5.
  EXPECT_EQ(s.CompletedLoops(), 20);
}

TEST_F(SequenceTest, InsertPrependAndDelaysPlaceLegs) {
  // Each call works on the timeline built so far. Insert puts x at 1-2, Prepend pushes it to
  // 1.5-2.5 with y at 0-0.5, and PrependInterval moves both by another 0.5. Append then starts z
  // at 3, its delay counting as part of its length.
  Sequence s = Tweens::NewSequence()
                   .Insert(1, Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
                   .Prepend(Tweens::MoveY(t, 1, 0.5f))
                   .PrependInterval(0.5f)
                   .Append(Tweens::MoveZ(t, 1, 0.5f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 4);  // y 0.5-1, x 2-3, z waits 3-3.5 and moves 3.5-4
  Seconds(2.5);
  EXPECT_FLOAT_EQ(t.Position().y, 1);
  EXPECT_NEAR(t.Position().x, 5, 1e-3);
}

TEST_F(SequenceTest, LegsControlledAloneAreRefused) {
  Tween leg = Tweens::MoveX(t, 10, 1);
  Tweens::NewSequence().Append(leg);
  // The refused kill only leaves a warning; the leg still plays to its end under the sequence.
  leg.Kill();
  EXPECT_FALSE(warnings.empty());
  Seconds(1);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  EXPECT_FALSE(leg.IsActive());  // gone with its sequence
}

TEST_F(SequenceTest, KilledSequenceRunsNoMoreLegCallbacks) {
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::MoveX(t, 10, 1).OnComplete(Note("leg")))
                   .OnComplete(Note("seq"))
                   .OnKill(Note("kill"));
  Seconds(0.5);
  // At 0.5 s the leg is halfway, so neither its own complete callback nor the sequence's may run
  // afterwards.
  s.Kill();
  Seconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(SequenceTest, LegWhoseTargetDiesIsSkippedAndTheRestPlays) {
  auto& doomed = GameObject::Create("doomed");
  Tweens::NewSequence()
      .Append(Tweens::MoveX(doomed.transform, 10, 1))
      .Append(Tweens::MoveX(t, 10, 1))
      .OnComplete(Note("seq"));
  Seconds(0.5);
  Destroy(doomed);
  // The lost leg keeps its place on the timeline, so the second leg still ends at 2 s, and the
  // sequence completes.
  Seconds(2);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"seq"}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SequenceTest, SpeedLegsTakeTheirLengthWhenAdded) {
  // Speed 5 over 10 units gives 2 s for each leg. The length is worked out on joining, while x is
  // still 0, so the second leg needs From(10) to measure 10 units and not 20.
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::MoveX(t, 10, 5).SetSpeedBased())
                   .Append(Tweens::MoveX(t, 20, 5).From(10.0f).SetSpeedBased());
  EXPECT_FLOAT_EQ(s.Duration(), 4);
  Seconds(4);
  EXPECT_FLOAT_EQ(t.Position().x, 20);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = Tweens::NewSequence()
                       .Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                       .AppendCallback(Note("inner end"))
                       .SetLoops(2);
  Tweens::NewSequence()
      .Append(inner)
      .Append(Tweens::MoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete(Note("outer done"));
  // The inner sequence counts with both its loops, 2 * 0.5 = 1 s, so one outer loop is 1.5 s. At
  // 0.75 s the inner one is 0.25 s into its second play.
  Seconds(0.75);  // second inner loop, halfway
  EXPECT_NEAR(t.Position().x, 0.5f, 1e-3);
  Seconds(0.5);  // outer leg two, halfway
  EXPECT_NEAR(t.Position().y, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(t.Position().x, 1);
  Seconds(1.25);  // second outer loop: the restart rewound the legs
  EXPECT_NEAR(t.Position().y, 0, 1e-3);
  Seconds(0.5);
  EXPECT_EQ(t.Position(), Vector3(1, 1, 0));
  // Two inner loops in each of two outer loops make four inner calls.
  EXPECT_EQ(calls, (std::vector<std::string>{"inner end", "inner end", "inner end", "inner end", "outer done"}));
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceEndsItsLoop) {
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::MoveX(t, 4, 1).SetEase(Ease::Linear))
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnComplete(Note("done"));
  Seconds(1.5);
  s.Complete();
  EXPECT_EQ(t.Position().x, 0);  // the yoyo's second pass ends at the start
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartReplaysFromTheStart) {
  Sequence s = Tweens::NewSequence()
                   .AppendCallback(Note("top"))
                   .Append(Tweens::MoveX(t, 4, 1).SetEase(Ease::Linear))
                   .Append(Tweens::MoveY(t, 4, 1).SetEase(Ease::Linear));
  Seconds(1.5);
  s.Restart();
  // No frame has run since Restart: the legs are put back within the call itself, including the
  // half-done y move.
  EXPECT_EQ(t.Position(), Vector3::zero());
  Seconds(0.5);
  EXPECT_NEAR(t.Position().x, 2, 1e-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"top", "top"}));
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
  Tweens::NewSequence().AppendCallback(Note("cb")).OnComplete(Note("done"));
  // With no length the whole sequence, callback first, is over within a single frame.
  Seconds(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"cb", "done"}));
}

}  // namespace
