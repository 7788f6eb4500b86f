// The wall-jump runner's rules as tables: the kill rule, the time scale, the ticks, the biome switch, the
// opponent's text and the shield strength from the host.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/runtime.h"
#include "games/wall_runner/plov_chunk.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_difficulty_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "games/wall_runner/plov_setting_controller.h"
#include "games/wall_runner/tests/wall_runner_match.h"

namespace {

// The table spells out one rule: a hit kills when the player is neither shielded, invulnerable nor
// already dead, and either can die at the moment or was hit by an obstacle. A leap clears CanDie,
// so a leaping player survives a plain hit but not an obstacle, while the shield and the boost
// stop both.
TEST_F(WallRunnerMatch, KillRule) {
  struct Case {
    const char* name;
    bool shield, canDie, isDie, undie, obstacle;
    bool dies;
  } cases[] = {
      {"running, hit", false, true, false, false, false, true},
      {"running, obstacle", false, true, false, false, true, true},
      {"running, shield", true, true, false, false, false, false},
      {"running, shield, obstacle", true, true, false, false, true, false},
      {"leaping, hit", false, false, false, false, false, false},
      {"leaping, obstacle", false, false, false, false, true, true},
      {"leaping, shield, obstacle", true, false, false, false, true, false},
      {"boost, hit", false, true, false, true, false, false},
      {"boost, obstacle", false, false, false, true, true, false},
      {"dead, obstacle", false, false, true, false, true, false},
      {"dead, hit", false, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, because a kill leaves the player dead and the world stopped for
    // whatever follows.
    Launch();
    Plov_PlayerController& player = Player();
    player.Shield = c.shield;
    player.CanDie = c.canDie;
    player.IsDie = c.isDie;
    player.Undie = c.undie;
    int deaths = 0;
    Hub().OnPlayerDieEvent.Add([&] { ++deaths; });
    // Starts as the opposite of the expected answer, so KillPlayer has to write the result in both
    // directions; leaving the variable alone fails the case.
    bool killed = !c.dies;
    Hub().KillPlayer(killed, c.obstacle);
    EXPECT_EQ(killed, c.dies);
    EXPECT_EQ(deaths, c.dies ? 1 : 0);
    // A player who was dead before the hit stays dead, although this hit reports no kill.
    EXPECT_EQ(player.IsDie, c.dies || c.isDie);
    // Every hit shows its effect.
    EXPECT_TRUE(player.playerHit->ActiveSelf());
    // A second hit never kills twice.
    Hub().KillPlayer(killed, true);
    // Checked only where the first hit killed. In "leaping, hit" the first hit does nothing and
    // this obstacle is then the first to kill, which is right and still makes one death.
    EXPECT_FALSE(killed && c.dies);
    EXPECT_LE(deaths, 1);
  }
}

// The scale is 1 + score / 6000: 600 points add 0.1, and 9600 add 1.6 to give 2.6. The function
// itself goes on past that, as 9606 shows; the stop belongs to the running update, tested next.
TEST(WallRunnerTimeScale, FollowsTheScore) {
  struct Case {
    int score;
    float scale;
  } cases[] = {{0, 1}, {6, 1.001f}, {600, 1.1f}, {9600, 2.6f}, {9606, 2.601f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Plov_DifficultyController::TimeScaleFor(c.score), c.scale) << c.score;
}

TEST_F(WallRunnerMatch, TheFirstUpdateAboveTheTopIsTheLast) {
  Launch();
  Plov_DifficultyController& time = *Hub().timeController;
  engine::Time& clock = rt.time;
  struct Step {
    int score;
    float scale;
    bool stopped;
  } steps[] = {
      {600, 1.1f, false},
      {9600, 2.6f, false},    // at the top, not above it
      {9606, 2.601f, false},  // this update still found 2.6
      {9612, 2.602f, true},   // found 2.601: stops, with its own value
  };
  // Each score waits until its scale is in force before the next is set. The update decides by the
  // scale it finds, not by the one it is about to set, so a skipped step would move the stop to
  // another score.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.score);
    Scores().MovewmentScore.SetValue(s.score);
    ASSERT_TRUE(RunUntil([&] { return clock.TimeScale() == s.scale; }, 2));
    EXPECT_EQ(time.IsSpeedUp, s.stopped);
  }
  // 9900 points would give 2.65 by the formula; the scale staying at 2.602 shows that the updates
  // have ended.
  Scores().MovewmentScore.SetValue(9900);
  rt.RunSeconds(2);
  EXPECT_FLOAT_EQ(clock.TimeScale(), 2.602f);
}

TEST_F(WallRunnerMatch, TicksBeginOneTickAfterTheFirstPress) {
  Launch();
  Command("training");
  rt.RunFrames(2);
  rt.RunSeconds(1);
  EXPECT_EQ(Scores().MovewmentScore.Value(), 0);  // nothing before the press
  Tap();
  rt.Tick();
  ASSERT_TRUE(Hub().isStart);
  // Scaled game time, the clock the tick is compared with: at ten ticks a second the first point
  // is due 0.1 s after the press, give or take a frame and a half.
  const float pressed = rt.time.Now();
  EXPECT_EQ(Scores().MovewmentScore.Value(), 0);
  ASSERT_TRUE(RunUntil([&] { return Scores().MovewmentScore.Value() > 0; }, 1));
  EXPECT_NEAR(rt.time.Now() - pressed, 1 / Scores().tickPerSecond, rt.Step() * 1.5);
  EXPECT_EQ(Scores().MovewmentScore.Value(), Scores().scorePerTick);
  // The opponent's score moves on the same tick, even in training.
  EXPECT_EQ(Scores().EnemyScore.Value(), Scores().scorePerTick);
}

TEST_F(WallRunnerMatch, TheBiomeSwitchesEvery200PointsAndWraps) {
  Launch();
  Plov_ChunkManager& chunks = *Hub().ChunkManager();
  Plov_SettingController& settings = *Hub().SettingController();
  ASSERT_EQ(chunks.settingPool.size(), 3u);
  // Stands in for the player's arrival at a transition chunk by raising the chunk's own event. The
  // chunk must already be on the track, so an inactive one fails here.
  auto reachTransition = [&](int biome) {
    Plov_Chunk& end = *chunks.settingPool[static_cast<size_t>(biome)].transitionChunk;
    EXPECT_TRUE(end.gameObject.ActiveSelf());
    end.OnNextChunkSpawn.Invoke();  // the player reaches its spawn trigger
  };
  struct Step {
    int score;
    int reachTransitionOf;  // -1: none
    int setting;
    int placedTransitionOf;  // the transition chunk placed last, -1: none
  } steps[] = {
      {200, -1, 0, -1},  // the switch comes above 200, not at it
      {201, -1, 1, 0},   // the old biome's transition chunk comes next
      {450, -1, 1, 0},   // no second switch while the transition chunk is ahead
      {460, 0, 1, 0},    // reached: the next switch is 200 past the score last seen
      {660, -1, 1, 0},
      {661, -1, 2, 1},
      {700, 1, 2, 1},
      {901, -1, 0, 2},  // after the last biome, the first again
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.score);
    // The score is set before the transition chunk is reached, as the next switch counts from the
    // last score seen. Reached at 460, it comes above 660; counted from 450 it would already come
    // at 660, and that row would fail.
    Scores().MovewmentScore.SetValue(s.score);
    if (s.reachTransitionOf >= 0) reachTransition(s.reachTransitionOf);
    EXPECT_EQ(chunks.Setting(), s.setting);
    if (s.placedTransitionOf >= 0) {
      EXPECT_EQ(chunks.lastChunk.Get(), chunks.settingPool[static_cast<size_t>(s.placedTransitionOf)].transitionChunk.Get());
    }
  }
  EXPECT_FLOAT_EQ(settings.stepSecondSwitchState, 0.5f);
}

TEST_F(WallRunnerMatch, OneBiomeNeverSwitches) {
  Launch();
  Plov_ChunkManager& chunks = *Hub().ChunkManager();
  chunks.settingPool.resize(1);
  Plov_Chunk* last = chunks.lastChunk.Get();
  // 500 is well past the 200 that trigger a switch with several biomes; with one there is nothing
  // to switch to, so no transition chunk may be placed either.
  Scores().MovewmentScore.SetValue(500);
  EXPECT_EQ(chunks.Setting(), 0);
  EXPECT_EQ(chunks.lastChunk.Get(), last);
}

// The shown score is cut to the range from zero to the target: 25 against 10 shows 10, and -3
// shows 0. A negative target leaves no range and shows 0 too.
TEST(WallRunnerOpponentText, StaysWithinZeroAndTheTarget) {
  struct Case {
    int score, target, shown;
  } cases[] = {{0, 10, 0},  {5, 10, 5},  {10, 10, 10}, {25, 10, 10},
               {-3, 10, 0}, {7, -1, 0},  {0, -1, 0},   {7, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Plov_MainUI::ShownEnemyScore(c.score, c.target), c.shown) << c.score << " against " << c.target;
}

TEST_F(WallRunnerMatch, TheOpponentTextOfATargetThatIsNoNumberShowsZero) {
  struct Case {
    const char* target;
    int cap;
  } cases[] = {{"abc", 0}, {"3", 3}, {"1000", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Launch();
    Command(std::string("challenge|c1|") + c.target);
    rt.RunFrames(2);
    EXPECT_EQ(Hub().MainUI()->enemiesScoreText->text(), "0 m");
    Tap();
    // Five points are enough to tell the targets apart: "abc" caps at 0 and still shows 0, "3" has
    // been passed and shows 3, and 1000 lets the score through.
    ASSERT_TRUE(RunUntil([&] { return Scores().EnemyScore.Value() >= 5; }, 5));
    const int shown = std::min(Scores().EnemyScore.Value(), c.cap);
    EXPECT_EQ(Hub().MainUI()->enemiesScoreText->text(), std::to_string(shown) + " m");
  }
}

// The strength is cut to a whole number towards zero, so 7.9 gives 7 and -2.5 gives -2, not -3.
// 1e10 does not fit 32 bits and stops at the largest int. Of two entries of the same power the
// later one counts, and another power grants nothing and leaves the strength at 0.
TEST_F(WallRunnerMatch, ShieldStrengthFromTheHost) {
  struct Case {
    const char* powers;
    bool granted;
    float strength;
  } cases[] = {
      {R"({"powers":[{"type":"power_1","value":7.9}]})", true, 7},
      {R"({"powers":[{"type":"power_1","value":-2.5}]})", true, -2},
      {R"({"powers":[{"type":"power_1","value":1e10}]})", true, static_cast<float>(std::numeric_limits<int32_t>::max())},
      {R"({"powers":[{"type":"power_1","value":3},{"type":"power_1","value":6}]})", true, 6},
      {R"({"powers":[{"type":"power_2","value":4}]})", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.powers);
    Launch();
    Command(std::string("powers|") + c.powers);
    rt.RunFrames(1);
    Plov_PowerupController& power = *Hub().PowerupController();
    EXPECT_EQ(power.IsPowerupActive, c.granted);
    EXPECT_FLOAT_EQ(power.powerStrenght, c.strength);
  }
}

}  // namespace
