// The values the scene chooses, held against the level the generator really builds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_accelerometer.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

namespace v = jumper_scene;
namespace names = jumper_names;

bool Bounces(std::string_view name) {
  return name == names::kPlatform || name == names::kPlatformFade || name == names::kBonusPlatform ||
         name == names::kEnemyShip || name == names::kStartPlatform;
}

// Rise of a bounce at this speed under the scene's gravity.
float Rise(float speed) { return speed * speed / (2 * v::kGravity); }

TEST_F(JumperMatch, APlainBounceClearsTheWidestGapTheGeneratorLeaves) {
  Launch();
  JumpSpawnController& s = Spawner();
  // High enough for every pickup.
  Player().maxYPos = 1000;
  for (int k = 0; k < 400; ++k) s.GenerateNextStep();
  struct Landing {
    float y;
    bool bonus;
  };
  std::vector<Landing> landings;
  for (engine::Transform* child : s.HolderObjects->Children())
    if (Bounces(child->gameObject.name))
      landings.push_back({child->Position().y, child->gameObject.name == names::kBonusPlatform});
  std::sort(landings.begin(), landings.end(), [](const Landing& a, const Landing& b) { return a.y < b.y; });
  // The gap above each landing, by what throws the player across it.
  float widestPlain = 0, widestBonus = 0;
  for (size_t i = 1; i < landings.size(); ++i) {
    const float gap = landings[i].y - landings[i - 1].y;
    float& widest = landings[i - 1].bonus ? widestBonus : widestPlain;
    widest = std::max(widest, gap);
  }
  // 24 at the worst (a rare draw), which the scene is tuned for.
  EXPECT_LE(widestPlain, 24 + 1e-3f);
  EXPECT_GE(widestPlain, 16);
  EXPECT_GT(v::kPlainRise, widestPlain + 1);
  EXPECT_FLOAT_EQ(widestBonus, 30);
  EXPECT_GT(Rise(1.5f * v::kJumpForce), widestBonus + 1);
  // After a ride the gravity scale is 8 again: the same bounce.
  EXPECT_FLOAT_EQ(v::kStartGravityScale, 8);
}

TEST_F(JumperMatch, TiltReachesAnyPlaceWithinOneBounce) {
  // The shortest flight a bounce takes to a landing: the one across the widest gap, 24 up.
  const float g = v::kGravity, j = v::kJumpForce;
  const float flight = (j + std::sqrt(j * j - 2 * g * 24)) / g;
  // A full tilt (1 g) at the steering's speed.
  Launch();
  const float fullTilt = Player().jAccelerometer->speed;
  EXPECT_LE((v::kMaxX - v::kMinX) / fullTilt, flight);
}

TEST_F(JumperMatch, TheSensorRunsAheadOfTheViewAndTheRemoverFollowsBelowIt) {
  StartPlay("training");
  Autoplay().stopAtScore = 120;
  engine::Collider2D* sensor = nullptr;
  for (auto* c : engine::FindObjectsOfType<engine::Collider2D>())
    if (c->CompareTag(names::kSpawnTriggerTag)) sensor = c;
  ASSERT_NE(sensor, nullptr);
  bool ahead = true, levelAbove = true;
  ASSERT_TRUE(RunUntil([&] {
    const float viewTop = CameraRig().currentPosCam.y + v::kCameraHalfHeight;
    const engine::Vector3 at = sensor->transform.Position();
    ahead = ahead && at.y + v::kSensorTop / 2 > viewTop;
    levelAbove = levelAbove && Spawner().heightY > viewTop;
    return Scores().score >= 120;
  }, 60));
  EXPECT_TRUE(ahead);
  EXPECT_TRUE(levelAbove);
  // Below the view and below what a living player can stand on, above the death line.
  EXPECT_LT(v::kRemoverTop, -v::kCameraHalfHeight);
  EXPECT_GT(v::kRemoverTop - v::kRemoverHeight, -3 * v::kCameraHalfHeight);
}

TEST_F(JumperMatch, TheGhostSlotListCanDrawAnyRest) {
  Launch();
  const auto& list = Ghost().scoreList;
  EXPECT_NE(std::find_if(list.begin(), list.end(), [](int32_t e) { return e <= 1; }), list.end());
  EXPECT_TRUE(Ui().activeSDK);
}

}  // namespace
