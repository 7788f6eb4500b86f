// The player's bounce by jump type and vehicle, its pickups, steering, wrap and death, in the real scene.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "games/jumper/jump_accelerometer.h"
#include "games/jumper/jump_collider_follow_player.h"
#include "games/jumper/jump_dead_platform.h"
#include "games/jumper/jump_fade_platform.h"
#include "games/jumper/jump_platform.h"
#include "games/jumper/jump_platform_feet.h"
#include "games/jumper/jump_platform_jumped_animation.h"
#include "games/jumper/jump_platform_spaceship.h"
#include "games/jumper/jump_trail_emit_jump.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

using JT = JumpPlatformJumpType;
using VT = JumpVehiculeType;
namespace names = jumper_names;
constexpr float J = jumper_scene::kJumpForce;
// The player's vertical speed before a contact: falling onto a surface, or rising into it from below.
constexpr float kFalling = -10;
constexpr float kRising = 10;

int CountNamed(std::string_view name) {
  int n = 0;
  for (auto& obj : engine::Rt().scenes.GetActiveScene().Objects())
    if (obj->IsAlive() && obj->name == name) ++n;
  return n;
}

struct Bounce {
  JT type;
  VT vehicle;
  int bonus;
  bool landing;
  // Vertical speed after the contact, as a multiple of the jump force; 0 leaves the speed as it was.
  float times;
  VT vehicleAfter;
  int bonusAfter;
  // The one-shot sound it plays ("" for none).
  const char* sound;
};

void PrintTo(const Bounce& b, std::ostream* os) {
  *os << "type " << static_cast<int>(b.type) << " on " << static_cast<int>(b.vehicle) << " bonus " << b.bonus
      << (b.landing ? " landing" : " from below");
}

class BounceTable : public JumperMatch, public ::testing::WithParamInterface<Bounce> {};

TEST_P(BounceTable, ByJumpTypeAndVehicle) {
  const Bounce& b = GetParam();
  StartPlay("training");
  JumpPlayerJump& p = Player();
  p.vType = p.oldVType = b.vehicle;
  p.currentJumpBonus = b.bonus;
  if (b.vehicle == VT::SPACESHIP) p.SetCollider(false);
  const float before = b.landing ? kFalling : kRising;
  p.rb->SetVelocity({0, before});
  // A surface of the type far from the level, met through a contact as the physics reports it.
  const engine::Prefab& look = b.type == JT::HEAD_ENEMY ? Spawner().EnemieShip
                               : b.type == JT::CLASSIC_FADE ? Spawner().PlatformFade
                                                            : Spawner().Platform;
  engine::GameObject& surface = engine::Instantiate(look, {0, -500, 15}, engine::Quaternion::identity());
  rt.RunFrames(1);
  auto& platform = *surface.GetComponent<JumpPlatform>();
  platform.type = b.type;
  const int soundsBefore = b.sound[0] ? CountNamed(b.sound) : 0;
  engine::Collision2D contact(*p.PBoxCollider, *surface.GetComponent<engine::Collider2D>());
  contact.relativeVelocity = {0, before};
  platform.OnCollisionEnter2D(contact);

  EXPECT_FLOAT_EQ(p.rb->Velocity().y, b.times == 0 ? before : b.times * J);
  EXPECT_EQ(p.vType, b.vehicleAfter);
  EXPECT_EQ(p.currentJumpBonus, b.bonusAfter);
  if (b.sound[0]) {
    EXPECT_EQ(CountNamed(b.sound), soundsBefore + 1) << b.sound;
  }
  const bool ride = b.vehicleAfter == VT::SPACESHIP && b.vehicle != VT::SPACESHIP;
  if (ride) {
    EXPECT_FLOAT_EQ(p.rb->GravityScale(), 4);
    EXPECT_FALSE(p.PBoxCollider->Enabled());
    EXPECT_FALSE(p.feetCollider->Enabled());
    EXPECT_FALSE(p.boxCollider->Enabled());
  }
  if (b.landing && b.times != 0) {
    if (b.type == JT::CLASSIC_PLUS) {
      EXPECT_TRUE(p.GetComponent<JumpTrailEmitJump>()->isEmit);
      EXPECT_TRUE(platform.activeLight == nullptr || platform.activeLight->ActiveSelf());
    }
    if (b.type == JT::CLASSIC_FADE) {
      EXPECT_TRUE(surface.GetComponent<JumpFadePlatform>()->broke);
    }
    if (b.type == JT::CLASSIC && b.vehicle != VT::FEET_BONUS) {
      EXPECT_TRUE(surface.GetComponent<JumpPlatformJumpedAnimation>()->isJumped);
    }
  }
  // A stomped enemy and a used fading platform go (the fading one 1.5 s later).
  engine::Ref<engine::GameObject> ref(&surface);
  rt.RunFrames(1);
  const bool stomped = b.type == JT::HEAD_ENEMY && b.landing;
  EXPECT_EQ(!ref, stomped);
  if (b.type == JT::CLASSIC_FADE && b.landing) {
    RunUntil([] { return false; }, 1.6);
    EXPECT_FALSE(ref);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bounces, BounceTable,
    ::testing::Values(
        Bounce{JT::CLASSIC, VT::NORMAL, 0, true, 1, VT::NORMAL, 0, "jumpPlatformTwo"},
        Bounce{JT::CLASSIC, VT::NORMAL, 0, false, 0, VT::NORMAL, 0, ""},
        Bounce{JT::CLASSIC, VT::FEET_BONUS, 0, true, 1.4f, VT::FEET_BONUS, 1, "feetBonus"},
        Bounce{JT::CLASSIC, VT::FEET_BONUS, 2, true, 1.4f, VT::NORMAL, 3, "feetBonus"},
        Bounce{JT::CLASSIC_FADE, VT::NORMAL, 0, true, 1, VT::NORMAL, 0, "jumpPlatformFade"},
        Bounce{JT::CLASSIC_FADE, VT::FEET_BONUS, 0, true, 1.4f, VT::FEET_BONUS, 1, "feetBonus"},
        Bounce{JT::CLASSIC_FADE, VT::NORMAL, 0, false, 0, VT::NORMAL, 0, ""},
        Bounce{JT::CLASSIC_LITTLE_PLUS, VT::NORMAL, 0, true, 1.2f, VT::NORMAL, 0, "jumpPlatformFast"},
        Bounce{JT::CLASSIC_LITTLE_PLUS, VT::FEET_BONUS, 1, true, 1.4f, VT::FEET_BONUS, 2, "feetBonus"},
        Bounce{JT::CLASSIC_LITTLE_PLUS, VT::SPACESHIP, 0, true, 0, VT::SPACESHIP, 0, "jumpPlatformFast"},
        Bounce{JT::CLASSIC_PLUS, VT::NORMAL, 0, true, 1.5f, VT::NORMAL, 0, "jumpPlatformFast"},
        // Not a feet jump: the count stays.
        Bounce{JT::CLASSIC_PLUS, VT::FEET_BONUS, 1, true, 1.5f, VT::FEET_BONUS, 1, "jumpPlatformFast"},
        Bounce{JT::FAST, VT::NORMAL, 0, false, 2.5f, VT::SPACESHIP, 0, "spaceship"},
        Bounce{JT::FAST, VT::FEET_BONUS, 1, true, 2.5f, VT::SPACESHIP, 1, "spaceship"},
        Bounce{JT::HEAD_ENEMY, VT::NORMAL, 0, true, 1.2f, VT::NORMAL, 0, "alienDead"},
        Bounce{JT::HEAD_ENEMY, VT::FEET_BONUS, 0, true, 1.4f, VT::FEET_BONUS, 1, "alienDead"},
        Bounce{JT::HEAD_ENEMY, VT::NORMAL, 0, false, 0, VT::NORMAL, 0, ""}));

// Box2D decides: away from the level, a plain platform throws the player up by the design's rise, and a platform
// above is passed on the way up and landed on on the way down.
TEST_F(JumperMatch, ThePhysicsBouncesOffPlatformsAndPassesThemFromBelow) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  const float x = 30;
  engine::Instantiate(Spawner().Platform, {x, 0, 15}, engine::Quaternion::identity());
  engine::Instantiate(Spawner().Platform, {x, 10, 15}, engine::Quaternion::identity());
  p.transform.SetPosition({x, 2, 15});
  p.rb->SetVelocity({0, 0});
  const float top = jumper_scene::kPlatformThickness / 2 + jumper_scene::kPlayerHalfHeight;
  std::vector<float> apexes;
  float last = p.transform.Position().y, peak = last;
  bool rising = false;
  RunUntil([&] {
    const float y = p.transform.Position().y;
    if (y > last) {
      rising = true;
      peak = y;
    } else if (rising && y < last) {
      rising = false;
      apexes.push_back(peak);
    }
    last = y;
    return apexes.size() == 3;
  }, 10);
  ASSERT_EQ(apexes.size(), 3u);
  EXPECT_NEAR(apexes[0], top + jumper_scene::kPlainRise, 0.8f);
  EXPECT_NEAR(apexes[1], 10 + top + jumper_scene::kPlainRise, 0.8f);
  EXPECT_NEAR(apexes[2], 10 + top + jumper_scene::kPlainRise, 0.8f);
  EXPECT_TRUE(p.isAlive);
}

TEST_F(JumperMatch, ADeadPlayerBouncesOffNothing) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  p.ActionDead();
  p.rb->SetVelocity({0, kFalling});
  engine::GameObject& surface = engine::Instantiate(Spawner().Platform, {0, -500, 15}, engine::Quaternion::identity());
  engine::Collision2D contact(*p.PBoxCollider, *surface.GetComponent<engine::Collider2D>());
  contact.relativeVelocity = {0, kFalling};
  surface.GetComponent<JumpPlatform>()->OnCollisionEnter2D(contact);
  EXPECT_FLOAT_EQ(p.rb->Velocity().y, kFalling);
  EXPECT_TRUE(p.PBoxCollider->IsTrigger());
}

TEST_F(JumperMatch, ARideEndsWhenTheClimbStopsAndTheFeetBonusLastsThreeFeetJumps) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  p.ActionJumpFast();
  EXPECT_EQ(p.vType, VT::SPACESHIP);
  ASSERT_TRUE(RunUntil([&] { return p.vType == VT::NORMAL; }, 10));
  EXPECT_LE(p.rb->Velocity().y, 0);
  EXPECT_FLOAT_EQ(p.rb->GravityScale(), 8);
  EXPECT_TRUE(p.PBoxCollider->Enabled() && p.feetCollider->Enabled() && p.boxCollider->Enabled());
  EXPECT_FALSE(p.anim->GetBool("isSpaceship"));

  // The feet pickup works on foot only.
  engine::GameObject& pickup = engine::Instantiate(Spawner().BonusFeet, {0, -500, 15}, engine::Quaternion::identity());
  auto& feet = *pickup.GetComponent<JumpPlatformFeet>();
  p.vType = VT::SPACESHIP;
  feet.OnTriggerEnter2D(*p.PBoxCollider);
  EXPECT_EQ(p.vType, VT::SPACESHIP);
  p.vType = p.oldVType = VT::NORMAL;
  feet.OnTriggerEnter2D(*p.feetCollider);  // not the collider tagged "Player"
  EXPECT_EQ(p.vType, VT::NORMAL);
  feet.OnTriggerEnter2D(*p.PBoxCollider);
  EXPECT_EQ(p.vType, VT::FEET_BONUS);
  EXPECT_FALSE(feet.feet->ActiveSelf());
  EXPECT_TRUE(p.anim->GetBool("isFeetBonus"));
  for (int jump = 1; jump <= 3; ++jump) {
    p.ActionJumpLittleMore();
    EXPECT_FLOAT_EQ(p.rb->Velocity().y, 1.4f * J);
    EXPECT_EQ(p.vType, jump < 3 ? VT::FEET_BONUS : VT::NORMAL) << jump;
  }
  EXPECT_FALSE(p.anim->GetBool("isFeetBonus"));

  // The spaceship pickup starts a ride whatever carries the player.
  p.vType = VT::FEET_BONUS;
  engine::GameObject& ship = engine::Instantiate(Spawner().BonusSpaceShip, {0, -500, 15}, engine::Quaternion::identity());
  rt.RunFrames(1);
  ship.GetComponent<JumpPlatformSpaceship>()->OnTriggerEnter2D(*p.PBoxCollider);
  EXPECT_EQ(p.vType, VT::SPACESHIP);
  EXPECT_FLOAT_EQ(p.rb->Velocity().y, 2.5f * J);
}

TEST_F(JumperMatch, TiltSetsTheSpeedAndTurnsTheFacingOnlyPastThree) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  // 0.25 g at 12 units/s a g is a speed of exactly 3.
  p.jAccelerometer->speed = 12;
  struct Step {
    float tilt;
    JumpPlayerRotation facing;
  };
  for (Step s : {Step{0.25f, JumpPlayerRotation::RIGHT}, Step{-0.25f, JumpPlayerRotation::RIGHT},
                 Step{-0.26f, JumpPlayerRotation::LEFT}, Step{0.25f, JumpPlayerRotation::LEFT},
                 Step{0.26f, JumpPlayerRotation::RIGHT}}) {
    engine::Input::Current().InjectTilt(s.tilt);
    rt.RunFrames(3);
    EXPECT_FLOAT_EQ(p.jAccelerometer->moveX, s.tilt * 12) << s.tilt;
    EXPECT_NEAR(p.rb->Velocity().x, s.tilt * 12, 1e-4) << s.tilt;
    EXPECT_EQ(p.pRotation, s.facing) << s.tilt;
    // Facing left is a half turn about the vertical axis.
    EXPECT_NEAR(p.transform.Forward().z, s.facing == JumpPlayerRotation::LEFT ? -1 : 1, 1e-4) << s.tilt;
  }
}

// A side is chosen by the facing: facing right, a slow drift into the left side puts the player back at the left's
// re-entry x; facing left it comes out on the right.
TEST_F(JumperMatch, TheWrapFollowsTheFacingNotTheSideTouched) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  auto& wrap = *engine::FindObjectOfType<JumpColliderFollowPlayer>();
  const float y = p.transform.Position().y;
  p.pRotation = JumpPlayerRotation::RIGHT;
  wrap.OnTriggerEnter2D(*p.PBoxCollider);
  EXPECT_FLOAT_EQ(p.transform.Position().x, -jumper_scene::kWrapReentryX);
  EXPECT_FLOAT_EQ(p.transform.Position().y, y);
  p.pRotation = JumpPlayerRotation::LEFT;
  wrap.OnTriggerEnter2D(*p.PBoxCollider);
  EXPECT_FLOAT_EQ(p.transform.Position().x, jumper_scene::kWrapReentryX);
  EXPECT_FLOAT_EQ(wrap.spaceShip->Position().x, jumper_scene::kWrapReentryX);
  wrap.OnTriggerEnter2D(*p.feetCollider);  // only the collider tagged "Player" wraps
  EXPECT_FLOAT_EQ(p.transform.Position().x, jumper_scene::kWrapReentryX);

  // Through the physics, over the start platform: facing right, a slow drift left (a speed of 2.5, too slow to
  // turn) keeps meeting the left side and going back to its re-entry x, never out on the right.
  p.pRotation = JumpPlayerRotation::RIGHT;
  p.transform.SetRotation(engine::Quaternion::identity());
  p.transform.SetPosition({-8.5f, p.transform.Position().y, 15});
  engine::Input::Current().InjectTilt(-0.25f);
  bool wrapped = false;
  RunUntil([&] {
    const float x = p.transform.Position().x;
    EXPECT_LT(x, -8) << "came out on the right";
    EXPECT_GT(x, -jumper_scene::kWrapInnerX + jumper_scene::kPlayerHalfWidth - 0.1f);
    wrapped = wrapped || x == -jumper_scene::kWrapReentryX;
    return false;
  }, 2);
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(p.pRotation, JumpPlayerRotation::RIGHT);
  EXPECT_TRUE(p.isAlive);
}

TEST_F(JumperMatch, TheBodyTriggerOnADeadlyEnemyKillsOnceAndEndsTheMatch) {
  Launch();
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  JumpPlayerJump& p = Player();
  engine::GameObject& spike = engine::Instantiate(Spawner().EnemieSpike, {0, -500, 15}, engine::Quaternion::identity());
  auto& deadly = *spike.GetComponent<JumpDeadPlatform>();
  deadly.OnTriggerEnter2D(*p.PBoxCollider);  // the solid box is not the body trigger
  EXPECT_TRUE(p.isAlive);
  deadly.OnTriggerEnter2D(*p.boxCollider);
  EXPECT_FALSE(p.isAlive);
  EXPECT_FLOAT_EQ(p.rb->Velocity().y, 0);
  EXPECT_TRUE(p.PBoxCollider->IsTrigger());
  EXPECT_EQ(p.anim->TriggerCount("isDead"), 1);
  EXPECT_TRUE(p.psDead->IsPlaying());
  deadly.OnTriggerEnter2D(*p.boxCollider);
  rt.RunFrames(1);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(Ui().panelEnd->ActiveSelf());
  EXPECT_EQ(rt.screen.sleepTimeout, engine::Screen::kSystemSetting);
  // The death effect stops emitting two seconds on; the dead player keeps falling, the camera drops away.
  RunUntil([] { return false; }, 2.1);
  EXPECT_FLOAT_EQ(p.psDead->emission.rateOverTime.constantMax, 0);
  EXPECT_LT(p.rb->Velocity().y, 0);
  EXPECT_TRUE(CameraRig().inDead);
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
}

}  // namespace
