// The dino's track, lanes, score and difficulty, shown in the real scene.
#include <cmath>

#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "games/dino_runner/dino_bone.h"
#include "games/dino_runner/dino_border_mover.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_difficulty_controller.h"
#include "games/dino_runner/dino_level_generator.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_player_invincible.h"
#include "games/dino_runner/dino_random_claypoint.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_score_ui.h"
#include "games/dino_runner/dino_target_point_controller.h"
#include "games/dino_runner/dino_time_manager.h"
#include "games/dino_runner/scene_names.h"
#include "games/dino_runner/scene_values.h"
#include "games/dino_runner/tests/dino_match.h"

namespace {

namespace v = dino_scene;

DINO_TargetPointController& Points() { return *DINO_SceeneController::Instance()->TargetPointController(); }

TEST_F(DinoMatch, SwipesMoveTheWholeColumnWithinTheLanes) {
  Launch();
  Command("training");
  StartRun();
  struct Step {
    bool left;
    int lane;
  };
  // From the middle lane: right, right (clamped), left, left, left (clamped).
  const Step steps[] = {{false, 0}, {false, 0}, {true, 1}, {true, 2}, {true, 2}};
  for (const Step& s : steps) {
    s.left ? SwipeLeft() : SwipeRight();
    rt.RunSeconds(0.3);
    for (auto& point : Points().TargetPoints()) EXPECT_EQ(point->currentPathIndex, s.lane);
  }
  // An upward swipe lies in neither set.
  engine::Input::Current().InjectSwipeSeconds({540, 600}, {540, 1100}, 0.1f);
  rt.RunSeconds(0.3);
  EXPECT_EQ(Points().TargetPoints()[0]->currentPathIndex, 2);
  // The boss's point keeps its own lane, and the runner follows its point over.
  EXPECT_EQ(Points().BossMovePoint()->bossPathIndex, v::kBossLane);
  rt.RunSeconds(1);
  EXPECT_NEAR(Runner().transform.Position().x, -v::kLaneSpacing, 0.05f);
}

TEST_F(DinoMatch, ApointLeavesAChunkWhenItsLengthIsWalked) {
  Launch();
  Command("training");
  Touch();
  ASSERT_TRUE(RunUntil([] { return Hub().isGameStarted; }, 10));
  // Points start at 0.4, 0.5, ... of a 30-unit chunk walked at 10 units/s: point 1 (at 0.5) leaves it after 1.5 s,
  // and every later chunk takes 3 s.
  const DINO_Chunk* first = Points().TargetPoints()[1]->currentChunk.Get();
  const double started = rt.time.NowPrecise();
  std::vector<double> changes;
  const DINO_Chunk* current = first;
  ASSERT_TRUE(RunUntil([&] {
    const DINO_Chunk* now = Points().TargetPoints()[1]->currentChunk.Get();
    if (now != current) {
      changes.push_back(rt.time.NowPrecise() - started);
      current = now;
    }
    return changes.size() == 3;
  }, 20));
  const double frame = rt.Step();
  EXPECT_NEAR(changes[0], 1.5, 2 * frame);
  EXPECT_NEAR(changes[1] - changes[0], 3, 2 * frame);
  EXPECT_NEAR(changes[2] - changes[1], 3, 2 * frame);
}

// A point without speed stands where it is (its chunk would otherwise take no time, or forever, to walk).
TEST_F(DinoMatch, APointWithoutSpeedStandsStill) {
  Launch();
  DINO_TargetPointMoveController& still = *Points().TargetPoints()[0];
  still.targetPointSpeed = 0;
  const engine::Vector3 at = still.transform.Position();
  StartRun();
  rt.RunSeconds(5);
  EXPECT_TRUE(still.IsWalking());
  EXPECT_NEAR(still.transform.Position().z, at.z, 1e-4f);
  EXPECT_GT(Points().TargetPoints()[1]->transform.Position().z, at.z + 40);
}

TEST_F(DinoMatch, TransitionsArmOnePerFrameAndSettingsWrap) {
  Launch();
  DINO_LevelGenerator& generator = *Hub().LevelGenerator();
  DINO_ScoreSystem& score = *Hub().ScoreSystem();
  struct Case {
    int clay;
    bool armed;
    int next;
  };
  // 799 then 800: armed at 800, the next at 1600.
  for (const Case& c : {Case{799, false, 800}, Case{800, true, 1600}}) {
    score.clayScore = c.clay;
    generator.DoUpdate();
    EXPECT_EQ(generator.IsTransitionEnabled(), c.armed) << c.clay;
    EXPECT_EQ(generator.NextPointsToTransition(), c.next) << c.clay;
  }
  // 700 to 2500 in one jump: one arm per frame (800, 1600, 2400), one transition all the same.
  DINO_LevelGenerator& fresh = generator;
  fresh.Init(Hub().ChunkManager()->GetLastChunk());
  score.clayScore = 700;
  fresh.DoUpdate();
  score.clayScore = 2500;
  for (int next : {1600, 2400, 3200, 3200}) {
    fresh.DoUpdate();
    EXPECT_EQ(fresh.NextPointsToTransition(), next);
    EXPECT_TRUE(fresh.IsTransitionEnabled());
  }
  // Two settings, the last one current: a transition wraps to the first; its border rises, the other's sinks.
  DINO_BorderMover& borders = *Hub().BorderMover();
  fresh.SetCurrentSettingIndex(1);
  rt.RunSeconds(2);
  fresh.SetCurrentSettingIndex(2);
  EXPECT_EQ(fresh.CurrentSettingIndex(), 0);
  rt.RunSeconds(2);
  EXPECT_NEAR(borders.borders[0]->LocalPosition().y, borders.upPoint->LocalPosition().y, 1e-3f);
  EXPECT_NEAR(borders.borders[1]->LocalPosition().y, borders.downPoint->LocalPosition().y, 1e-3f);
}

TEST_F(DinoMatch, ScoreIsBonusPlusTruncatedRunPointsAndTheOpponentMirrorsIt) {
  Launch();
  Command("challenge|c1|150");
  ASSERT_TRUE(RunUntil([] { return SDKController::Instance()->targetScore == 150; }, 5));
  DINO_ScoreSystem& score = *Hub().ScoreSystem();
  DINO_TimeManager& clock = *Hub().TimeManager();
  DINO_ScoreUI& panel = *Hub().MenuUI()->ScoreUI();
  struct Case {
    float multiplier;
    int offset;
    float clock;
    int clay;
    int opponentOffset;
    int score;
    const char* shown;
    const char* opponentShown;
  };
  const Case cases[] = {
      {10, 5, 0.3f, 0, 0, -2, "-2", "0"},        // truncation toward zero of -2.0; the opponent never below 0
      {10, 0, 12.34f, 50, -3, 173, "173", "150"},  // 170 for the opponent, clamped to the target
      {10, 0, 6, 40, 2, 100, "100", "102"},
  };
  for (const Case& c : cases) {
    score.scoreMuliplier = c.multiplier;
    score.offcetScore = c.offset;
    score.clayScore = c.clay;
    score.randomEPointOffcet = c.opponentOffset;
    clock.timeSinceStart = c.clock;
    score.UpdatePlayerRunScore();
    EXPECT_EQ(score.CurretnScore(), c.score);
    EXPECT_EQ(score.EnemieScore(), c.score + c.opponentOffset);
    EXPECT_EQ(panel.playerScore->text(), c.shown);
    EXPECT_EQ(panel.enemieScore->text(), c.opponentShown);
  }
  // In training the target is 0: the opponent always shows 0.
  SDKController::Instance()->targetScore = 0;
  score.AddScore(25);
  EXPECT_EQ(panel.enemieScore->text(), "0");
  EXPECT_EQ(panel.playerScore->text(), "125");
}

TEST_F(DinoMatch, DifficultyStepsRaiseTimeScaleAndPhysicsStep) {
  Launch();
  DINO_DifficultyController& difficulty = *Hub().difficultyController;
  DINO_TimeManager& clock = *Hub().TimeManager();
  difficulty.dificultyStates = {{0, 1.0f}, {10, 1.2f}, {20, 1.5f}};
  difficulty.Init();
  struct Case {
    float clock;
    float scale;
    float step;
  };
  const Case cases[] = {{0, 1.0f, 0.02f}, {5, 1.0f, 0.02f}, {10, 1.2f, 0.024f}, {25, 1.5f, 0.03f}, {30, 1.5f, 0.03f}};
  for (const Case& c : cases) {
    clock.timeSinceStart = c.clock;
    difficulty.DoUpdate();
    EXPECT_FLOAT_EQ(rt.time.TimeScale(), c.scale) << c.clock;
    EXPECT_FLOAT_EQ(rt.time.FixedDeltaTime(), c.step) << c.clock;
  }
  // A first state at 5 s leaves the start speed alone until then.
  rt.time.SetTimeScale(1);
  difficulty.dificultyStates = {{5, 2.0f}};
  difficulty.Init();
  clock.timeSinceStart = 4.9f;
  difficulty.DoUpdate();
  EXPECT_EQ(rt.time.TimeScale(), 1);
  clock.timeSinceStart = 5;
  difficulty.DoUpdate();
  EXPECT_EQ(rt.time.TimeScale(), 2);
}

// Every chunk leaves a lane free of harm one swipe from wherever the row before let the runner be.
TEST(DinoScene, EveryHarmRowLeavesALaneASwipeAway) {
  auto free = [](std::string_view row) {
    std::vector<int> lanes;
    for (int i = 0; i < 3; ++i)
      if (row[static_cast<size_t>(i)] != 'X' && row[static_cast<size_t>(i)] != 'D') lanes.push_back(i);
    return lanes;
  };
  std::vector<const v::ChunkPattern*> all{&v::kTransitionPattern};
  for (const auto& p : v::kJunglePatterns) all.push_back(&p);
  for (const auto& p : v::kDesertPatterns) all.push_back(&p);
  for (const v::ChunkPattern* p : all) {
    std::vector<int> allowed{0, 1, 2};
    int bones[3] = {0, 0, 0};
    for (std::string_view row : p->rows) {
      for (int i = 0; i < 3; ++i) bones[i] += row[static_cast<size_t>(i)] == 'b' ? 1 : 0;
      const std::vector<int> open = free(row);
      ASSERT_FALSE(open.empty()) << row;
      if (open.size() == 3) {
        allowed = open;
        continue;
      }
      for (int from : allowed) {
        bool reachable = false;
        for (int to : open) reachable = reachable || std::abs(to - from) <= 1;
        EXPECT_TRUE(reachable) << p->rows[0] << "/" << row << " from lane " << from;
      }
      allowed = open;
    }
    // One bone per lane at most: a runner that keeps its lane takes at most one bone a chunk.
    for (int b : bones) EXPECT_LE(b, 1) << p->rows[0];
  }
  // A lane-keeper meets at most four bone chunks in a countdown; a boss needs five.
  EXPECT_GT(v::kBossHealth, 4);
  // The gap after a spawn outlasts any meal (a 21-unit approach and the bite).
  EXPECT_GT(v::kBossMinWait, 21 / v::kBossMoveToPlayerSpeed + v::kBossBiteSeconds);
  EXPECT_EQ(v::kInvincibleCandidate, 2);
}

// Only a chunk that was on the track moves the walkers' indices when it leaves.
TEST_F(DinoMatch, RemovingAChunkOffTheTrackMovesNoIndex) {
  Launch();
  DINO_ChunkManager& chunks = *Hub().ChunkManager();
  DINO_Chunk& waiting = *Hub().LevelGenerator()->GetChunks()[0].chunkPool.front();
  const size_t count = chunks.chunks.size();
  chunks.RemoveChunk(waiting);
  EXPECT_EQ(chunks.chunks.size(), count);
  for (auto& point : Points().TargetPoints()) EXPECT_EQ(point->chunkIndex, 0);
  chunks.RemoveChunk(*chunks.GetFitstChunk());
  EXPECT_EQ(chunks.chunks.size(), count - 1);
  for (auto& point : Points().TargetPoints()) EXPECT_EQ(point->chunkIndex, -1);
}

// A chunk placed while no boss is up shows no bone, not even one left over from an earlier appearance.
TEST_F(DinoMatch, NoBossNoBone) {
  Launch();
  auto* bone = engine::FindObjectOfType<DINO_Bone>(true);
  ASSERT_NE(bone, nullptr);
  bone->gameObject.SetActive(true);
  bone->isEnabled = true;
  bone->Reuse();
  EXPECT_FALSE(bone->gameObject.ActiveSelf());
  EXPECT_FALSE(bone->isEnabled);
}

TEST_F(DinoMatch, TheInvincibilityIsTheThirdCandidateOfEveryRandomClayPoint) {
  Launch();
  int points = 0;
  for (auto* spot : engine::FindObjectsOfType<DINO_RandomClaypoint>(true)) {
    ++points;
    ASSERT_GE(spot->randomObjects.size(), 3u);
    EXPECT_EQ(spot->randomObjects[2].targetObject->gameObject.tag, dino_names::kInvincibleTag);
    EXPECT_NE(spot->randomObjects[2].targetObject->GetComponent<DINO_PlayerInvincible>(), nullptr);
  }
  EXPECT_GT(points, 0);
}

}  // namespace
