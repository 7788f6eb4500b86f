// The small components of platforms, enemies and scenery, each on an object of its own in a bare runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "bridge/generic_game_controller.h"
#include "engine/format/format.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/jumper/jump_debug_jump_meter_moyen.h"
#include "games/jumper/jump_enemie_move_horizontal.h"
#include "games/jumper/jump_fade_platform.h"
#include "games/jumper/jump_moving_horizontal.h"
#include "games/jumper/jump_parallax_planet.h"
#include "games/jumper/jump_platform_broken.h"
#include "games/jumper/jump_platform_jumped_animation.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_rotate.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/jump_tutoriel.h"
#include "games/jumper/scene_names.h"

namespace {

using engine::GameObject;

// Each test builds its objects by hand in this runtime and drives it in whole 60 Hz frames, so
// elapsed times are exact to about a frame; that is why most tolerances below are written as a
// frame or two of `kDt`. Whatever the components log is kept in `logs`, where tests count or
// search the lines.
class Bare : public ::testing::Test {
 protected:
  Bare() {
    rt.log.ClearSinks();
    // The sink gets a view of the text, so the line is copied into a string of its own before the
    // call returns.
    rt.log.AddSink([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
  }
  // The frame time at the default 60 Hz step.
  static constexpr float kDt = 1.0f / 60.0f;
  engine::Runtime rt;
  std::vector<std::string> logs;
};

// A falling player's feet trigger breaks the platform, once; a rising player passes it whole.
TEST_F(Bare, ABreakingPlatformSplitsUnderAFallingPlayerOnce) {
  GameObject& playerObj = GameObject::Create("Player");
  auto& body = playerObj.AddComponent<engine::Rigidbody2D>();
  // Without gravity the player stays put during the start-up frames; the velocities that matter
  // are set by hand just before each contact.
  body.SetGravityScale(0);
  auto& player = playerObj.AddComponent<JumpPlayerJump>();
  player.rb = &body;
  // The feet stand on an object of their own, not under the player, so the platform cannot reach
  // the player's velocity through the collider it is handed. It has to use its own `player`
  // reference.
  GameObject& feet = GameObject::Create("Feet");
  feet.tag = jumper_names::kFirstTriggerTag;
  auto& feetBox = feet.AddComponent<engine::BoxCollider2D>();
  feetBox.SetIsTrigger(true);

  GameObject& root = GameObject::Create("BrokenForm");
  auto& broken = root.AddComponent<JumpPlatformBroken>();
  // Both halves begin out of the simulation with their boxes off, so the checks after the break
  // show that the break itself turned them on.
  for (bool left : {true, false}) {
    GameObject& half = GameObject::Create(left ? "Left" : "Right");
    half.transform.SetParent(&root.transform, false);
    auto& rb = half.AddComponent<engine::Rigidbody2D>();
    rb.SetSimulated(false);
    auto& box = half.AddComponent<engine::BoxCollider2D>();
    box.SetEnabled(false);
    auto& fade = half.AddComponent<JumpFadePlatform>();
    (left ? broken.rbLeft : broken.rbRight) = &rb;
    (left ? broken.bLeft : broken.bRight) = &box;
    (left ? broken.fadeLeft : broken.fadeRight) = &fade;
  }
  // Nothing here assigns `broken.player`; the component has to find the player by itself within
  // these frames, and the contacts below depend on it.
  rt.RunFrames(3);
  ASSERT_EQ(broken.player.Get(), &player);

  body.SetVelocity({2, 8});
  broken.OnTriggerEnter2D(feetBox);
  EXPECT_FALSE(broken.isCollided);
  EXPECT_FALSE(broken.rbLeft->Simulated());

  // Each half takes half of the falling player's velocity: (2, -8) gives (1, -4). The left half is
  // checked for x and the right one for y. No frame runs between the contact and the checks, so
  // gravity has not changed the numbers yet.
  body.SetVelocity({2, -8});
  broken.OnTriggerEnter2D(feetBox);
  EXPECT_TRUE(broken.isCollided);
  EXPECT_TRUE(broken.rbLeft->Simulated() && broken.rbRight->Simulated());
  EXPECT_TRUE(broken.bLeft->Enabled() && broken.bRight->Enabled());
  EXPECT_TRUE(broken.fadeLeft->broke && broken.fadeRight->broke);
  EXPECT_FLOAT_EQ(broken.rbLeft->Velocity().x, 1);
  EXPECT_FLOAT_EQ(broken.rbRight->Velocity().y, -4);
  // Opposite spins from the torque impulses.
  EXPECT_GT(broken.rbLeft->AngularVelocity(), 0);
  EXPECT_LT(broken.rbRight->AngularVelocity(), 0);

  // A second contact does nothing more.
  broken.rbLeft->SetVelocity({0, 0});
  // A second break would hand the left half -10, half of this -20, so a velocity still at 0 proves
  // that the contact was ignored.
  body.SetVelocity({0, -20});
  broken.OnTriggerEnter2D(feetBox);
  EXPECT_FLOAT_EQ(broken.rbLeft->Velocity().y, 0);
}

// timeToFade 2: after 1.5 s the alpha falls over one second, stays at 0 for the next, then the object goes.
TEST_F(Bare, AFadeFollowsOneSecondWhateverItsLength) {
  GameObject& obj = GameObject::Create("Half");
  auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
  auto& edge = obj.AddComponent<engine::EdgeCollider2D>();
  auto& fade = obj.AddComponent<JumpFadePlatform>();
  fade.srPlatform = &sprite;
  fade.edgeCollider2D = &edge;
  fade.timeToFade = 2;
  // The object is destroyed during the test. This reference turns false when that happens, while
  // `obj`, `sprite` and `fade` must not be touched after the last wait.
  engine::Ref<GameObject> ref(&obj);
  // Two seconds pass unbroken, longer than the 1.5 s delay, to show that the delay counts from
  // `broke` and not from the object's creation.
  rt.RunSeconds(2);
  EXPECT_FALSE(fade.toFade);
  fade.broke = true;
  int frames = 0;
  // The cap of 200 frames, about 3.3 s, makes a fade that never begins fail the assertion below
  // instead of hanging the test. The edge must hold until the very frame the fade starts.
  while (!fade.toFade && frames < 200) {
    EXPECT_TRUE(edge.Enabled());
    rt.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(fade.toFade);
  EXPECT_NEAR(frames * kDt, 1.5f, 1.5f * kDt);
  EXPECT_FALSE(edge.Enabled());
  EXPECT_FLOAT_EQ(sprite.material().color().a, 1);
  rt.RunSeconds(0.5);
  EXPECT_NEAR(sprite.material().color().a, 0.5f, 2 * kDt);
  rt.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(sprite.material().color().a, 0);
  EXPECT_TRUE(ref);
  // Counted from the start of the fade, this reaches 0.5 + 0.6 + 0.95 = 2.05 s, just past
  // `timeToFade`; at 1.1 s the object was still there, though already invisible.
  rt.RunSeconds(0.95);
  EXPECT_FALSE(ref);
}

// The curve gives x itself, not an offset from where the platform stood: the starting x of 3 is
// dropped, while y keeps its 7. At speed 1 the step moves one unit per second, so a frame after
// turning at 1.5 it is 1.4833 and x is about 4.94.
TEST_F(Bare, ASlideTurnsAtItsEndsAndFollowsItsCurve) {
  GameObject& obj = GameObject::Create("Platform");
  obj.transform.SetPosition({3, 7, 15});
  auto& slide = obj.AddComponent<JumpMovingHorizontal>();
  slide.curve = engine::AnimationCurve::Linear(-1.5f, -5, 1.5f, 5);
  slide.speed = 1;
  slide.isMovingHorizontal = true;
  slide.currentStep = 1.5f;  // exactly at the end: it turns back in this frame
  rt.RunFrames(1);
  EXPECT_FALSE(slide.goingRight);
  EXPECT_NEAR(slide.currentStep, 1.5f - kDt, 1e-5);
  EXPECT_NEAR(obj.transform.Position().x, slide.curve.Evaluate(slide.currentStep), 1e-5);
  EXPECT_FLOAT_EQ(obj.transform.Position().y, 7);
  slide.currentStep = -1.5f;
  rt.RunFrames(1);
  EXPECT_TRUE(slide.goingRight);
  EXPECT_NEAR(slide.currentStep, -1.5f + kDt, 1e-5);

  // It starts after a wait of at most 2 s.
  GameObject& other = GameObject::Create("Platform");
  auto& later = other.AddComponent<JumpMovingHorizontal>();
  later.StartMoving();
  EXPECT_FALSE(later.isMovingHorizontal);
  // The wait is random, so the test runs past its upper bound with three frames to spare rather
  // than expecting an exact start.
  rt.RunSeconds(2.05);
  EXPECT_TRUE(later.isMovingHorizontal);
}

TEST_F(Bare, APatrolStopsWithItsEnemyAndWithTheHint) {
  GameObject& obj = GameObject::Create("EnemyShip");
  auto& patrol = obj.AddComponent<JumpEnemieMoveHorizontal>();
  patrol.curve = engine::AnimationCurve::Linear(-1.5f, -4, 1.5f, 4);
  patrol.isMovingHorizontal = true;
  rt.RunSeconds(0.5);
  EXPECT_NEAR(patrol.currentStep, 0.5f, 2 * kDt);
  patrol.isAlive = false;
  // The step is kept to compare against after half a second with the enemy dead: the patrol must
  // freeze where it is, not restart or run on.
  const float step = patrol.currentStep;
  rt.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(patrol.currentStep, step);
  patrol.isAlive = true;
  GameObject& hint = GameObject::Create("Hint");
  hint.SetActive(false);
  // Only the hint object is wired up; `SetTuto` has to reach the patrol on the same object without
  // being given it.
  auto& tuto = obj.AddComponent<JumpTutoriel>();
  tuto.goTuto = &hint;
  tuto.SetTuto();
  EXPECT_TRUE(hint.ActiveSelf());
  EXPECT_FALSE(patrol.isMovingHorizontal);
}

TEST_F(Bare, ADipSinksThenEasesBackAndALiftingOneEndsAtOnce) {
  GameObject& obj = GameObject::Create("Platform");
  obj.transform.SetPosition({0, 10, 15});
  auto& dip = obj.AddComponent<JumpPlatformJumpedAnimation>();
  dip.animCurve = engine::AnimationCurve::Constant(0, 1, -0.05f);
  // One frame runs before the first dip so that the component has started while the platform is at
  // its rest height, the 10 it must come back to.
  rt.RunFrames(1);
  // Raises `isJumped` and waits for the component to clear it, which must take `maxTime`. The
  // platform is then displaced and on its way back, so `Repositioning()` is already true when this
  // returns.
  auto dipOnce = [&] {
    dip.isJumped = true;
    int frames = 0;
    while (dip.isJumped && frames < 100) {
      rt.RunFrames(1);
      ++frames;
    }
    EXPECT_NEAR(frames * kDt, dip.maxTime, 1.5f * kDt);
    EXPECT_TRUE(dip.Repositioning());
  };
  dipOnce();
  // A constant curve of -0.05 used as an offset would leave the platform at 9.95. Ending more than
  // 0.4 down shows that the curve's values add up over the dip.
  EXPECT_LT(obj.transform.Position().y, 10 - 0.4f);
  rt.RunFrames(1);
  EXPECT_TRUE(dip.Repositioning());
  rt.RunSeconds(1);
  EXPECT_FALSE(dip.Repositioning());
  // The height is compared exactly: the return has to end on the rest height itself, or small
  // remainders would shift the platform with each landing.
  EXPECT_FLOAT_EQ(obj.transform.Position().y, 10);

  // Lifted above its rest height, the platform is already past the snap line: one frame back and done.
  dip.animCurve = engine::AnimationCurve::Constant(0, 1, 0.05f);
  dipOnce();
  EXPECT_GT(obj.transform.Position().y, 10.4f);
  rt.RunFrames(1);
  EXPECT_FALSE(dip.Repositioning());
  EXPECT_FLOAT_EQ(obj.transform.Position().y, 10);
}

TEST_F(Bare, APlanetWithoutACurveLogsOnceAndStaysAtItsStart) {
  GameObject& obj = GameObject::Create("Planet");
  obj.transform.SetPosition({4, 2, 30});
  auto& planet = obj.AddComponent<JumpParallaxPlanet>();
  // Sixty frames run without a curve, so a single log line shows that the planet switches itself
  // off rather than complaining every frame. It ends at x = 0, not at the 4 it was placed at.
  rt.RunSeconds(1);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "No Animation Curve"), 1);
  EXPECT_FALSE(planet.isActive);
  EXPECT_FLOAT_EQ(obj.transform.Position().x, 0);
  EXPECT_FLOAT_EQ(planet.timeElasped, 0);

  // With a curve it drifts back and forth between its ends.
  GameObject& other = GameObject::Create("Planet");
  auto& drift = other.AddComponent<JumpParallaxPlanet>();
  drift.animCurve = engine::AnimationCurve::Linear(0, -5, 2, 5);
  drift.speed = 1;
  float lowest = 10, highest = -10;
  // Ten seconds make five passes over the two-second curve. The planet covers 10 units in 2 s,
  // about 0.083 per frame, so the 0.1 tolerance below allows for a frame that falls just short of
  // an end. The time is checked on every frame because it must never leave the curve's range, even
  // while turning.
  for (int i = 0; i < 600; ++i) {
    rt.RunFrames(1);
    lowest = std::min(lowest, other.transform.Position().x);
    highest = std::max(highest, other.transform.Position().x);
    ASSERT_GE(drift.timeElasped, 0);
    ASSERT_LE(drift.timeElasped, 2);
  }
  EXPECT_NEAR(lowest, -5, 0.1f);
  EXPECT_NEAR(highest, 5, 0.1f);
}

TEST_F(Bare, ASpinLoopsItsCurve) {
  GameObject& obj = GameObject::Create("Star");
  auto& spin = obj.AddComponent<JumpRotate>();
  spin.acRotate = engine::AnimationCurve::Linear(0, 0, 1.5f, 90);
  spin.speed = 1;
  rt.RunSeconds(0.75);
  // The curve turns 90 degrees in 1.5 s, so half of that time gives 45. One frame is 1 degree,
  // which makes the tolerance a frame and a half.
  EXPECT_NEAR(obj.transform.EulerAngles().z, 45, 1.5f);
  // The total is now 1.75 s, beyond the curve's end at 1.5, so the elapsed time must have wrapped.
  rt.RunSeconds(1.0);
  EXPECT_LT(spin.timeElapsed, spin.maxTime);
}

// Each sound is a copy of its template that goes after its own time.
TEST_F(Bare, OneShotSoundsGoAfterTheirTimes) {
  GameObject& obj = GameObject::Create("SoundController");
  auto& sound = obj.AddComponent<JumpSoundController>();
  auto clip = engine::AudioClip::Create("clip", 1);
  auto made = [&](const char* name) {
    return engine::MakePrefab(name, [clip](GameObject& root) { root.AddComponent<engine::AudioSource>().clip = clip; });
  };
  struct Case {
    void (JumpSoundController::*play)();
    engine::Prefab JumpSoundController::*slot;
    const char* name;
    float seconds;
  };
  // Two rows share the `jumpPlatformTwo` slot, as the random jump is expected to play that
  // template here. Each row fills its slot just before playing.
  const Case cases[] = {
      {&JumpSoundController::PlayDeadSound, &JumpSoundController::playerDead, "playerDead", 2},
      {&JumpSoundController::PlayPlatformTwoSound, &JumpSoundController::jumpPlatformTwo, "two", 1},
      {&JumpSoundController::PlayRandomPlatformJump, &JumpSoundController::jumpPlatformTwo, "two", 1},
      {&JumpSoundController::PlaySpaceShipSound, &JumpSoundController::spaceship, "spaceship", 4},
      {&JumpSoundController::PlayMoreJumpSound, &JumpSoundController::jumpPlatformFast, "fast", 1},
      {&JumpSoundController::PlaySpikeDeadSound, &JumpSoundController::spikeDead, "spike", 4},
      {&JumpSoundController::PlayHoleDeadSound, &JumpSoundController::holeDead, "hole", 2},
  };
  for (const Case& c : cases) {
    sound.*c.slot = made(c.name);
    (sound.*c.play)();
    // Copies keep their template's name, and every earlier copy has been seen to go before the
    // next row starts, so this finds the one just made, even for the repeated "two".
    GameObject* copy = GameObject::Find(c.name);
    ASSERT_NE(copy, nullptr) << c.name;
    engine::Ref<GameObject> ref(copy);
    EXPECT_TRUE(copy->GetComponent<engine::AudioSource>()->IsPlaying()) << c.name;
    rt.RunSeconds(c.seconds - 0.05);
    EXPECT_TRUE(ref) << c.name;
    rt.RunSeconds(0.1);
    EXPECT_FALSE(ref) << c.name;
  }
  // An empty template plays nothing.
  sound.alienDead = nullptr;
  // There is nothing to check afterwards; the call only has to return with no template set.
  sound.PlayAlienDeadSound();
}

TEST_F(Bare, TheClimbMeterRecordsZeroForASecondThatLostHeight) {
  // Needs a match controller in play.
  struct Play : GenericGameController {};
  GameObject& game = GameObject::Create("Game");
  auto& play = game.AddComponent<Play>();
  // The controller gets a frame to start before its state is forced, so its own start-up comes
  // before the `IN_GAME` set here.
  rt.RunFrames(1);
  play.gameState = GameState::IN_GAME;
  GameObject& obj = GameObject::Create("Meter");
  auto& meter = obj.AddComponent<JumpDebugJumpMeterMoyen>();
  obj.transform.SetPosition({0, 10.7f, 0});
  // Each wait is slightly over a second, so it closes exactly one of the meter's one-second slots.
  rt.RunSeconds(1.01);
  obj.transform.SetPosition({0, 4, 0});
  rt.RunSeconds(1.01);
  obj.transform.SetPosition({0, 30, 0});
  rt.RunSeconds(1.01);
  // The drop from 10.7 to 4 is recorded as 0, not -6.7, and does not lower the baseline: the last
  // second counts 30 - 10.7 = 19.3, where measuring from 4 would give 26.
  EXPECT_EQ(meter.listTest, (std::vector<float>{10.7f, 0, 30 - 10.7f}));
  // The mean of the integer parts: (10 + 0 + 19) / 3.
  EXPECT_FLOAT_EQ(meter.speedMoyen, 29.0f / 3);
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Moyen: " + engine::ShortestText(29.0f / 3)), logs.end());
}

}  // namespace
