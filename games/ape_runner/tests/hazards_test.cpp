// Hazards against the ape in its three states, one fresh world per case, each contact delivered as the physics
// delivers a trigger entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_enemy_attack_trigger.h"
#include "games/ape_runner/ape_enemy_controller.h"
#include "games/ape_runner/ape_game_over_controller.h"
#include "games/ape_runner/ape_horizontal_liana_trigger.h"
#include "games/ape_runner/ape_obstacle_barrel.h"
#include "games/ape_runner/ape_obstacle_spike.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_player_death_trigger.h"
#include "games/ape_runner/ape_player_slide_trigger.h"
#include "games/ape_runner/ape_tower_slide_trigger.h"
#include "toolkit/audio_manager.h"

using namespace Vinebrook;
using engine::GameObject;

namespace {

enum class State { Running, Sliding, Invincible };
// Wall and InstantWall are the same trigger class; they differ in instantDeath, which kills an
// invincible ape too.
enum class Hazard { Barrel, Spike, Wall, InstantWall, Enemy };

// One ape on its own, with what its hazards reach through the singletons.
struct World {
  engine::Runtime rt;
  ApePlayerController* ape = nullptr;
  engine::CapsuleCollider* capsule = nullptr;

  // Wires the controller's references before the one frame that starts the components. Gravity is
  // off, so the vertical speeds the tests read come from the ape's own code and not from falling.
  World() {
    rt.log.ClearSinks();
    GameObject::Create("AudioManager").AddComponent<AudioManager>();
    GameObject& obj = GameObject::Create("Ape");
    obj.tag = "Player";
    auto& body = obj.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    capsule = &obj.AddComponent<engine::CapsuleCollider>();
    auto& behaviour = obj.AddComponent<ApePlayerBehaviour>();
    ape = &obj.AddComponent<ApePlayerController>();
    ape->myRigidbody = &body;
    ape->myCollider = capsule;
    ape->playerBehaviour = &behaviour;
    ape->jumpForce = 7;
    rt.RunFrames(1);
  }
  // A fresh ape already counts as running, so that state needs no call. The 5 s of invincibility
  // far outlast the single contact that follows.
  void Put(State state) {
    if (state == State::Sliding) ape->Slide(true);
    if (state == State::Invincible) ape->SetInvincible(5);
  }
  // Away from the ape, so that only the contacts a test delivers reach it.
  template <class T>
  T& Trigger(GameObject& obj) {
    obj.transform.SetPosition({50, 0, 0});
    obj.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    T& t = obj.AddComponent<T>();
    // The tag World gives the ape; a trigger acts on a collider whose object carries it.
    t.interactWithTags = {"Player"};
    return t;
  }
};

struct Outcome {
  bool apeDead;
  bool hazardGone;  // exploded, broken off or knocked out
};

// Builds one hazard, lets it start, puts the ape in its state and delivers a single entry by hand.
// The result is read with no frame in between, so an effect that came a frame later would not
// count.
Outcome Meet(Hazard hazard, State state) {
  World w;
  GameObject& obj = GameObject::Create("Hazard");
  InteractibleTrigger* trigger = nullptr;
  // The walls keep this default, since nothing about them breaks; the other hazards replace it
  // with a probe of the state they leave behind.
  std::function<bool()> gone = [] { return false; };
  switch (hazard) {
    case Hazard::Barrel: {
      auto& barrel = w.Trigger<ApeObstacleBarrel>(obj);
      GameObject& simple = GameObject::Create("Simple");
      simple.transform.SetParent(&obj.transform);
      barrel.simple = &simple;
      trigger = &barrel;
      // The whole barrel's look is switched off when it explodes, which makes its active flag the
      // sign of a broken barrel.
      gone = [&simple] { return !simple.ActiveSelf(); };
      break;
    }
    case Hazard::Spike: {
      auto& spike = w.Trigger<ApeObstacleSpike>(obj);
      GameObject& pin = GameObject::Create("Pin");
      pin.transform.SetParent(&obj.transform);
      auto& body = pin.AddComponent<engine::Rigidbody>();
      // A standing pin is kinematic. Breaking off hands it to the physics, so the lost flag tells
      // that it was knocked loose.
      body.SetIsKinematic(true);
      spike.myRidigbody = &body;
      trigger = &spike;
      gone = [&body] { return !body.IsKinematic(); };
      break;
    }
    case Hazard::Wall:
    case Hazard::InstantWall:
      w.Trigger<ApePlayerDeathTrigger>(obj).instantDeath = hazard == Hazard::InstantWall;
      trigger = obj.GetComponent<ApePlayerDeathTrigger>();
      break;
    case Hazard::Enemy: {
      auto& enemy = obj.AddComponent<ApeEnemyBehaviour>();
      auto& controller = obj.AddComponent<ApeEnemyController>();
      controller.enemyBehaviour = &enemy;
      // The attack trigger sits on a child while the death is read from the parent's behaviour, so
      // the enemy's rows pass only if the contact travels from one to the other.
      GameObject& front = GameObject::Create("Front");
      front.transform.SetParent(&obj.transform);
      auto& attack = w.Trigger<ApeEnemyAttackTrigger>(front);
      controller.enemyAttackTrigger = &attack;
      trigger = &attack;
      gone = [&enemy] { return enemy.IsDead(); };
      break;
    }
  }
  w.rt.RunFrames(1);  // the hazards start
  w.Put(state);

  trigger->OnTriggerEnter(*w.capsule);
  // Both values are read before w is destroyed; the probe holds references to objects of that
  // world.
  return {w.ape->IsDead(), gone()};
}

// Pairs every hazard with every state. A barrel breaks at any contact, a spike only for an
// invincible ape, and a wall not at all. Sliding saves the ape from the enemy alone, which it
// knocks out; the instant wall kills in all three states.
TEST(ApeHazards, WhoSurvivesWhat) {
  struct Row {
    Hazard hazard;
    State state;
    bool apeDead, hazardGone;
  } rows[] = {
      {Hazard::Barrel, State::Running, true, true},       {Hazard::Barrel, State::Sliding, true, true},
      {Hazard::Barrel, State::Invincible, false, true},   {Hazard::Spike, State::Running, true, false},
      {Hazard::Spike, State::Sliding, true, false},       {Hazard::Spike, State::Invincible, false, true},
      {Hazard::Wall, State::Running, true, false},        {Hazard::Wall, State::Sliding, true, false},
      {Hazard::Wall, State::Invincible, false, false},    {Hazard::InstantWall, State::Running, true, false},
      {Hazard::InstantWall, State::Sliding, true, false}, {Hazard::InstantWall, State::Invincible, true, false},
      {Hazard::Enemy, State::Running, true, false},       {Hazard::Enemy, State::Sliding, false, true},
      {Hazard::Enemy, State::Invincible, false, true},
  };
  for (const Row& row : rows) {
    // The enums print as numbers in declaration order: "hazard 1, state 2" is the spike met by an
    // invincible ape.
    SCOPED_TRACE(testing::Message() << "hazard " << static_cast<int>(row.hazard) << ", state "
                                    << static_cast<int>(row.state));
    const Outcome out = Meet(row.hazard, row.state);
    EXPECT_EQ(out.apeDead, row.apeDead);
    EXPECT_EQ(out.hazardGone, row.hazardGone);
  }
}

TEST(ApeHazards, AnInvincibleApeJumpsAtAJumpWallEachTimeItEnters) {
  World w;
  GameObject& obj = GameObject::Create("Wall");
  auto& wall = w.Trigger<ApePlayerDeathTrigger>(obj);
  wall.isJumpIfInvinsable = true;
  w.rt.RunFrames(1);
  w.ape->SetInvincible(5);
  for (int entry = 0; entry < 2; ++entry) {
    // Cleared before every entry, so that the second 7 has to come from a second jump and cannot
    // be left over from the first.
    w.ape->Rigidbody()->SetVelocity({});
    wall.OnTriggerEnter(*w.capsule);
    EXPECT_FLOAT_EQ(w.ape->Rigidbody()->Velocity().y, 7) << entry;
    EXPECT_TRUE(wall.interactable) << "re-armed for the next entry";
  }
  EXPECT_FALSE(w.ape->IsDead());
}

TEST(ApeHazards, ABrokenBarrelAndAKnockedOutEnemyAreWholeWhenTheirChunkReturns) {
  World w;
  // Built as a template is, so the pieces' rest pose is taken when the barrel wakes.
  w.rt.BeginBatch();
  GameObject& chunk = GameObject::Create("Chunk");
  GameObject& barrelObj = GameObject::Create("Barrel");
  barrelObj.transform.SetParent(&chunk.transform);
  auto& barrel = w.Trigger<ApeObstacleBarrel>(barrelObj);
  GameObject& simple = GameObject::Create("Simple");
  simple.transform.SetParent(&barrelObj.transform);
  GameObject& pieces = GameObject::Create("Pieces");
  pieces.transform.SetParent(&barrelObj.transform);
  GameObject& piece = GameObject::Create("Piece");
  piece.transform.SetParent(&pieces.transform);
  piece.transform.SetLocalPosition({0.5f, 0, 0});
  barrel.simple = &simple;
  barrel.fractured = &pieces;
  GameObject& enemyObj = GameObject::Create("Enemy");
  enemyObj.transform.SetParent(&chunk.transform);
  auto& enemy = enemyObj.AddComponent<ApeEnemyBehaviour>();
  enemyObj.AddComponent<ApeEnemyController>().enemyBehaviour = &enemy;
  w.rt.EndBatch();
  w.rt.RunFrames(1);

  // Invincible, so that the barrel breaks without killing the ape.
  w.ape->SetInvincible(5);
  barrel.OnTriggerEnter(*w.capsule);
  enemy.Die();
  // Moved by hand as an explosion would scatter it. Finding it at 0.5 again then proves a reset,
  // not a piece that had stayed where it was.
  piece.transform.SetLocalPosition({3, 3, 3});
  EXPECT_FALSE(simple.ActiveSelf());
  EXPECT_TRUE(pieces.ActiveSelf());
  EXPECT_FALSE(barrel.interactable);

  // Switching the chunk off and on is what resets its hazards. No frame runs before the checks, so
  // everything has to be whole by the time the activation returns.
  chunk.SetActive(false);
  chunk.SetActive(true);
  EXPECT_TRUE(simple.ActiveSelf());
  EXPECT_FALSE(pieces.ActiveSelf());
  EXPECT_TRUE(barrel.interactable);
  EXPECT_EQ(piece.transform.LocalPosition(), (engine::Vector3{0.5f, 0, 0}));
  EXPECT_FALSE(enemy.IsDead());
}

// Runs the four pairings of the two flags, each in its own world; a slide starts in just one of
// them, with the flag set and the ape invincible.
TEST(ApeHazards, ASlideTriggerActsOnlyOnAnInvincibleApeWhenSetSo) {
  for (bool active : {false, true})
    for (bool invincible : {false, true}) {
      World w;
      GameObject& obj = GameObject::Create("Slide");
      auto& slide = w.Trigger<ApePlayerSlideTrigger>(obj);
      slide.activeWhenInvincible = active;
      w.rt.RunFrames(1);
      if (invincible) w.ape->SetInvincible(5);
      w.ape->isOnGround = false;  // forced slides start in the air too
      slide.OnTriggerEnter(*w.capsule);
      EXPECT_EQ(w.ape->IsSliding(), active && invincible) << active << invincible;
      // Ends the slide first, so that one seen after the second entry could come only from that
      // entry.
      w.ape->StopSliding();
      slide.OnTriggerEnter(*w.capsule);
      EXPECT_FALSE(w.ape->IsSliding()) << "once per activation";
    }
}

TEST(ApeLianas, OverlappingLianasKeepTheHangUntilTheLastIsLeft) {
  World w;
  GameObject& a = GameObject::Create("LianaA");
  GameObject& b = GameObject::Create("LianaB");
  auto& first = a.AddComponent<ApeHorizontalLianaTrigger>();
  auto& second = b.AddComponent<ApeHorizontalLianaTrigger>();
  GameObject& other = GameObject::Create("Crate");
  auto& crate = other.AddComponent<engine::BoxCollider>();
  w.rt.RunFrames(1);
  first.OnTriggerEnter(crate);  // not the ape: nothing
  // The count is static and so shared by all lianas. Zero here also shows that no hang was carried
  // over from an earlier world.
  EXPECT_EQ(ApeHorizontalLianaTrigger::swingingCount(), 0);
  first.OnTriggerEnter(*w.capsule);
  second.OnTriggerEnter(*w.capsule);
  EXPECT_TRUE(w.ape->playerSwinging);
  EXPECT_FLOAT_EQ(w.capsule->Height(), 3);
  // Two entries and one exit leave the second liana holding the ape, so its hanging height of 3
  // and the hang itself must stay until the second exit.
  first.OnTriggerExit(*w.capsule);
  EXPECT_TRUE(w.ape->playerSwinging);
  second.OnTriggerExit(*w.capsule);
  EXPECT_FALSE(w.ape->playerSwinging);
  EXPECT_FLOAT_EQ(w.capsule->Height(), 2);
  // A freeze left on Y would hold the ape in the air at the liana's height after it let go.
  EXPECT_EQ(w.ape->Rigidbody()->Constraints() & engine::kFreezePositionY, 0);
}

TEST(ApePlayer, AJumpOffALianaComesOneStepLaterAndLocksLianasForAWhile) {
  World w;
  // Marked as airborne, as a hanging ape is.
  w.ape->isOnGround = false;
  w.ape->SwingingHorizontalLiana(true);
  w.ape->Jump();
  EXPECT_FALSE(w.ape->playerSwinging);
  EXPECT_FALSE(w.ape->CanSwinging());
  EXPECT_FLOAT_EQ(w.ape->Rigidbody()->Velocity().y, 0) << "not before a physics step has passed";
  // Frames of 1/60 s and steps of 0.02 s: the jump lands after the second step's start.
  double lockedFor = 0;
  bool jumped = false;
  // The 2 s limit ends the loop if the lock is never lifted; the check for 0.75 s then fails
  // instead of the test hanging.
  while (!w.ape->CanSwinging() && lockedFor < 2) {
    w.rt.Tick();
    lockedFor += w.rt.Step();
    // Remembered over the frames, because the jump comes long before the lock ends. The bound of 6
    // lies a little below the jump's speed of 7.
    jumped = jumped || w.ape->Rigidbody()->Velocity().y > 6;
  }
  EXPECT_TRUE(jumped);
  // 0.75 s is 45 frames of 1/60 s, and the tolerance is two frames.
  EXPECT_NEAR(lockedFor, 0.75, 2.0 / 60);
}

TEST(ApePlayer, SlidesEndByTheirClockAndAJumpEndsOneAtOnce) {
  World w;
  w.ape->Slide(false);
  EXPECT_TRUE(w.ape->IsSliding());
  EXPECT_FLOAT_EQ(w.capsule->Height(), 1);
  // Counted from the first Slide, the checks fall at 2.9 s and 3.1 s. Had the call at 1 s
  // restarted the clock, the slide would last until 4 s and the later check would fail.
  w.rt.RunSeconds(1);
  w.ape->Slide(false);  // ignored: the slide still ends 3 s after it began
  w.rt.RunSeconds(1.9);
  EXPECT_TRUE(w.ape->IsSliding());
  w.rt.RunSeconds(0.2);
  EXPECT_FALSE(w.ape->IsSliding());
  EXPECT_FLOAT_EQ(w.capsule->Height(), 2);

  w.ape->Slide(false);
  w.ape->Jump();
  EXPECT_FALSE(w.ape->IsSliding());
  EXPECT_FLOAT_EQ(w.ape->Rigidbody()->Velocity().y, 7);
  // Sets just the flag, with no slide running. The speed is cleared next, so the 7 of the jump
  // before cannot hide whether this one was refused.
  w.ape->SetIsUndesruptedSlide(true);
  w.ape->Rigidbody()->SetVelocity({});
  w.ape->Jump();
  EXPECT_FLOAT_EQ(w.ape->Rigidbody()->Velocity().y, 0) << "no jump during an undisrupted slide";
}

TEST(ApePlayer, TheEndOfInvincibilityShrinksTheCapsuleForAStepSoTriggersCountTheApeAgain) {
  World w;
  w.capsule->SetRadius(0.4f);
  w.ape->SetInvincible(0.1f);
  EXPECT_TRUE(w.ape->Invincible());
  w.rt.RunSeconds(0.05);
  // The check below comes 0.13 s after the first beer, past its 0.1 s, but 0.08 s after the
  // second, so the ape is still invincible only if the time began again.
  w.ape->SetInvincible(0.1f);  // a second beer restarts the time
  w.rt.RunSeconds(0.08);
  EXPECT_TRUE(w.ape->Invincible());
  bool shrunk = false;
  // The capsule is small for a moment only, so it is looked at after every frame. Ten frames are
  // 0.17 s, against the 0.02 s of invincibility that are left.
  for (int frame = 0; frame < 10 && !shrunk; ++frame) {
    w.rt.Tick();
    shrunk = w.capsule->Radius() < 0.01f;
  }
  ASSERT_TRUE(shrunk);
  EXPECT_FALSE(w.ape->Invincible());
  // One hundredth of the radius of 0.4 set above.
  EXPECT_FLOAT_EQ(w.capsule->Radius(), 0.004f);
  // Three frames are 0.05 s, enough for two physics steps of 0.02 s, after which the radius must
  // be back.
  w.rt.RunFrames(3);
  EXPECT_FLOAT_EQ(w.capsule->Radius(), 0.4f);
  EXPECT_TRUE(w.capsule->Enabled());
}

TEST(ApeGameOverController, AQuitAfterTheApesOwnFindsNoApeAndDoesNothing) {
  World w;
  std::vector<std::string> lines;
  // World cleared the sinks, so this one is added afterwards. It puts the level in front of the
  // text, which lets the checks below tell warnings from errors by how a line starts.
  w.rt.log.AddSink([&](engine::LogLevel level, std::string_view text) {
    lines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
  });
  // Made after the ape: its quit handler runs after the ape's singleton let go.
  GameObject::Create("GameOver").AddComponent<ApeGameOverController>();
  w.rt.RunFrames(1);
  w.rt.Quit();
  EXPECT_FALSE(w.ape->IsDead());
  // The warning shows that the handler did ask for the ape and was given null; the loop after it
  // shows that no error followed.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "warning [Singleton] Instance 'Vinebrook.ApePlayerController' already destroyed on application "
                      "quit. Won't create again - returning null."),
            lines.end());
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("error")) << line;
}

TEST(ApePlayer, FallingOutOfTheWorldKillsOnce) {
  World w;
  int deaths = 0;
  w.ape->PlayerBehaviour()->OnDeath().Add([&] { ++deaths; });
  w.ape->transform.SetPosition({0, -10.5f, 0});
  // The ape stays below the world for several frames, so a death reported anew in every frame
  // would be counted more than once.
  w.rt.RunFrames(3);
  EXPECT_TRUE(w.ape->IsDead());
  EXPECT_EQ(deaths, 1);
}

TEST(ApeTower, TheApeIsHiddenInsideAndLetGoBeforeThePathsEnd) {
  World w;
  // Batched, so that the trigger wakes with its path already in place.
  w.rt.BeginBatch();
  GameObject& entry = GameObject::Create("Entry");
  auto& tower = w.Trigger<ApeTowerSlideTrigger>(entry);
  GameObject& path = GameObject::Create("Path");
  // From the ape at 0 by way of 10 to 20 makes 20 units, covered in 2 s at 10 units/s.
  for (float x : {10.0f, 20.0f}) {
    GameObject& point = GameObject::Create("Point");
    point.transform.SetParent(&path.transform);
    point.transform.SetPosition({x, 0, 0});
  }
  tower.movePathHolder = &path.transform;
  GameObject& look = GameObject::Create("Look");
  w.ape->renderComponents = {&look};
  w.rt.EndBatch();
  w.rt.RunFrames(1);
  tower.OnTriggerEnter(*w.capsule);
  EXPECT_TRUE(w.ape->IsUndesruptedSlide());
  // Times since the entry, in pairs around each change: the ape is hidden between 0.2 and 0.3 s,
  // shown again between 0.85 and 0.95 s, and its slide ends between 1.7 and 1.8 s.
  struct Mark {
    double at;
    bool shown, sliding;
  } marks[] = {{0.2, true, true}, {0.3, false, true}, {0.85, false, true}, {0.95, true, true}, {1.7, true, true},
               {1.8, true, false}};
  double t = 0;
  for (const Mark& m : marks) {
    // The small margin absorbs rounding in the summed steps. 0.2 s is exactly 12 frames, and
    // without it a sum slightly too low would run a 13th.
    while (t + 1e-9 < m.at) {
      w.rt.Tick();
      t += w.rt.Step();
    }
    EXPECT_EQ(look.ActiveSelf(), m.shown) << m.at;
    EXPECT_EQ(w.ape->IsUndesruptedSlide(), m.sliding) << m.at;
  }
  // Let go at 1.75 of the 2 s path: 87.5 % of its 20 units.
  EXPECT_NEAR(w.ape->transform.Position().x, 17.5f, 0.2f);
}

}  // namespace
