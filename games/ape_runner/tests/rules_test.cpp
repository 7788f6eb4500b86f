// The ape runner's rules as tables: level layout and pools, weighted item slots, Poisson-disc points, the speed-up
// ceiling, the opponent counter and the power's bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/ape_collectable_random.h"
#include "games/ape_runner/ape_2d_parallax.h"
#include "games/ape_runner/ape_difficulty_controller.h"
#include "games/ape_runner/ape_game_controller.h"
#include "games/ape_runner/ape_player_invincible_visualizer.h"
#include "games/ape_runner/ape_player_vfx_controller.h"
#include "games/ape_runner/ape_enemy_score_ui.h"
#include "games/ape_runner/ape_level_chunk.h"
#include "games/ape_runner/ape_level_generator.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_spike_placer.h"
#include "games/ape_runner/poisson_disc_sampling.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "games/ape_runner/ape_magnet_controller.h"

using namespace Vinebrook;
using engine::GameObject;

namespace {

// The builder captures id and width by value, so it holds its own copies however late the prefab
// is instantiated. The template and the chunk component carry the same two values, and a test that
// changes one must change both.
ApeLevelGenerator::ChunkTemplate Chunk(std::string id, float width) {
  return {engine::MakePrefab("Chunk_" + id,
                             [id, width](GameObject& root) {
                               auto& chunk = root.AddComponent<ApeLevelChunk>();
                               chunk.id = id;
                               chunk.chunkWidth = width;
                             }),
          id, width};
}

// A generator wired to a first chunk and a holder, with no frame run yet. The layout happens in
// the first frame, so each test fills its template lists and switches before calling RunFrames(1).
struct GeneratorTest : ::testing::Test {
  engine::Runtime rt;
  std::vector<std::string> warnings;
  std::vector<std::string> events;
  GameObject* holder = nullptr;
  ApeLevelGenerator* generator = nullptr;

  GeneratorTest() {
    rt.log.ClearSinks();
    // Keeps everything above Info, errors included, so a test that counts one warning also rules
    // out any error.
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) warnings.emplace_back(text);
    });
    rt.host.SetSink([this](std::string_view text) { events.emplace_back(text); });
    GameObject::Create("GameController").AddComponent<ApeGameController>();
    holder = &GameObject::Create("Chunks");
    GameObject& first = GameObject::Create("First");
    // The level continues from the end of this chunk, so its width of 10 puts the first start
    // chunk at x = 10.
    first.AddComponent<ApeLevelChunk>().chunkWidth = 10;
    generator = &GameObject::Create("Generator").AddComponent<ApeLevelGenerator>();
    generator->firstChunk = first.GetComponent<ApeLevelChunk>();
    generator->chunksHolder = &holder->transform;
  }
  // Lists x positions in child order, not sorted. Pooled chunks that wait switched off are
  // skipped, and the first chunk never shows up because it is not under the holder.
  std::vector<float> ActiveOrigins() const {
    std::vector<float> xs;
    for (engine::Transform* c : holder->transform.Children())
      if (c->gameObject.ActiveSelf()) xs.push_back(c->Position().x);
    return xs;
  }
};

TEST_F(GeneratorTest, ChunksFollowEachOtherByTheirWidths) {
  // The origins are running sums: a starts at 10, b at 10 + 10 = 20, c at 20 + 12 = 32, and the
  // next free place is 32 + 8 = 40.
  generator->startChunks = {Chunk("a", 10), Chunk("b", 12), Chunk("c", 8)};
  rt.RunFrames(1);
  EXPECT_EQ(ActiveOrigins(), (std::vector<float>{10, 20, 32}));
  EXPECT_FLOAT_EQ(generator->previousChunkSpawnPosition.x, 40);

  // Drawn chunks go on from there, each advanced by its own width.
  generator->levelChunks = {Chunk("w12", 12)};
  // These templates were set after the first frame, so the pool has to be built by hand before
  // anything can be drawn from it.
  generator->GenerateChunksPool();
  generator->GenerateRandomChunk();
  generator->GenerateRandomChunk();
  EXPECT_EQ(ActiveOrigins(), (std::vector<float>{10, 20, 32, 40, 52}));
  EXPECT_FLOAT_EQ(generator->previousChunkSpawnPosition.x, 64);
}

TEST_F(GeneratorTest, AnIdDrawnTwiceInPlayGrowsItsPoolWhichNeverShrinks) {
  generator->debugMode = true;  // always the first id
  // One chunk waits per id. The chunk placed in the first frame uses it up, so the next draw of A
  // finds nothing waiting.
  generator->poolChunksCount = 1;
  generator->levelChunks = {Chunk("A", 10), Chunk("B", 10)};
  rt.RunFrames(1);
  // Debug mode pools the first template only and places one chunk of it.
  EXPECT_EQ(generator->PoolIds(), std::vector<std::string>{"A"});
  EXPECT_EQ(generator->Waiting("A"), 0);
  // With nothing waiting, a result that is not null has to be an extra instance. The draw only
  // hands the chunk out; ActivateChunk then puts it into the level.
  ApeLevelChunk* second = generator->GetRandomChunk();
  ASSERT_NE(second, nullptr);
  generator->ActivateChunk(second);
  EXPECT_EQ(ActiveOrigins().size(), 2u);
  for (engine::Transform* c : holder->transform.Children())
    generator->DeactivateChunk(*c->gameObject.GetComponent<ApeLevelChunk>());
  // Both chunks now wait although the pool was set to one: the extra instance joins the pool for
  // reuse instead of being dropped.
  EXPECT_EQ(generator->Waiting("A"), 2);
  EXPECT_TRUE(ActiveOrigins().empty());
}

TEST_F(GeneratorTest, AChunkOutsideThePoolIsSwitchedOffWithoutJoiningIt) {
  generator->levelChunks = {Chunk("A", 10)};
  generator->startChunks = {Chunk("start", 10)};
  rt.RunFrames(1);
  ApeLevelChunk* start = nullptr;
  // The pooled A hangs under the same holder but is switched off, so the one active child is the
  // start chunk.
  for (engine::Transform* c : holder->transform.Children())
    if (c->gameObject.ActiveSelf()) start = c->gameObject.GetComponent<ApeLevelChunk>();
  ASSERT_NE(start, nullptr);
  generator->DeactivateChunk(*start);
  EXPECT_FALSE(start->gameObject.ActiveSelf());
  // -1 means the id has no pool at all, unlike 0, which means that its pool exists but all its
  // chunks are in play.
  EXPECT_EQ(generator->Waiting("start"), -1);
  EXPECT_EQ(generator->Waiting("A"), 1);
}

TEST_F(GeneratorTest, ASecondTemplateWithTheSameIdIsLeftOutAndLogged) {
  // The two A templates differ in width, so the width of a drawn A tells which of them was pooled.
  generator->levelChunks = {Chunk("A", 10), Chunk("A", 30), Chunk("B", 10)};
  rt.RunFrames(1);
  EXPECT_EQ(generator->PoolIds(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(generator->Waiting("A"), 1);
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"}) << "the level is laid out all the same";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'A'"), std::string::npos);
  // The pooled A is the first one (width 10).
  for (int i = 0; i < 20; ++i) {
    // Each drawn chunk goes back at once, so the draws do not use up the pool. A draw may give B
    // or null, hence the checks.
    ApeLevelChunk* c = generator->GetRandomChunk();
    if (c && c->Id() == "A") {
      EXPECT_FLOAT_EQ(c->Width(), 10);
    }
    if (c) generator->DeactivateChunk(*c);
  }
}

TEST(ApeCollectableRandom, ADrawPicksByRunningWeights) {
  engine::Runtime rt;
  auto& slot = GameObject::Create("Slot").AddComponent<ApeCollectableRandom>();
  slot.probabilityList = {{nullptr, 100}, {nullptr, 100}, {nullptr, 200}};
  // Has to run after the list is filled and before Choose, which picks by the sums made here: 100,
  // 200 and 400.
  slot.CalculateWeights();
  EXPECT_DOUBLE_EQ(slot.accumulatedWeights, 400);
  struct Row {
    float r;
    int chosen;
  } rows[] = {{0, 0}, {0.25f, 0}, {0.2501f, 1}, {0.5f, 1}, {0.5001f, 2}, {1, 2}};
  // The draw is scaled by the total, and an upper bound belongs to its own entry: 0.25 * 400 = 100
  // still picks entry 0, while 0.2501 * 400 = 100.04 picks entry 1.
  for (const Row& row : rows) EXPECT_EQ(slot.Choose(row.r), row.chosen) << row.r;
  // No chances at all: the first entry.
  auto& none = GameObject::Create("Empty").AddComponent<ApeCollectableRandom>();
  none.probabilityList = {{nullptr, 0}, {nullptr, 0}};
  none.CalculateWeights();
  EXPECT_EQ(none.Choose(0.7f), 0);
}

TEST(PoissonDiscSampling, NoTwoPointsAreCloserThanTheRadiusAndAllLieInside) {
  engine::Runtime rt;
  for (auto [radius, size] : {std::pair{1.0f, engine::Vector2{10, 6}}, std::pair{0.5f, engine::Vector2{3, 3}},
                              std::pair{2.5f, engine::Vector2{30, 2.5f}}}) {
    const auto points = PoissonDiscSampling::GeneratePoints(radius, size, 30);
    // Without this an empty or tiny result would pass, since the loops below would have next to
    // nothing to compare.
    EXPECT_GT(points.size(), 3u);
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i].x, 0);
      // The far edges are exclusive: a point may lie at 0 but not at the full width or height.
      EXPECT_LT(points[i].x, size.x);
      EXPECT_GE(points[i].y, 0);
      EXPECT_LT(points[i].y, size.y);
      for (size_t j = i + 1; j < points.size(); ++j) {
        const float dx = points[i].x - points[j].x, dy = points[i].y - points[j].y;
        EXPECT_GE(std::sqrt(dx * dx + dy * dy), radius);
      }
    }
  }
}

TEST(PoissonDiscSampling, EmptyCasesGiveNoPoints) {
  engine::Runtime rt;
  std::vector<std::string> warnings;
  rt.log.ClearSinks();
  // Counts warnings only, unlike the generator fixture, which keeps every level but Info.
  rt.log.AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A radius that is zero, negative or NaN is bad input and logs once. A valid radius with too
  // little room or no tries is an ordinary empty result and stays silent.
  struct Row {
    float radius;
    engine::Vector2 size;
    int tries;
    bool logged;
  } rows[] = {
      {0, {10, 10}, 30, true},      // no cell size
      {-1, {10, 10}, 30, true},
      {nan, {10, 10}, 30, true},
      {1, {1, 1}, 30, false},       // half-diagonal 0.71 < 1: every candidate falls outside
      {1, {0, 10}, 30, false},      // no region
      {1, {10, 10}, 0, false},      // no tries
  };
  for (const Row& row : rows) {
    warnings.clear();
    EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(row.radius, row.size, row.tries).empty()) << row.radius;
    EXPECT_EQ(warnings.size(), row.logged ? 1u : 0u) << row.radius;
  }
}

TEST(PoissonDiscSampling, CellsStayInsideTheGrid) {
  PoissonDiscSampling::Grid grid;
  grid.columns = 3;
  grid.rows = 2;
  // One entry per cell, 3 * 2 = 6. An unclamped column or row would index outside this array.
  grid.cells.assign(6, 0);
  // A point on the far edge (after float rounding) still maps to the last cell.
  EXPECT_EQ(grid.Column(2.9999999f, 1), 2);
  // A coordinate of 3 would give column 3, one past the last, so it is held at 2. In the same way
  // a slightly negative row becomes 0 and row 5 becomes 1.
  EXPECT_EQ(grid.Column(3.0f, 1), 2);
  EXPECT_EQ(grid.Row(-0.0001f, 1), 0);
  EXPECT_EQ(grid.Row(5.0f, 1), 1);
}

TEST(ApeDifficultyController, TheTimeScaleGrowsWithDistanceUpToItsCeiling) {
  engine::Runtime rt;
  auto& difficulty = GameObject::Create("Difficulty").AddComponent<ApeDifficultyController>();
  difficulty.timeIncrementor = 0.002f;
  difficulty.maxTimeScale = 2;
  struct Row {
    int distance;
    float scale;
  } rows[] = {{0, 1}, {100, 1.2f}, {250, 1.5f}, {500, 2}, {501, 2}, {100000, 2}, {2147483647, 2}};
  // The scale is 1 + distance * 0.002, held at 2: distance 250 gives 1.5, and 500 is the first to
  // reach the ceiling. The largest int must stay there too.
  for (const Row& row : rows) EXPECT_NEAR(difficulty.TimeScaleFor(row.distance), row.scale, 1e-5f) << row.distance;
}

TEST(ApeEnemyScoreUI, TheOpponentShowsTheScoreWithinTheTarget) {
  struct Row {
    int score, added, target, shown;
  } rows[] = {{150, 0, 120, 120}, {150, 0, 200, 150}, {150, 1, 200, 151}, {150, 49, 200, 199},
              {150, 50, 200, 200}, {150, 400, 200, 200}, {150, 0, 0, 0},  {-5, 0, 200, 0},
              {2147483647, 5, 2147483647, 2147483647}};
  // The sum of score and added points is held between 0 and the target: 150 + 49 shows 199, 150 +
  // 400 shows 200, -5 shows 0. In the last row the plain int sum would overflow, yet the target
  // must come out.
  for (const Row& row : rows)
    EXPECT_EQ(ApeEnemyScoreUI::Shown(row.score, row.added, row.target), row.shown) << row.score << "+" << row.added;
}

// Fractions are cut toward zero, so -2.9 gives -2 and not -3. Converting a float outside the int
// range is undefined in C++, so such values, infinity and NaN need a defined result before the
// cast.
TEST(ApeScoreController, ThePowersBonusIsItsValueTruncatedAndSaturated) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    float value;
    int bonus;
  } rows[] = {{2.9f, 2}, {0, 0}, {0.99f, 0}, {-2.9f, -2}, {1e10f, 2147483647}, {-1e10f, -2147483647 - 1},
              {inf, 2147483647}, {nan, 0}};
  engine::Runtime rt;
  auto& score = GameObject::Create("Score").AddComponent<ApeScoreController>();
  for (const Row& row : rows) {
    // The same controller serves all rows: each call replaces the bonus instead of adding to it,
    // as the 0 right after the 2 shows.
    score.SetUpAditionalScore(row.value);
    EXPECT_EQ(score.AditionalScore(), row.bonus) << row.value;
  }
}

TEST(ApeSpikePlacer, SpikesAreCentredOnThePlacer) {
  engine::Runtime rt;
  auto& placer = GameObject::Create("Spikes").AddComponent<ApeSpikePlacer>();
  placer.spikesCount = 4;
  placer.spikeOffset = 1;
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) xs.push_back(placer.CoordToPosition(i).x);
  // Four spikes one unit apart span 3 units, so the first sits at -1.5. Halves are exact in binary
  // floats, which allows the plain comparison.
  EXPECT_EQ(xs, (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
}

TEST(ApePlayerVFXController, LandingParticlesGrowWithTheFallSpeed) {
  engine::Runtime rt;
  GameObject& obj = GameObject::Create("Ape");
  auto& vfx = obj.AddComponent<ApePlayerVFXController>();
  GameObject& land = GameObject::Create("Land");
  auto& particles = land.AddComponent<engine::ParticleSystem>();
  vfx.landParticles = &particles;
  struct Row {
    float fallSpeed, maxFall, size;
  } rows[] = {{-20, -40, 0.5f}, {-40, -40, 1}, {-80, -40, 1}, {0, -40, 0}, {5, -40, 0}, {-20, 0, 0}};
  for (const Row& row : rows) {
    vfx.maxParticleFallSpeed = row.maxFall;
    vfx.PlayLandEffect(row.fallSpeed);
    // The size is fall speed over maximum, held between 0 and 1: -20 / -40 = 0.5, -80 / -40 = 2
    // becomes 1, and upward speed gives 0. A maximum of 0 gives size 0 instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(land.transform.LocalScale().x, row.size) << row.fallSpeed;
    EXPECT_TRUE(particles.IsPlaying());
  }
}

TEST(ApePlayerInvincibleVisualizer, TheGlowPulsesAndEndsWithItsTime) {
  engine::Runtime rt;
  GameObject& obj = GameObject::Create("Ape");
  auto& glow = obj.AddComponent<ApePlayerInvincibleVisualizer>();
  GameObject& mesh = GameObject::Create("Glow");
  auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
  glow.renderers.emplace_back(&renderer);
  rt.RunFrames(1);
  EXPECT_FALSE(renderer.Enabled());
  // Flash(0): on and off in its first step.
  glow.Flash(0);
  // No frame runs between the call and these checks, so a flash of no length must clean up within
  // the call itself.
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_FALSE(renderer.material().IsKeywordEnabled("_EMISSION"));
  glow.Flash(2);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_TRUE(renderer.material().IsKeywordEnabled("_EMISSION"));
  rt.RunSeconds(0.5);
  glow.Flash(2);  // a restart keeps the glow on for the new time
  // This reaches 2.4 s after the first flash began: past its own end at 2 s, but before the
  // restarted end at 2.5 s. The next 0.2 s passes that as well.
  rt.RunSeconds(1.9);
  EXPECT_TRUE(renderer.Enabled());
  rt.RunSeconds(0.2);
  EXPECT_FALSE(renderer.Enabled());
}

TEST(Ape2DParallax, ALayerReanchorsOnceTheCameraOutrunsIt) {
  engine::Runtime rt;
  auto& layer = GameObject::Create("Layer").AddComponent<Ape2DParallax>();
  layer.parallaxEffect = 0.5f;
  layer.length = 20;
  layer.startPos = 0;
  layer.Follow(41);
  // The position still uses the old anchor, 0 + 41 * 0.5 = 20.5. Since 20.5 is also past 0 + 20,
  // the same call then moves the anchor to 20.
  EXPECT_FLOAT_EQ(layer.transform.Position().x, 20.5f);
  EXPECT_FLOAT_EQ(layer.startPos, 20);
  layer.Follow(60);  // 30 is not past 20 + 20
  EXPECT_FLOAT_EQ(layer.startPos, 20);
  layer.Follow(81);
  EXPECT_FLOAT_EQ(layer.startPos, 40);
  layer.Follow(-1);  // and back, one width at a time
  // The anchor moves by at most one length per call: -0.5 lies more than two lengths below 40, yet
  // it only drops to 20.
  EXPECT_FLOAT_EQ(layer.startPos, 20);
}

TEST(ApeMagnetController, APullSpeedsUpFromStartToEndSpeed) {
  engine::Runtime rt;
  auto& magnet = GameObject::Create("Magnet").AddComponent<ApeMagnetController>();
  magnet.startSpeed = 5;
  magnet.endSpeed = 15;
  magnet.speedIncreaseDuraion = 1;
  EXPECT_FLOAT_EQ(magnet.PullSpeed(0), 5);
  EXPECT_FLOAT_EQ(magnet.PullSpeed(0.5f), 10);
  EXPECT_FLOAT_EQ(magnet.PullSpeed(1), 15);
  // Past the duration the speed holds at endSpeed; an unclamped blend would give 5 + 3 * 10 = 35.
  EXPECT_FLOAT_EQ(magnet.PullSpeed(3), 15);
  magnet.speedIncreaseDuraion = 0;
  // With no duration there is nothing to divide by, and the pull stays at startSpeed, not
  // endSpeed.
  EXPECT_FLOAT_EQ(magnet.PullSpeed(3), 5);
}

}  // namespace
