// The shot power: grants against taps, the label, the companion ship's fade, and what a shot takes.
#include <climits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "games/jumper/jump_shoot_movement.h"
#include "games/jumper/jump_shoot_parent.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

namespace names = jumper_names;

// The middle of the screen aims straight up.
constexpr engine::Vector2 kMiddle{540, 960};

int Shots(const MatchHarness& m) {
  int n = 0;
  for (const std::string& line : m.logs) n += line.starts_with("ANGLE TO SHOOT -> ") ? 1 : 0;
  return n;
}

struct ShotCase {
  const char* value;
  // The label before any tap, then after each of four taps.
  std::vector<std::string> labels;
  int shots;
  bool fades;
};

void PrintTo(const ShotCase& g, std::ostream* os) { *os << g.value; }

class ShotGrant : public JumperMatch, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotGrant, AgainstTapsFired) {
  const ShotCase& g = GetParam();
  Launch();
  Grant(g.value);
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  EXPECT_TRUE(Ui().panelPower->ActiveSelf());
  EXPECT_TRUE(Power().spaceShipPlayer->ActiveSelf());
  std::vector<std::string> labels{Ui().tShootNumber->text()};
  for (int tap = 0; tap < 4; ++tap) {
    engine::Input::Current().InjectTap(kMiddle);
    rt.RunFrames(3);
    labels.push_back(Ui().tShootNumber->text());
  }
  EXPECT_EQ(labels, g.labels);
  EXPECT_EQ(Shots(*this), g.shots);
  EXPECT_EQ(Power().tryShoot, g.shots);
  EXPECT_EQ(Count("usedPower"), g.shots > 0 ? 1 : 0);
  EXPECT_EQ(Game()->usedPower, g.shots > 0);
  EXPECT_EQ(Power().isFading, g.fades);
  if (g.fades) {
    RunUntil([] { return false; }, Power().maxTime + 0.1);
    EXPECT_TRUE(Power().isFaded);
    EXPECT_LE(Power().mSpriteRSpaceShip->color.a, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grants, ShotGrant,
    ::testing::Values(ShotCase{"0", {"0", "0", "0", "0", "0"}, 0, false},
                      // 2.5 still tops the two fired: a third tap fires, and the label counts below zero.
                      ShotCase{"2.5", {"2", "1", "0", "-1", "-1"}, 3, true},
                      ShotCase{"3", {"3", "2", "1", "0", "0"}, 3, true},
                      // Beyond the 32-bit range the count saturates rather than wrapping or misbehaving.
                      ShotCase{"1e30", {"2147483647", "2147483646", "2147483645", "2147483644", "2147483643"}, 4, false},
                      ShotCase{"-1e30", {"-2147483648", "-2147483648", "-2147483648", "-2147483648", "-2147483648"}, 0,
                            false}),
    [](const ::testing::TestParamInfo<ShotCase>& info) {
      std::string name = info.param.value;
      for (char& c : name)
        if (c == '.' || c == '-' || c == '+') c = '_';
      return "value_" + name;
    });

TEST_F(JumperMatch, TapsBeforePlayAndAfterTheDeathFireNothing) {
  Launch();
  Grant("5");
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  EXPECT_TRUE(Ui().panelPower->ActiveSelf());
  engine::Input::Current().InjectTap(kMiddle);
  rt.RunFrames(2);
  ASSERT_EQ(Game()->gameState, GameState::TUTO);
  EXPECT_EQ(Power().tryShoot, 0);
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 5));
  Player().ActionDead();
  EXPECT_EQ(Power().value, -1);
  engine::Input::Current().InjectTap(kMiddle);
  rt.RunFrames(3);
  EXPECT_EQ(Shots(*this), 0);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|0"});
}

// A shot straight up passes through a spike above the player: the spike stays while the shot is inside it and
// goes, with its sound and its death effect, as the shot leaves it; the shot goes too.
TEST_F(JumperMatch, AShotTakesTheEnemyItPassesThroughAsItLeavesIt) {
  Launch();
  Grant("1");
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  // Hold the player still, away from the level, with the spike above it.
  JumpPlayerJump& p = Player();
  p.SetSimulatedPlayer(false);
  p.transform.SetPosition({30, 40, 15});
  engine::GameObject& spike =
      engine::Instantiate(Spawner().EnemieSpike, {30, 52, 15}, engine::Quaternion::identity(), Spawner().HolderObjects.Get());
  engine::Ref<engine::GameObject> spikeRef(&spike);
  rt.RunFrames(2);
  engine::Input::Current().InjectTap(kMiddle);
  rt.RunFrames(2);
  JumpShootParent* shot = engine::FindObjectOfType<JumpShootParent>();
  ASSERT_NE(shot, nullptr);
  engine::Ref<engine::GameObject> shotRef(&shot->gameObject);
  JumpShootMovement& bullet = *shot->shootMovement;
  EXPECT_TRUE(bullet.isReady);
  EXPECT_TRUE(Logged("ANGLE TO SHOOT -> 90 (0.00, 60.50, 0.00) (0.00, 60.50, 0.00)"));
  bool wasInside = false;
  ASSERT_TRUE(RunUntil([&] {
    if (!spikeRef) return true;
    const float y = bullet.transform.Position().y;
    if (std::fabs(y - 52) < 1) wasInside = true;
    return false;
  }, 2));
  EXPECT_TRUE(wasInside);
  EXPECT_NE(engine::GameObject::Find("spikeDead"), nullptr);
  EXPECT_NE(engine::GameObject::Find("EnemyDeadParticle"), nullptr);
  rt.RunFrames(1);
  EXPECT_FALSE(shotRef);
}

}  // namespace
