// The wall-jump runner's world in a loaded scene: the first press, taps, the chunk stream and its pools, gems and
// the boost, hits on leaping or protected players, the enemies, the intro and the camera fit.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "games/wall_runner/plov_attack_enemy.h"
#include "games/wall_runner/plov_attack_enemy_additional_projectile.h"
#include "games/wall_runner/plov_chunk.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_chunk_movement_system.h"
#include "games/wall_runner/plov_enemy_stay.h"
#include "games/wall_runner/plov_input_controller.h"
#include "games/wall_runner/plov_difficulty_controller.h"
#include "games/wall_runner/plov_movable_enemy.h"
#include "games/wall_runner/plov_parallax.h"
#include "games/wall_runner/plov_parallax_object.h"
#include "games/wall_runner/plov_points_move.h"
#include "games/wall_runner/plov_projectile_bounce.h"
#include "games/wall_runner/plov_setting_controller.h"
#include "games/wall_runner/plov_projectile.h"
#include "games/wall_runner/plov_red_gem_bonus_controller.h"
#include "games/wall_runner/plov_trigger.h"
#include "games/wall_runner/plov_tutorial_first.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/scene_chunks.h"
#include "games/wall_runner/scene_names.h"
#include "games/wall_runner/scene_values.h"
#include "games/wall_runner/tests/wall_runner_match.h"
#include "toolkit/scene_parts.h"

namespace {

namespace v = wall_scene;

// Finds inactive objects as well, since pooled chunks and the things on them are switched off
// until placed. The scene must hold at least one T: front() of an empty list is undefined.
template <class T>
T& First() {
  return *engine::FindObjectsOfType<T>(true).front();
}

// An enemy of this exact kind.
template <class T>
T& FirstExactly() {
  // typeid compares the object's real class, so an object of a class derived from T is passed
  // over, which First would accept. The exception makes the running test fail if none is found.
  for (T* t : engine::FindObjectsOfType<T>(true))
    if (typeid(*t) == typeid(T)) return *t;
  throw std::runtime_error("no such enemy");
}

class WallRunnerWorld : public WallRunnerMatch {
 public:
  // A training match, run started: the first press has leapt to the right wall.
  void StartRun() {
    // A mode must be in force before the press, since a mode that arrives later sets the state
    // back to TUTO. One tick then handles the tap, starting the run and the leap together; the
    // player is still in the air when this returns, so tests that need a running player call Land
    // next.
    Launch();
    Command("training");
    rt.RunFrames(2);
    Tap();
    rt.Tick();
    ASSERT_TRUE(Hub().isStart);
  }
  // Holds the track where it is, so that nothing on it comes by while a test works on one part.
  void HoldTrack() { Hub().chunkMovementSystem->isMove = false; }
  // Lets the leap in progress land.
  void Land() { rt.RunSeconds(v::kTimeToJump + 0.05); }
  // Leaves the player in mid-leap, with CanDie off, until Land is called.
  void Leap() {
    Tap();
    rt.Tick();
  }
  Plov_ChunkManager& Chunks() { return *Hub().ChunkManager(); }
  // Puts the chunk of this component on the track, as a placement does.
  void OnTrack(engine::Component& part) {
    // A test takes its enemy or rock from anywhere in the scene, often from a pooled chunk that is
    // switched off. The whole chunk is shown and then made ready for a new pass, so that its
    // triggers are armed as they would be on the track.
    Plov_Chunk* chunk = part.GetComponentInParent<Plov_Chunk>();
    chunk->gameObject.SetActive(true);
    chunk->Reuse();
    rt.Tick();
  }
  // Counts over the whole trace, launch included, so a test compares the counts before and after
  // its own step.
  int Warnings() const {
    int n = 0;
    for (const auto& t : trace) n += t.starts_with("log warning") ? 1 : 0;
    return n;
  }
};

TEST_F(WallRunnerWorld, TheFirstPressStartsTheRunSendsStartAndLeapsInOneFrame) {
  Launch();
  Command("challenge|c1|10");
  rt.RunFrames(2);
  EXPECT_EQ(Game().gameState, GameState::TUTO);
  auto& intro = First<Plov_TutorialFirst>();
  // A step above zero means that the intro is playing; zero, checked after the tap, means that it
  // has ended.
  EXPECT_GT(intro.Step(), 0);
  Tap();
  rt.Tick();
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Game().gameState, GameState::IN_GAME);
  EXPECT_TRUE(Hub().isStart);
  EXPECT_TRUE(Hub().chunkMovementSystem->isMove);
  EXPECT_FALSE(Player().CanDie);  // leaping
  EXPECT_EQ(intro.Step(), 0);
  EXPECT_FALSE(intro.gameObject.ActiveSelf());
  EXPECT_FALSE(engine::GameObject::Find(wall_names::kTapToPlay));
  Land();
  EXPECT_NEAR(Player().transform.Position().x, v::kWallX, 1e-4);
  EXPECT_TRUE(Player().CanDie);
  EXPECT_LT(Player().look->LocalScale().y, 0);  // mirrored on the right wall
  Leap();
  EXPECT_FALSE(Player().CanDie);
  // If this tap counted, the player would turn back towards the right wall. Landing at -2.1 shows
  // that it was ignored.
  Tap();  // a tap in mid-leap does nothing
  rt.Tick();
  Land();
  EXPECT_NEAR(Player().transform.Position().x, -v::kWallX, 1e-4);
  EXPECT_GT(Player().look->LocalScale().y, 0);
  // The later taps only leap; "start" belongs to the first press alone.
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(WallRunnerWorld, APressOnTheMiddleIsALeftPress) {
  Launch();
  Plov_InputController& input = *Hub().InputControllerSecond();
  std::vector<std::string> sides;
  // The handler checks that the data carries the same side as the event it came through; a
  // mismatch is noted as "?" and fails the comparison at the end.
  input.OnLeftPress.Add([&](SwipeData d) { sides.push_back(d.Direction == SwipeDirection::Left ? "left" : "?"); });
  input.OnRightPress.Add([&](SwipeData d) { sides.push_back(d.Direction == SwipeDirection::Right ? "right" : "?"); });
  // The screen is 1080 wide, so 540 is its exact middle and counts as left, while 541 is the first
  // whole position on the right.
  for (float x : {540.0f, 541.0f, 10.0f}) {
    engine::Input::Current().InjectTap({x, 300});
    rt.RunFrames(3);
  }
  EXPECT_EQ(sides, (std::vector<std::string>{"left", "right", "left"}));
}

TEST_F(WallRunnerWorld, TheSceneKeepsItsTrackRules) {
  Launch();
  for (const auto& biome : wall_chunks::BiomeLayouts())
    for (const auto& layout : biome) EXPECT_STREQ(wall_chunks::LayoutFault(layout, false), "") << layout.name;
  for (const auto& layout : wall_chunks::TransitionLayouts())
    EXPECT_STREQ(wall_chunks::LayoutFault(layout, false), "") << layout.name;
  for (const auto& layout : wall_chunks::StartLayouts())
    EXPECT_STREQ(wall_chunks::LayoutFault(layout, true), "") << layout.name;
  EXPECT_TRUE(Chunks().PoolsHoldMoreThan(v::kChunksOnTrack));
  for (const auto& t : trace) EXPECT_FALSE(t.starts_with("log error") || t.starts_with("log warning")) << t;

  // A layout the rules refuse, and a pool as small as the track.
  const wall_chunks::Layout oneSided{"OneSided", {{{wall_chunks::Hazard::Spike, -1}, {}, {}, {}}}};
  EXPECT_STRNE(wall_chunks::LayoutFault(oneSided, false), "");
  const wall_chunks::Layout lowDropper{"LowDropper", {{{wall_chunks::Hazard::Dropper, -1}, {wall_chunks::Hazard::Spike, 1}, {}, {}}}};
  EXPECT_STRNE(wall_chunks::LayoutFault(lowDropper, false), "");
  // Cuts one pool to three chunks, as many as the track can hold at once. The rule asks for more
  // than that, so equal already fails.
  Chunks().settingPool[1].chunkPool.resize(v::kChunksOnTrack);
  EXPECT_FALSE(Chunks().PoolsHoldMoreThan(v::kChunksOnTrack));
  EXPECT_TRUE(Logged("Plov_ChunkManager: the pool of biome 1 holds 3 chunks; the track can take 3 from it at once"));
}

TEST_F(WallRunnerWorld, AChunkTakenFromThePoolComesBackOnlyWhenPassed) {
  StartRun();
  Plov_ChunkManager& chunks = Chunks();
  auto& pool = chunks.settingPool[0].chunkPool;
  // The pool's size is read here rather than assumed, and the later checks count from it.
  const size_t free = pool.size();
  std::set<Plov_Chunk*> placed;
  for (int i = 0; i < 3; ++i) {
    Plov_Chunk* before = chunks.lastChunk.Get();
    // The start chunk serves only as a source of the event; the new chunk is placed on top of the
    // last one placed, whichever chunk asked.
    chunks.startChunk[0]->OnNextChunkSpawn.Invoke();  // a request, as a spawn trigger makes it
    Plov_Chunk* chunk = chunks.lastChunk.Get();
    ASSERT_NE(chunk, before);
    EXPECT_TRUE(chunk->gameObject.ActiveSelf());
    // Each chunk starts where the one before it ends, so the track has neither a gap nor an
    // overlap.
    EXPECT_NEAR(chunk->transform.Position().y, before->NextSpawnPoint()->Position().y, 1e-4);
    placed.insert(chunk);
  }
  EXPECT_EQ(placed.size(), 3u);
  EXPECT_EQ(pool.size(), free - 3);
  EXPECT_EQ(chunks.usedChunkPool[0].chunkPool.size(), 3u);
  // The set is ordered by address, so this may be any of the three. It does not matter which one
  // is passed: a used chunk goes back whatever the order it was placed in.
  Plov_Chunk* passed = *placed.begin();
  passed->OnDespawn.Invoke(passed);
  EXPECT_FALSE(passed->gameObject.ActiveSelf());
  EXPECT_EQ(pool.size(), free - 2);
  // The chunk returns to the end of the free pool and leaves the used one, so it is never in both
  // and cannot be drawn twice at once.
  EXPECT_EQ(pool.back().Get(), passed);
  EXPECT_EQ(chunks.usedChunkPool[0].chunkPool.size(), 2u);
}

// Decided: an empty pool places nothing, says so, and the next request draws again.
TEST_F(WallRunnerWorld, AnEmptyPoolPlacesNothingWarnsAndTheNextRequestDrawsAgain) {
  StartRun();
  Plov_ChunkManager& chunks = Chunks();
  auto& pool = chunks.settingPool[0].chunkPool;
  // Keeps the references, so that one of these chunks can be put back after the pool has been
  // emptied.
  std::vector<engine::Ref<Plov_Chunk>> aside(pool.begin(), pool.end());
  pool.clear();
  Plov_Chunk* last = chunks.lastChunk.Get();
  const int warnings = Warnings();
  chunks.startChunk[0]->OnNextChunkSpawn.Invoke();
  // The last chunk must stay as it was: the next placement takes its height from it, and a null
  // here would leave nothing to build on.
  EXPECT_EQ(chunks.lastChunk.Get(), last);
  EXPECT_EQ(Warnings(), warnings + 1);
  EXPECT_TRUE(Logged("Plov_ChunkManager: the chunk pool of the current biome is empty; no chunk placed"));
  // With a single chunk in the pool the next draw can give only this one, whatever the random
  // choice. It lands on the same last chunk as the failed request would have used, so the track
  // closes without a hole.
  pool.push_back(aside.front());
  chunks.startChunk[0]->OnNextChunkSpawn.Invoke();
  EXPECT_EQ(chunks.lastChunk.Get(), aside.front().Get());
  EXPECT_NEAR(aside.front()->transform.Position().y, last->NextSpawnPoint()->Position().y, 1e-4);
}

TEST_F(WallRunnerWorld, AfterTheDeathTheWorldStopsAndNoTriggerReportsAgain) {
  StartRun();
  rt.RunSeconds(1);
  bool killed = false;
  Hub().KillPlayer(killed, true);
  ASSERT_TRUE(killed);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  // Inactive chunks are included, since a pooled chunk with an armed trigger could still report if
  // it were shown later.
  for (Plov_Chunk* chunk : engine::FindObjectsOfType<Plov_Chunk>(true)) {
    EXPECT_FALSE(chunk->spawnTrigger->Enabled()) << chunk->gameObject.name;
    EXPECT_FALSE(chunk->despawnTrigger->Enabled()) << chunk->gameObject.name;
    // Not every chunk has this trigger.
    if (chunk->triggerToBack) {
      EXPECT_FALSE(chunk->triggerToBack->Enabled());
    }
  }
  rt.RunFrames(2);  // the last move the body was given
  const float y = engine::GameObject::Find(wall_names::kChunks)->transform.Position().y;
  const int score = Scores().Score();
  rt.RunSeconds(2);
  EXPECT_EQ(engine::GameObject::Find(wall_names::kChunks)->transform.Position().y, y);
  EXPECT_EQ(Scores().Score(), score);
}

TEST_F(WallRunnerWorld, ThreeGemsStartTheBoostAndItsEndEmptiesTheRow) {
  StartRun();
  // Without this a gem or a hazard of the track could reach the player during the seconds below
  // and change the counts being tested.
  HoldTrack();
  Land();
  Plov_RedGemBonusController& gems = *Hub().RedGemBonusController();
  ASSERT_EQ(gems.countNeedGem, 3);
  // An icon counts as lit when it has the row's normal colour.
  auto lit = [&] {
    int n = 0;
    for (auto& icon : gems.imageList) n += icon->color == gems.normalColor ? 1 : 0;
    return n;
  };
  gems.AddBonus();
  gems.AddBonus();
  EXPECT_EQ(lit(), 2);
  EXPECT_FALSE(Player().Undie);
  gems.AddBonus();
  EXPECT_EQ(lit(), 3);
  EXPECT_TRUE(Player().Undie);
  EXPECT_TRUE(Player().BigJump);
  EXPECT_TRUE(Player().playerBigJump->ActiveSelf());
  // The speed eases up over 0.3 s, so it is read 0.1 s after that. The boost itself runs from the
  // third gem on.
  rt.RunSeconds(v::kSpeedUpSeconds + 0.1);
  EXPECT_NEAR(Hub().chunkMovementSystem->moveSpeed, v::kBoostSpeed, 1e-3);
  const int boostPoints = Scores().CollectableScore.Value();
  EXPECT_GT(boostPoints, 0);
  // The boost is now 3.4 s old and so past its 3 s: the row is empty and the big jump is over, but
  // the protection outlasts them.
  rt.RunSeconds(v::kBoostSeconds);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(gems.countNow, 0);
  EXPECT_FALSE(Player().BigJump);
  EXPECT_TRUE(Player().Undie);  // the grace after the boost
  // The way back to the normal speed takes 0.5 s and began when the boost ended, so it is complete
  // by now.
  rt.RunSeconds(v::kSpeedDownSeconds + 0.1);
  EXPECT_NEAR(Hub().chunkMovementSystem->moveSpeed, v::kNormalSpeed, 1e-3);
  const int after = Scores().CollectableScore.Value();
  // Two more seconds cover the rest of the grace, and would also show points from a boost routine
  // that had not stopped.
  rt.RunSeconds(2);
  EXPECT_FALSE(Player().Undie);
  EXPECT_EQ(Scores().CollectableScore.Value(), after);  // no boost points after the boost
}

TEST_F(WallRunnerWorld, AGemDuringTheBoostRestartsItsPointsWithoutDoublingThem) {
  StartRun();
  HoldTrack();
  Land();
  Plov_RedGemBonusController& gems = *Hub().RedGemBonusController();
  for (int i = 0; i < 3; ++i) gems.AddBonus();
  rt.RunSeconds(1);
  // The first boost began at 0 s and this gem comes at 1 s, so ends are now due at 3 s and at 4 s.
  // The gem count stays at three, as the row has no more room.
  gems.AddBonus();  // the row is full: the boost starts again, and a second end is scheduled
  EXPECT_EQ(gems.countNow, 3);
  const int from = Scores().CollectableScore.Value();
  // 2 points at ten ticks a second make 20; a second routine running beside the first would make
  // about 40.
  rt.RunSeconds(1);
  // One boost routine: 2 points, ten times a second.
  EXPECT_NEAR(Scores().CollectableScore.Value() - from, 20, 2);
  // 3.1 s after the start, just past the end that the first boost scheduled. That end closes the
  // boost although a gem renewed it.
  rt.RunSeconds(1.1);  // the first end: the boost is over
  EXPECT_FALSE(Player().BigJump);
  const int ended = Scores().CollectableScore.Value();
  rt.RunSeconds(0.5);
  EXPECT_EQ(Scores().CollectableScore.Value(), ended);
  // Collected at about 3.6 s, between the two ends. It counts as the first gem of a new row, and
  // is lost at 4 s when the second end empties the row again.
  gems.AddBonus();
  EXPECT_EQ(gems.countNow, 1);
  rt.RunSeconds(0.6);  // the second end empties the row again
  EXPECT_EQ(gems.countNow, 0);
}

// Decided: a boost that starts cancels the pending end of invulnerability of an earlier boost.
TEST_F(WallRunnerWorld, ANewBoostIsNotCutShortByTheEndOfTheLastOne) {
  StartRun();
  HoldTrack();
  Land();
  Plov_RedGemBonusController& gems = *Hub().RedGemBonusController();
  for (int i = 0; i < 3; ++i) gems.AddBonus();
  rt.RunSeconds(v::kBoostSeconds + 0.1);  // the first boost is over; its grace runs
  ASSERT_TRUE(Player().Undie);
  // The second boost starts about 4.1 s after the first did, while the first one's grace is still
  // running and its end is already scheduled.
  rt.RunSeconds(1);
  for (int i = 0; i < 3; ++i) gems.AddBonus();  // a second boost
  // The clock is now at about 5.6 s. The end of the first grace has passed, but the second boost
  // began only 1.5 s ago and must still protect.
  rt.RunSeconds(1.5);                           // past the first boost's end of grace
  EXPECT_TRUE(Player().Undie);
  // Starts as true, so the false below has to come from KillPlayer.
  bool killed = true;
  Hub().KillPlayer(killed, true);
  EXPECT_FALSE(killed);
  // Long enough for the rest of the second boost and for its own grace: the protection is
  // prolonged, not made permanent.
  rt.RunSeconds(v::kBoostSeconds + 2.1);
  EXPECT_FALSE(Player().Undie);
}

TEST_F(WallRunnerWorld, HitsOnALeapingOrProtectedPlayer) {
  struct Case {
    const char* name;
    const char* state;  // "leap", "shield", "boost", "run"
    const char* hit;    // "rock", "thrower", "spike"
    bool dies;
  } cases[] = {
      {"rock in a leap", "leap", "rock", false},       {"rock with the shield", "shield", "rock", false},
      {"rock in the boost", "boost", "rock", false},    {"rock while running", "run", "rock", true},
      {"thrower in a leap", "leap", "thrower", false},  {"thrower while running", "run", "thrower", true},
      {"spike in a leap", "leap", "spike", true},       {"spike with the shield", "shield", "spike", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    // The starting leap must be over first. The "run" cases need a player who can die, and in the
    // "leap" cases the tap would be ignored in mid-air.
    Land();
    const std::string state = c.state, hit = c.hit;
    if (state == "leap") Leap();
    if (state == "shield") Hub().PlayerSetShield(true);
    if (state == "boost") Hub().PlayerSetRedGemUndieState(true);
    if (hit == "rock") {
      Plov_Projectile& rock = First<Plov_Projectile>();
      OnTrack(rock);
      // No thrower has thrown this rock, so its body is shown by hand before the hit.
      rock.bodyProjectile->gameObject.SetActive(true);
      rock.OnHitTrigger();
      // A rock that fails to kill disappears.
      EXPECT_EQ(rock.bodyProjectile->gameObject.ActiveSelf(), c.dies);  // one that killed stays
    } else if (hit == "thrower") {
      Plov_AttackEnemy& thrower = FirstExactly<Plov_AttackEnemy>();
      ASSERT_FALSE(thrower.isCanDieFromRun);
      OnTrack(thrower);
      thrower.OnHitTrigger();
      // The trigger goes off at once with the hit, so one thrower cannot hit twice while its body
      // is still showing.
      EXPECT_FALSE(thrower.triggerEnemy->Enabled());
      // The body goes only after the enemy's own dying time, so it is checked just past that.
      rt.RunSeconds(Plov_AttackEnemy::TIME_DIE + 0.05);
      EXPECT_EQ(thrower.bodyEnemy[0]->gameObject.ActiveSelf(), c.dies);  // knocked off unless it killed
    } else {
      Plov_EnemyStay& spike = First<Plov_EnemyStay>();
      spike.OnHitTrigger();
      // The spike goes when the shield absorbs it and stays when it kills, even in a leap.
      EXPECT_EQ(spike.bodyEnemy->gameObject.ActiveSelf(), c.dies);
    }
    EXPECT_EQ(Player().IsDie, c.dies);
  }
}

TEST_F(WallRunnerWorld, ARunningPlayerKnocksOverTheSoftMonkey) {
  StartRun();
  Land();
  Plov_AttackEnemy* soft = nullptr;
  // Picks an enemy by the flag that lets a running player knock it over, as the class alone does
  // not tell the soft monkey from a thrower.
  for (auto* e : engine::FindObjectsOfType<Plov_AttackEnemy>(true))
    if (e->isCanDieFromRun) soft = e;
  ASSERT_NE(soft, nullptr);
  OnTrack(*soft);
  soft->OnHitTrigger();
  EXPECT_FALSE(Player().IsDie);
  EXPECT_TRUE(Player().particleTrail->ActiveSelf());
  // The knocked-over body and the player's trail are both gone by 0.35 s; the trail must be
  // showing right after the hit and off again here.
  rt.RunSeconds(0.35);
  EXPECT_FALSE(soft->bodyEnemy[0]->gameObject.ActiveSelf());
  EXPECT_FALSE(Player().particleTrail->ActiveSelf());
}

TEST_F(WallRunnerWorld, ThePredictedVolleyHoldsBackForAnInvulnerablePlayerButItsExtraSetsFollow) {
  StartRun();
  Plov_AttackEnemyAdditionalProjectile& triple = First<Plov_AttackEnemyAdditionalProjectile>();
  OnTrack(triple);
  // Counts the rocks of one set that are showing, which is how the test sees whether the set has
  // been thrown.
  auto shown = [](const Plov_SpawnProjectile& set) {
    int n = 0;
    for (auto& p : set.projectile) n += p->bodyProjectile->gameObject.ActiveSelf() ? 1 : 0;
    return n;
  };
  // Set directly, without a boost, so that only the protection differs between the two halves of
  // the test.
  Player().Undie = true;
  triple.PredictAttack();
  rt.RunFrames(2);
  EXPECT_EQ(shown(triple.predictAttacks), 0);
  // The volley was held back, so its trigger stays in place instead of being used up as the one of
  // a thrown volley is below.
  EXPECT_TRUE(triple.triggerToPredictShoot->gameObject.ActiveSelf());
  rt.RunSeconds(triple.additionalAttacksDelay + 0.05);
  // The extra sets run on their own delay and do not look at the protection: the first one is in
  // the air although the main set never left.
  EXPECT_EQ(shown(triple.predictAttacksAdditional[0]), 1);

  Player().Undie = false;
  triple.Attacks();
  rt.RunFrames(2);
  EXPECT_EQ(shown(triple.attacks), 1);
  EXPECT_FALSE(triple.triggerToShoot->gameObject.ActiveSelf());
  EXPECT_EQ(shown(triple.attacksAdditional[0]), 0);
  // The extra sets follow one delay apart, the first after one and the second after two, so each
  // check falls just after one set and before the next.
  rt.RunSeconds(triple.additionalAttacksDelay + 0.02);
  EXPECT_EQ(shown(triple.attacksAdditional[0]), 1);
  EXPECT_EQ(shown(triple.attacksAdditional[1]), 0);
  rt.RunSeconds(triple.additionalAttacksDelay);
  EXPECT_EQ(shown(triple.attacksAdditional[1]), 1);
  // A rock flies down its wall and stays at its target.
  Plov_Projectile& rock = *triple.attacks.projectile[0];
  // At a time scale of 1 the flight takes 3.2 / 1.6 = 2 s, so 3.2 s leave the rock time to arrive
  // and to show that it stays 5 units down.
  rt.RunSeconds(v::kRockSeconds);
  EXPECT_NEAR(rock.bodyProjectile->LocalPosition().y, -v::kRockDrop, 1e-3);
}

TEST_F(WallRunnerWorld, TheSlidingMonkeyStartsOncePerPassWithItsWarning) {
  StartRun();
  Plov_MovableEnemy& dropper = First<Plov_MovableEnemy>();
  OnTrack(dropper);
  Plov_Chunk* chunk = dropper.GetComponentInParent<Plov_Chunk>();
  engine::GameObject* warning = Hub().MainUI()->warning.Get();
  dropper.triggerToStartMove->OnTriggered.Invoke();
  EXPECT_TRUE(warning->ActiveSelf());
  EXPECT_FALSE(dropper.triggerToStartMove->Enabled());
  rt.RunSeconds(0.2);
  const float y = dropper.bodyEnemy->LocalPosition().y;
  EXPECT_LT(y, 0);
  // The event is raised directly, as the disabled trigger would no longer raise it. A slide that
  // started over would put the body back at the top; it must instead be lower than before.
  dropper.triggerToStartMove->OnTriggered.Invoke();  // again in the same pass: nothing
  rt.Tick();
  EXPECT_LT(dropper.bodyEnemy->LocalPosition().y, y);
  // Passing the monkey hides the warning at once, while the slide itself goes on to its end.
  dropper.triggerToExitPlayer->OnTriggered.Invoke();
  EXPECT_FALSE(warning->ActiveSelf());
  rt.RunSeconds(2);
  EXPECT_NEAR(dropper.bodyEnemy->LocalPosition().y, -v::kDropperDrop, 1e-3);
  // The used trigger is armed again only when the chunk is prepared for another pass, so a chunk
  // drawn from the pool behaves like a new one.
  chunk->Reuse();  // the next pass arms it again
  EXPECT_TRUE(dropper.triggerToStartMove->Enabled());
}

TEST_F(WallRunnerWorld, MoversGoWhereTheirPointsSayInTheRealTimeTheirDurationsSay) {
  StartRun();
  HoldTrack();
  // The time scale is held where a test puts it.
  Plov_DifficultyController& time = *Hub().timeController;
  // This routine sets the time scale from the score and would overwrite the values the cases below
  // choose.
  time.StopCoroutine(time.timeScaleRoutine);
  engine::GameObject& root = engine::GameObject::Create("Movers");
  engine::Transform& obj = scene_parts::Child(root, "Moved").transform;
  engine::Transform& a = scene_parts::Child(root, "A", {1, 0, 0}).transform;
  // The two points differ by 2 in height only, so the height alone tells how far the object has
  // come.
  engine::Transform& b = scene_parts::Child(root, "B", {1, -2, 0}).transform;
  Plov_TwoPointMove mover;
  mover.moveObj = &obj;
  mover.points = {&a, &b};
  mover.param = {1.6f, 0};
  mover.StopMove();  // never started: nothing happens
  auto y = [&] { return obj.LocalPosition().y; };
  // Real seconds until the moved object gets within a hair of a height.
  auto secondsUntil = [&](float height) {
    const double from = rt.time.RealtimeSinceStartup();
    RunUntil([&] { return std::abs(y() - height) < 1e-3f; }, 5);
    return rt.time.RealtimeSinceStartup() - from;
  };
  // A frame to start, a frame for the tween's first step.
  const double slack = rt.Step() * 2.5;

  struct Case {
    float timeScale;
    bool repeat;
  } cases[] = {{1, false}, {2, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << (c.repeat ? ", back and forth" : ""));
    // At scale 2 the same leg must still take one real second, so the mover has to allow for the
    // scale when it starts; 1.6 is the design time that makes 1 s.
    rt.time.SetTimeScale(c.timeScale);
    mover.repeatMove = c.repeat;
    mover.StartMove();
    EXPECT_FALSE(obj.gameObject.ActiveSelf());  // hidden while it waits
    // A leg of 1.6 takes 1 s of real time, whatever the scale.
    EXPECT_NEAR(secondsUntil(-2), 1, slack);
    EXPECT_TRUE(obj.gameObject.ActiveSelf());
    if (c.repeat) {
      // The way back is not made up for the scale: 1.6 s; then out again.
      EXPECT_NEAR(secondsUntil(0), 1.6, slack);
      EXPECT_NEAR(secondsUntil(-2), 1, slack);
    } else {
      rt.RunSeconds(2);
      // Without the repeat the object must not go back, even after twice the time the leg took.
      EXPECT_FLOAT_EQ(y(), -2);  // it stays at the second point
    }
    // The same mover serves all cases, so a repeating move has to end before its settings change.
    mover.StopMove();
  }
  rt.time.SetTimeScale(1);

  // Through points, once; a single point shows the object there and goes nowhere.
  Plov_PointsMove path;
  path.moveObj = &obj;
  path.movePoints = {&a, &b, &a};
  // One entry for each point: the first takes no time, then 1.6 makes a leg of 1 s and 0.8 one of
  // 0.5 s.
  path.moveParams = {{0, 0}, {1.6f, 0}, {0.8f, 0}};
  path.StartMove();
  EXPECT_NEAR(secondsUntil(-2), 1, slack);
  EXPECT_NEAR(secondsUntil(0), 0.5, slack);
  rt.RunSeconds(1);
  EXPECT_FLOAT_EQ(y(), 0);
  // With one point there is no leg to travel; the object has to appear at that point and stay.
  path.movePoints = {&b};
  path.moveParams = {{0, 0}};
  path.StartMove();
  rt.RunSeconds(1);
  EXPECT_TRUE(obj.gameObject.ActiveSelf());
  EXPECT_FLOAT_EQ(y(), -2);
}

TEST_F(WallRunnerWorld, TheZigzagRockFliesItsPointsDownItsWall) {
  StartRun();
  HoldTrack();
  Plov_AttackEnemyAdditionalProjectile& triple = First<Plov_AttackEnemyAdditionalProjectile>();
  OnTrack(triple);
  Plov_Projectile_Bounce* zigzag = nullptr;
  // The cast gives null for a plain rock, so the search finds the zigzag kind only where there is
  // one; the check below stops the test before a null is used.
  for (auto& set : triple.predictAttacksAdditional)
    for (auto& p : set.projectile) zigzag = dynamic_cast<Plov_Projectile_Bounce*>(p.Get());
  ASSERT_NE(zigzag, nullptr);
  triple.predictAttacksAdditional[0].Init();
  // Turns the sideways offset into a distance from the wall: on the right wall inward is towards
  // negative x, so the sign is flipped and inward is positive on both sides.
  const float side = triple.transform.Position().x > 0 ? -1.0f : 1.0f;
  // Each leg lasts its share of the design time over 1.6, in real seconds: inward at the end of the first.
  const double leg = v::kRockSeconds / 4 / 1.6;
  float farthest = 0;
  double at = 0;
  const double from = rt.time.RealtimeSinceStartup();
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    const float x = zigzag->bodyProjectile->LocalPosition().x * side;
    // Only a larger distance replaces the stored one, so the time kept is that of the first
    // arrival at the farthest point, the end of the first leg.
    if (x > farthest) farthest = x, at = rt.time.RealtimeSinceStartup() - from;
  }
  // The rock swings in by twice the side step, 0.3 units.
  EXPECT_NEAR(farthest, v::kExtraRockSideStep * 2, 1e-3);
  EXPECT_NEAR(at, leg, rt.Step() * 2.5);
  // Four legs more than cover the rest of the path. The rock ends 5 units down and back on its
  // wall line.
  rt.RunSeconds(leg * 4);
  EXPECT_NEAR(zigzag->bodyProjectile->LocalPosition().y, -v::kRockDrop, 1e-3);
  EXPECT_NEAR(zigzag->bodyProjectile->LocalPosition().x, 0, 1e-3);
}

TEST_F(WallRunnerWorld, BackgroundsArePacedByTheBiomeSwitchAndStopAtTheDeath) {
  StartRun();
  HoldTrack();
  Plov_ChunkManager& chunks = Chunks();
  Plov_Parallax& first = *chunks.settingPool[0].parallaxEffect;
  Plov_Parallax& second = *chunks.settingPool[1].parallaxEffect;
  // Started at the first press, before any score: the standard pace.
  for (auto& layer : first.backgroundObjects) {
    EXPECT_FLOAT_EQ(layer->duration, first.standartTime);
    EXPECT_TRUE(layer->tweenPath.IsActive());
  }
  // One point above 200 switches to the second biome and places the first one's transition chunk.
  // The events raised on that chunk below then play the player's way through it: reached, moved
  // back, passed.
  Scores().MovewmentScore.SetValue(201);
  chunks.settingPool[0].transitionChunk->OnNextChunkSpawn.Invoke();
  for (auto& layer : second.backgroundObjects) EXPECT_FLOAT_EQ(layer->duration, second.minusTime + 0.5f + 0.2f);
  chunks.settingPool[0].transitionChunk->OnMoveBack.Invoke();
  // The old biome's background has its own moving part with its own duration, which starts only
  // when the transition chunk reports the move back.
  Plov_ParallaxObject& back = *first.background->GetComponent<Plov_ParallaxObject>();
  EXPECT_FLOAT_EQ(back.duration, back.multDura);
  EXPECT_TRUE(back.tweenPath.IsActive());
  Plov_Chunk& end = *chunks.settingPool[0].transitionChunk;
  // The backgrounds change over once the transition chunk has been passed: the new biome's shows,
  // the old one's is hidden, and the chunk itself is switched off.
  end.OnDespawn.Invoke(&end);
  EXPECT_TRUE(second.background->gameObject.ActiveSelf());
  EXPECT_FALSE(first.background->gameObject.ActiveSelf());
  EXPECT_FALSE(end.gameObject.ActiveSelf());
  bool killed = false;
  Hub().KillPlayer(killed, true);
  // Both biomes are checked, because a death can come while the layers of the old and the new one
  // are moving.
  for (Plov_Parallax* p : {&first, &second}) {
    for (auto& layer : p->backgroundObjects) EXPECT_FALSE(layer->tweenPath.IsActive());
    EXPECT_FALSE(p->background->GetComponent<Plov_ParallaxObject>()->tweenPath.IsActive());
  }
}

// Decided: the intro's tweens end with it, so no late arrival runs a step on the ended intro.
TEST_F(WallRunnerWorld, APressEndsTheIntroAtAnyStep) {
  for (int step : {1, 2, 3, 5, 7, 8, 9}) {
    SCOPED_TRACE(step);
    Launch();
    auto& intro = First<Plov_TutorialFirst>();
    ASSERT_TRUE(RunUntil([&] { return intro.Step() == step; }, 30));
    // Three frames into the step, so that the press meets tweens already under way and not just a
    // step about to start.
    rt.RunFrames(3);
    Tap();
    rt.Tick();
    EXPECT_EQ(intro.Step(), 0);
    EXPECT_FALSE(intro.gameObject.ActiveSelf());
    EXPECT_FALSE(intro.tutorialUI->ActiveSelf());
    // The parts that the intro moves. None may keep a tween, since one that arrived later would
    // call the intro's next step.
    for (engine::Transform* t : {intro.monkey.Get(), intro.player.Get(), intro.projectileMakaka.Get(), intro.obstacle.Get(),
                                 intro.gemParent.Get(), intro.finger.Get()})
      EXPECT_FALSE(engine::Tweens::IsTweening(*t)) << t->gameObject.name;
    // Only lines written after the press are searched for errors. The five seconds that follow
    // give a leftover tween time to arrive.
    const size_t lines = trace.size();
    rt.RunSeconds(5);
    EXPECT_EQ(intro.Step(), 0);
    for (size_t i = lines; i < trace.size(); ++i) EXPECT_FALSE(trace[i].starts_with("log error")) << trace[i];
  }
}

TEST_F(WallRunnerWorld, TheIntroLoopsWithoutDrift) {
  Launch();
  auto& intro = First<Plov_TutorialFirst>();
  // A snapshot of the parts that the intro moves or switches. The comparison is exact, floats
  // included, so even a tiny offset left by each round makes two starts differ. The number of
  // active tweens is part of it, to catch tweens that pile up from round to round.
  struct Pose {
    engine::Vector3 player, monkey, obstacle, rock, gems, lose, win, playerScale;
    bool winShown, monkeyShown;
    float speed;
    size_t tweens;
    bool operator==(const Pose&) const = default;
  };
  auto pose = [&] {
    return Pose{intro.player->LocalPosition(),   intro.monkey->LocalPosition(),       intro.obstacle->LocalPosition(),
                intro.projectileMakaka->LocalPosition(), intro.gemParent->LocalPosition(), intro.loseTransform->LocalScale(),
                intro.goodPoint->LocalScale(),    intro.player->LocalScale(),          intro.goodPoint->gameObject.ActiveSelf(),
                intro.monkey->gameObject.ActiveSelf(), intro.back1->material().GetFloat("_Speed"),
                static_cast<size_t>(engine::Tweens::ActiveCount())};
  };
  std::vector<Pose> starts;
  // Holding the previous step makes each entry into step 1 count once, however many frames the
  // step lasts. Starting from the current step keeps a round already in step 1 from being recorded
  // halfway.
  int last = intro.Step();
  for (int frame = 0; frame < 60 * 120 && starts.size() < 4; ++frame) {
    rt.Tick();
    if (intro.Step() == 1 && last != 1) starts.push_back(pose());
    last = intro.Step();
  }
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(starts[1], starts[0]);
  EXPECT_EQ(starts[2], starts[0]);
  EXPECT_EQ(starts[3], starts[0]);
  // Equal poses alone would also be met by a player who had fallen far below the view before every
  // round.
  EXPECT_GT(starts[0].player.y, -10);
}

// The view widens to 6 when the screen is taller in proportion than 1920 to 1080. 2400 is; 1800 is
// not; 2560 by 1440 has the same proportion as the reference and keeps 5, so the shape decides and
// not the pixel count.
TEST_F(WallRunnerWorld, TheCameraWidensOnScreensTallerThanTheReference) {
  struct Case {
    int width, height;
    float size;
  } cases[] = {{1080, 1920, v::kCameraSize}, {1080, 2400, 6}, {1080, 1800, v::kCameraSize}, {1440, 2560, v::kCameraSize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The size is set before the launch, so the scene loads with the new screen.
    rt.screen.width = c.width;
    rt.screen.height = c.height;
    Launch();
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, c.size);
    const float bgScale = engine::GameObject::Find("StartBackground")->transform.LocalScale().x;
    // The background grows with the view, 6 / 5 = 1.2, so that it still covers the widened
    // picture.
    EXPECT_FLOAT_EQ(bgScale, c.size == 6 ? 1.2f : 1);
  }
}

}  // namespace
