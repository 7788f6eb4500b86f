#include <cmath>

#include "games/arena_shooter/scene_values.h"
#include "games/arena_shooter/tests/arena_match.h"

namespace {

namespace v = arena_scene;

class ArenaSpawn : public ArenaMatch {
 protected:
  void SetUp() override { Launch(); }
  QEX_EnemySpawner& Spawner() { return *Hub().Spawner(); }
  engine::Vector3 HeroAt() { return Hero().transform.Position(); }
  static constexpr float kRadius = v::kSpawnOffset + v::kCameraSize;
};

TEST_F(ArenaSpawn, AroundTheHeroAtTheOffsetPastTheCameraSize) {
  EXPECT_FLOAT_EQ(Spawner().SpawnRadius(), kRadius);
  for (int i = 0; i < 50; ++i) {
    const engine::Vector3 p = Spawner().GetRandomPointOnCircle();
    EXPECT_NEAR(engine::Vector3::Distance(p, HeroAt()), kRadius, 1e-4);
  }
}

struct FrontCase {
  engine::Vector2 lastMove;
  engine::Vector2 ahead;  // the point without spread, from the hero, in radii
  engine::Vector2 side;   // the spread's axis, per unit of the draw, in radii
};

TEST_F(ArenaSpawn, AheadOfTheLastMoveWithASidewaysSpread) {
  const float f = v::kFrontSpread;
  // Before any move the front is straight up; the spread runs along (-d.y, d.x), so a longer d spreads further; a
  // zero direction puts the spawn on the hero.
  const FrontCase cases[] = {{{0, 1}, {0, 1}, {-1, 0}},
                             {{1, 0}, {1, 0}, {0, 1}},
                             {{0, 2}, {0, 1}, {-2, 0}},
                             {{0, 0}, {0, 0}, {0, 0}}};
  for (const FrontCase& c : cases) {
    Spawner().lastMoveDir = c.lastMove;
    for (int i = 0; i < 30; ++i) {
      const engine::Vector3 p = Spawner().GetStupidMechanicPoint(f);
      const engine::Vector2 rel = engine::Vector2(p.x - HeroAt().x, p.y - HeroAt().y) / kRadius - c.ahead;
      // What is left is the spread: along the side axis, by at most f.
      const float along = c.side.sqrMagnitude() > 0 ? engine::Vector2::Dot(rel, c.side) / c.side.sqrMagnitude() : 0;
      EXPECT_NEAR((rel - c.side * along).magnitude(), 0, 1e-4);
      EXPECT_LE(std::fabs(along), f + 1e-4);
    }
  }
}

TEST_F(ArenaSpawn, MostSpawnsGoAheadAndTheCapHoldsThemBack) {
  // A spawn goes ahead when a draw exceeds the chance.
  Spawner().chanceToSpawnInFront = 0.3f;
  const engine::Prefab crab = Spawner().waves.front().enemies.front();
  for (int i = 0; i < 200; ++i) Spawner().SpawnEnemy(crab);
  // Spawns past the cap are skipped.
  EXPECT_EQ(Enemies(), 150);
  int ahead = 0;
  for (const auto& e : Hub().SwarmController()->Enemies()) {
    const engine::Vector3 p = e->transform.Position();
    EXPECT_EQ(e->gameObject.name, "Crab");
    // Before any move, ahead is straight up at a full radius.
    if (std::fabs(p.y - HeroAt().y - kRadius) < 1e-3f) ++ahead;
  }
  EXPECT_NEAR(ahead / 150.0, 0.7, 0.1);
}

}  // namespace
