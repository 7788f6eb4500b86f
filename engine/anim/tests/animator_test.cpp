/*
 * Runs an animator in a real runtime, with a receiver on the same object, and checks states, event
 * order, parameters and warnings. The fixture's graph goes from a looping one-second Idle to a
 * half-second Intro on a trigger, then to an empty Done when Intro ends. Tests advance whole
 * frames and compare the collected event names; times are compared with a tolerance because
 * playback moves in frame steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Takes clip events as the game's receivers do: by name.
struct Receiver : Behaviour, AnimationEventReceiver {
  std::vector<std::string> got;
  std::vector<int64_t> frames;
  std::function<void(const AnimationEvent&)> then;
  void OnAnimationEvent(const AnimationEvent& e) override {
    got.push_back(e.functionName);
    frames.push_back(Rt().time.FrameCount());
    // Called after recording, so an event whose handler throws or destroys the animator still
    // shows up in the list.
    if (then) then(e);
  }
};

struct AnimatorTest : ::testing::Test {
  // Members initialise in declaration order, so the runtime exists before the object and its
  // components are created.
  Runtime rt;
  std::vector<std::string> warnings;
  GameObject& obj = GameObject::Create("swimmer");
  Animator& animator = obj.AddComponent<Animator>();
  Receiver& receiver = obj.AddComponent<Receiver>();
  std::shared_ptr<AnimationClip> idle = AnimationClip::Create("idle", 1, true);
  std::shared_ptr<AnimationClip> intro = AnimationClip::Create("intro", 0.5f);
  std::shared_ptr<AnimatorController> controller = AnimatorController::Create();

  AnimatorTest() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](LogLevel l, std::string_view t) {
      if (l != LogLevel::Info) warnings.emplace_back(t);
    });
    // Event times are seconds, not fractions: 0.25 is the middle of this 0.5 s clip and 0.5 is its
    // very end.
    intro->AddEvent(0.25f, "halfway");
    intro->AddEvent(0.5f, "setPositionStartGame");
    idle->AddEvent(0, "loopStart");
    controller->AddState("Idle", idle).AddState("Intro", intro).AddState("Done", nullptr);
    // This also declares the playAnim trigger, which is why no AddTrigger call is needed.
    controller->AddTriggerTransition("Idle", "Intro", "playAnim");
    controller->AddExitTransition("Intro", "Done");
    controller->AddBool("isDead");
    animator.SetController(controller);
  }
};

TEST_F(AnimatorTest, TriggerPlaysTheIntroAndItsEndEventFiresOnce) {
  rt.RunSeconds(0.5);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // Idle has already fired loopStart by now; clearing leaves only Intro's events to compare.
  receiver.got.clear();
  animator.SetTrigger("playAnim");
  EXPECT_TRUE(animator.GetTrigger("playAnim"));
  rt.Tick();
  EXPECT_EQ(animator.CurrentStateName(), "Intro");
  EXPECT_FALSE(animator.GetTrigger("playAnim"));  // used up
  EXPECT_EQ(animator.TriggerCount("playAnim"), 1);
  rt.RunSeconds(0.5);
  EXPECT_EQ(receiver.got, (std::vector<std::string>{"halfway", "setPositionStartGame"}));
  EXPECT_NEAR(animator.NormalizedTime(), 1.0, 0.04);
  // A few more frames let the exit transition be taken; the count staying at 2 shows the end event
  // does not repeat.
  rt.RunSeconds(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "Done");
  EXPECT_EQ(receiver.got.size(), 2u);
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryCycle) {
  // In 2.5 s a one-second loop passes its start at 0, 1 and 2 s, hence three events.
  rt.RunSeconds(2.5);
  EXPECT_EQ(receiver.got, (std::vector<std::string>{"loopStart", "loopStart", "loopStart"}));
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 2.5, 0.02);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedScalesAndDisabledAnimatorsStandStill) {
  animator.Play("Intro");
  // Half a second at speed 0.5 plays 0.25 s, which is 0.5 of the 0.5 s clip.
  animator.speed = 0.5f;
  rt.RunSeconds(0.5);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.04);
  animator.SetEnabled(false);
  rt.RunSeconds(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.04);
  // With the time scale at 0 the re-enabled animator gets steps of zero, so it must hold the same
  // position.
  rt.time.SetTimeScale(0);
  animator.SetEnabled(true);
  rt.RunSeconds(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.04);
}

TEST_F(AnimatorTest, ParametersAreReadableAndUndeclaredOnesAreAdded) {
  animator.SetBool("isDead", true);
  animator.SetFloat("speed", 2.5f);
  animator.SetInteger("lane", -1);
  EXPECT_TRUE(animator.GetBool("isDead"));
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
  EXPECT_EQ(animator.GetInteger("lane"), -1);
  EXPECT_FALSE(animator.GetBool("missing"));
  // A new controller resets the parameters to its own.
  animator.SetController(controller->WithOverrides({{"idle", AnimationClip::Create("idle2", 3, true)}}));
  EXPECT_FALSE(animator.GetBool("isDead"));
  EXPECT_FALSE(animator.HasParameter("speed"));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().length, 3);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(AnimatorTest, BoolConditionsAndAnyStateTransitions) {
  // The animator shares this controller, so states and transitions added after SetController still
  // reach it.
  controller->AddState("Dead", AnimationClip::Create("dead", 1));
  controller->AddTransition({"", "Dead", {{AnimatorConditionMode::If, "isDead", 0}}, false, 1});
  rt.Tick();
  animator.SetBool("isDead", true);
  rt.RunFrames(3);
  EXPECT_EQ(animator.CurrentStateName(), "Dead");
  // Three frames of 1/60 s on a one-second clip give 0.05; entering again each frame would keep
  // the time near 0.
  EXPECT_NEAR(animator.NormalizedTime(), 3.0 / 60, 1e-3);  // entered once, not every frame
}

TEST_F(AnimatorTest, HandlerThatRemovesTheAnimatorIsSafe) {
  receiver.then = [&](const AnimationEvent& e) {
    // The animator is destroyed from inside its own event call, while it is still being advanced.
    if (e.functionName == "setPositionStartGame") Destroy(animator);
  };
  animator.Play("Intro");
  rt.RunSeconds(1);
  EXPECT_EQ(obj.GetComponent<Animator>(), nullptr);
  EXPECT_EQ(receiver.got, (std::vector<std::string>{"halfway", "setPositionStartGame"}));
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndUnknownStatesAreLogged) {
  // 0.6 of 0.5 s is 0.3 s, already past the event at 0.25 and more than one frame short of the one
  // at 0.5, so the tick fires nothing.
  animator.Play("Intro", 0.6f);
  EXPECT_EQ(animator.CurrentStateName(), "Intro");
  rt.Tick();
  EXPECT_EQ(receiver.got, (std::vector<std::string>{}));
  animator.Play("Nope");
  EXPECT_EQ(animator.CurrentStateName(), "Intro");
  ASSERT_EQ(warnings.size(), 1u);
}

TEST_F(AnimatorTest, FailingHandlerIsLoggedAndLaterEventsStillRun) {
  receiver.then = [](const AnimationEvent& e) {
    // The exception must end as one warning and not keep the event at 0.5 s from being delivered.
    if (e.functionName == "halfway") throw std::runtime_error("bad handler");
  };
  animator.Play("Intro");
  rt.RunSeconds(1);
  EXPECT_EQ(receiver.got, (std::vector<std::string>{"halfway", "setPositionStartGame"}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("bad handler"), std::string::npos);
}

TEST_F(AnimatorTest, ReactivatedObjectStartsOver) {
  animator.Play("Intro");
  animator.SetBool("isDead", true);
  // No frame runs between the two switches, so the reset has to come from the enable and disable
  // callbacks themselves.
  obj.SetActive(false);
  obj.SetActive(true);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_FALSE(animator.GetBool("isDead"));
}

}  // namespace
