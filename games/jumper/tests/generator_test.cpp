// The step generator's rules on the real scene's templates: what each kind of step places, enemies and pickups,
// gaps, moving platforms, markers, the remover and the list of generated objects.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_checking_platform_remover.h"
#include "games/jumper/jump_checking_to_add_platform.h"
#include "games/jumper/jump_moving_horizontal.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

namespace names = jumper_names;

bool IsEnemy(const std::string& name) {
  return name == names::kEnemyShip || name == names::kEnemySpike || name == names::kEnemyHole;
}

// The names of the objects generated since `from` in lObjects.
std::vector<std::string> NamesFrom(const JumpSpawnController& s, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < s.lObjects.size(); ++i) out.emplace_back(s.lObjects[i] ? std::string_view(s.lObjects[i]->name) : "");
  return out;
}

int Enemies(const std::vector<std::string>& step) {
  int n = 0;
  for (const std::string& name : step) n += IsEnemy(name) ? 1 : 0;
  return n;
}

TEST_F(JumperMatch, TheStartBuildsTwoStepsAndTheFirstEnemyIsAShip) {
  Launch();
  const JumpSpawnController& s = Spawner();
  ASSERT_EQ(s.lObjects.size(), 30u);
  const std::vector<std::string> first = NamesFrom(s, 0);
  const std::vector<std::string> step0(first.begin(), first.begin() + 15);
  EXPECT_EQ(Enemies(step0), 1);
  EXPECT_NE(std::find(step0.begin(), step0.end(), names::kEnemyShip), step0.end());
  EXPECT_TRUE(s.firstEnemy);
  // Slot 0 breaks, and so does every fifth slot that is neither the enemy nor the one after it.
  EXPECT_EQ(step0[0], names::kBrokenForm);
  // The parallel step: four single platforms, five pairs, one to fill: no enemy.
  EXPECT_EQ(Enemies(std::vector<std::string>(first.begin() + 15, first.end())), 0);
  EXPECT_EQ(s.currentSpawn, 2);
  EXPECT_FLOAT_EQ(s.currentDist, 3);
  EXPECT_FLOAT_EQ(s.ratioMoving, 0.05f + 2 * 0.025f);
  // Heights: 15 slots 1 apart, then 4 + 5 + 1 rises 2 apart.
  EXPECT_FLOAT_EQ(s.heightY, 15 + 10 * 2);
}

TEST_F(JumperMatch, EnemyStepsAlternateByStepNumber) {
  Launch();
  JumpSpawnController& s = Spawner();
  struct Case {
    int32_t step;
    std::function<void()> generate;
    int enemies;
  };
  const std::vector<Case> cases = {
      {4, [&] { s.GenerateSpawnAlternateBrokenPlatform(3); }, 1},
      {5, [&] { s.GenerateSpawnAlternateBrokenPlatform(3); }, 0},
      {7, [&] { s.GenerateSpawnRandomPlatform(); }, 0},
  };
  for (const Case& c : cases) {
    s.currentSpawn = c.step;
    const size_t from = s.lObjects.size();
    c.generate();
    const std::vector<std::string> step = NamesFrom(s, from);
    EXPECT_EQ(step.size(), 15u) << c.step;
    EXPECT_EQ(Enemies(step), c.enemies) << c.step;
  }
  // An even random step carries one enemy unless its slot draw lands on the step's size.
  int withEnemy = 0;
  for (int k = 0; k < 20; ++k) {
    s.currentSpawn = 10;
    const size_t from = s.lObjects.size();
    s.GenerateSpawnRandomPlatform();
    withEnemy += Enemies(NamesFrom(s, from));
  }
  EXPECT_GE(withEnemy, 19);
  // A step of fewer than five slots never holds an enemy.
  s.maxObjectPerStep = 4;
  for (int k = 0; k < 5; ++k) {
    s.currentSpawn = 2;
    size_t from = s.lObjects.size();
    s.GenerateSpawnAlternateBrokenPlatform(2);
    EXPECT_EQ(Enemies(NamesFrom(s, from)), 0);
    s.currentSpawn = 2;
    from = s.lObjects.size();
    s.GenerateSpawnRandomPlatform();
    EXPECT_EQ(Enemies(NamesFrom(s, from)), 0);
  }
}

TEST_F(JumperMatch, RandomStepsNeverBreakTwiceInARowNorRightAfterASpikeOrAHole) {
  Launch();
  JumpSpawnController& s = Spawner();
  for (int k = 0; k < 60; ++k) {
    s.currentSpawn = 2 * k;
    const size_t from = s.lObjects.size();
    s.GenerateSpawnRandomPlatform();
    const std::vector<std::string> step = NamesFrom(s, from);
    for (size_t i = 1; i < step.size(); ++i) {
      if (step[i] != names::kBrokenForm) continue;
      EXPECT_NE(step[i - 1], names::kBrokenForm) << k << " slot " << i;
      EXPECT_NE(step[i - 1], names::kEnemySpike) << k << " slot " << i;
      EXPECT_NE(step[i - 1], names::kEnemyHole) << k << " slot " << i;
    }
  }
}

TEST_F(JumperMatch, AlternatingStepsBreakOnTheModuloAndFollowAnEnemyWithAStillPlatform) {
  Launch();
  JumpSpawnController& s = Spawner();
  s.ratioMoving = 1;
  for (int k = 0; k < 10; ++k) {
    s.currentSpawn = 2;
    const size_t from = s.lObjects.size();
    s.GenerateSpawnAlternateBrokenPlatform(3);
    const std::vector<std::string> step = NamesFrom(s, from);
    size_t enemy = 99;
    for (size_t i = 0; i < step.size(); ++i)
      if (IsEnemy(step[i])) enemy = i;
    ASSERT_GE(enemy, 5u);
    ASSERT_LT(enemy, 11u);
    for (size_t i = 0; i < step.size(); ++i) {
      if (i == enemy) continue;
      const bool afterEnemy = i == enemy + 1;
      EXPECT_EQ(step[i], i % 3 == 0 && !afterEnemy ? names::kBrokenForm : names::kPlatform) << k << " slot " << i;
    }
    // With every roll a mover, only the platform after the enemy stands still; the one before the enemy, when it
    // is a plain platform, moves at once.
    engine::GameObject& after = *s.lObjects[from + enemy + 1];
    EXPECT_FALSE(after.GetComponent<JumpMovingHorizontal>()->isMovingHorizontal);
    engine::GameObject& before = *s.lObjects[from + enemy - 1];
    if (before.name == names::kPlatform) {
      EXPECT_TRUE(before.GetComponent<JumpMovingHorizontal>()->isMovingHorizontal);
    }
  }
  // Rolled platforms slide at the curve's speed for the step, after a wait of up to 2 s.
  const size_t from = s.lObjects.size();
  s.currentSpawn = 3;
  s.GenerateSpawnAlternateBrokenPlatform(4);
  const size_t to = s.lObjects.size();
  RunUntil([] { return false; }, 2.1);
  for (size_t i = from; i < to; ++i) {
    auto* moving = s.lObjects[i] ? s.lObjects[i]->GetComponent<JumpMovingHorizontal>() : nullptr;
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(moving->isMovingHorizontal);
    EXPECT_FLOAT_EQ(moving->speed, s.speedPlatformCurve.Evaluate(3));
  }
}

struct Pattern {
  const char* name;
  std::function<void(JumpSpawnController&)> generate;
  size_t objects;
  // The rise of the top over the step, at a gap of 4.
  float rise;
  std::vector<std::string> firstNames;
};

void PrintTo(const Pattern& p, std::ostream* os) { *os << p.name; }

class FixedPattern : public JumperMatch, public ::testing::WithParamInterface<Pattern> {};

TEST_P(FixedPattern, PlacesItsObjectsAndFillsToTheStepsSize) {
  const Pattern& p = GetParam();
  Launch();
  JumpSpawnController& s = Spawner();
  s.currentDist = 4;
  const size_t from = s.lObjects.size();
  const float height = s.heightY;
  const int32_t step = s.currentSpawn;
  p.generate(s);
  const std::vector<std::string> made = NamesFrom(s, from);
  EXPECT_EQ(made.size(), p.objects);
  EXPECT_FLOAT_EQ(s.heightY - height, p.rise);
  for (const std::string& name : p.firstNames) EXPECT_NE(std::find(made.begin(), made.end(), name), made.end()) << name;
  EXPECT_EQ(Enemies(made), 0);
  EXPECT_EQ(s.currentSpawn, step + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FixedPattern,
    ::testing::Values(
        // 4 platforms, the bonus 6 up, 16 more, the platform 6 up; 9 platforms fill to 15.
        Pattern{"MustJumpBonus", [](JumpSpawnController& s) { s.GenerateMustJumpBonus(); }, 15, 4 * 4 + 6 + 16 + 6 + 9 * 4,
                {names::kBonusPlatform}},
        // 4 platforms; the bonus, four breaking and a platform 6 apart; 5 to fill.
        Pattern{"MustJump", [](JumpSpawnController& s) { s.GenerateMustJump(); }, 15, 4 * 4 + 6 * 6 + 5 * 4,
                {names::kBonusPlatform, names::kBrokenForm}},
        Pattern{"WithParallal", [](JumpSpawnController& s) { s.GenerateWithParallal(); }, 15, (4 + 5 + 1) * 4, {}},
        // 3 platforms and 16 bonus platforms, 19 objects with no slot left to fill.
        Pattern{"MultipleBonusPath", [](JumpSpawnController& s) { s.GenerateMultipleBonusPath(); }, 19,
                3 * 4 + 6 + 15 * (6 + 6) + 6, {names::kBonusPlatform}},
        Pattern{"SpaceShip", [](JumpSpawnController& s) { s.GenerateSpaceShip(); }, 8, 4 * 4 + 5 + 130 + 3 * 4,
                {names::kBonusSpaceShip}}),
    [](const ::testing::TestParamInfo<Pattern>& info) { return std::string(info.param.name); });

TEST_F(JumperMatch, PickupsComeByTheBestHeight) {
  Launch();
  JumpSpawnController& s = Spawner();
  struct Case {
    float best;
    std::set<std::string> kinds;
  };
  for (const Case& c : {Case{50, {}}, Case{150, {names::kBonusPlatform}},
                        Case{350, {names::kBonusPlatform, names::kBonusFeet}},
                        Case{600, {names::kBonusPlatform, names::kBonusFeet, names::kBonusSpaceShip}}}) {
    Player().maxYPos = c.best;
    std::set<std::string> kinds;
    for (int k = 0; k < 200; ++k) {
      const size_t from = s.lObjects.size();
      const float height = s.heightY;
      s.AddBonusToSpawn();
      const std::vector<std::string> made = NamesFrom(s, from);
      ASSERT_LE(made.size(), 1u);
      // A pickup takes two gaps; nothing placed, none.
      EXPECT_FLOAT_EQ(s.heightY - height, made.empty() ? 0 : 2 * s.currentDist);
      kinds.insert(made.begin(), made.end());
    }
    EXPECT_EQ(kinds, c.kinds) << c.best;
  }
}

TEST_F(JumperMatch, AMarkerBuildsTheNextStepOnceAndOnlyForTheSensor) {
  Launch();
  JumpSpawnController& s = Spawner();
  engine::GameObject& marker = engine::Instantiate(s.goSpawning, {0, -500, 15}, engine::Quaternion::identity());
  auto& check = *marker.GetComponent<JumpCheckingToAddPlatform>();
  engine::Collider2D* sensor = nullptr;
  for (auto* c : engine::FindObjectsOfType<engine::Collider2D>())
    if (c->CompareTag(names::kSpawnTriggerTag)) sensor = c;
  ASSERT_NE(sensor, nullptr);
  const int32_t steps = s.currentSpawn;
  check.OnTriggerEnter2D(*Player().PBoxCollider);
  EXPECT_EQ(s.currentSpawn, steps);
  check.OnTriggerEnter2D(*sensor);
  check.OnTriggerEnter2D(*sensor);
  EXPECT_EQ(s.currentSpawn, steps + 1);
  EXPECT_TRUE(check.isSpawned);
}

TEST_F(JumperMatch, GapsWidenToFourAndEveryStepEndsWithAMarkerAGapAboveItsTop) {
  Launch();
  JumpSpawnController& s = Spawner();
  for (float after : {4.0f, 4.0f}) {
    const float gap = s.currentDist;
    const float ratio = s.ratioMoving;
    s.GenerateSpawnAlternateBrokenPlatform(2);
    EXPECT_FLOAT_EQ(s.currentDist, after);
    EXPECT_FLOAT_EQ(s.ratioMoving, ratio + s.ratioUpgrade);
    float highest = -1e9f;
    for (auto* m : engine::FindObjectsOfType<JumpCheckingToAddPlatform>())
      highest = std::max(highest, m->transform.Position().y);
    EXPECT_FLOAT_EQ(highest, s.heightY + gap);
  }
}

// Objects that went leave the list when the next step is added, so an endless climb keeps it short.
TEST_F(JumperMatch, TheListOfObjectsForgetsWhatWasDestroyed) {
  Launch();
  // The markers under the camera's sensor at the start have built their steps.
  rt.RunFrames(5);
  JumpSpawnController& s = Spawner();
  for (auto& o : s.lObjects) engine::Destroy(o.Get());
  rt.RunFrames(1);
  s.GenerateSpawnAlternateBrokenPlatform(3);
  EXPECT_EQ(s.lObjects.size(), 15u);
  for (int k = 0; k < 40; ++k) {
    for (auto& o : s.lObjects) engine::Destroy(o.Get());
    rt.RunFrames(1);
    s.GenerateSpawnAlternateBrokenPlatform(3);
  }
  EXPECT_EQ(s.lObjects.size(), 15u);
  for (auto& o : s.lObjects) EXPECT_TRUE(o);
}

TEST_F(JumperMatch, TheRemoverTakesWhatFallsButThePlayer) {
  Launch();
  auto& remover = *engine::FindObjectOfType<JumpCheckingPlatformRemover>();
  engine::GameObject& platform = engine::Instantiate(Spawner().Platform, {0, -500, 15}, engine::Quaternion::identity());
  engine::Ref<engine::GameObject> platformRef(&platform);
  remover.OnTriggerEnter2D(*platform.GetComponent<engine::Collider2D>());
  remover.OnTriggerEnter2D(*Player().PBoxCollider);
  engine::GameObject& pipe = engine::Instantiate(Spawner().Platform, {0, -500, 15}, engine::Quaternion::identity());
  pipe.tag = names::kPipeTag;
  remover.OnTriggerEnter2D(*pipe.GetComponent<engine::Collider2D>());
  rt.RunFrames(1);
  EXPECT_FALSE(platformRef);
  EXPECT_TRUE(Player().IsAlive());
  EXPECT_TRUE(pipe.IsAlive());
  // In play, the level below the view goes as the camera climbs.
  Command("training");
  Autoplay().stopAtScore = 150;
  ASSERT_TRUE(RunUntil([&] { return Scores().score >= 150; }, 60));
  const float bottom = CameraRig().currentPosCam.y - jumper_scene::kCameraHalfHeight;
  for (auto& o : Spawner().lObjects) {
    if (!o) continue;
    EXPECT_GT(o->transform.Position().y, bottom - 6) << o->name;
  }
}

}  // namespace
