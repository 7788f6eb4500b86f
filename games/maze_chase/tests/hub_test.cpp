// The hub's rules in the real scene: lives and the hit sequence, rage and its kill bonus, death zones, the refill
// and its levels, the power's grants.
#include <typeinfo>

#include "bridge/power.h"
#include "games/maze_chase/tests/maze_chase_match.h"
#include "games/maze_chase/wux_p_death.h"
#include "games/maze_chase/wux_p_menu_ui.h"
#include "games/maze_chase/wux_p_power_controller.h"
#include "games/maze_chase/wux_p_sdk_game_controller.h"
#include "toolkit/damage_text.h"

namespace {

bool Restarted(MazeMatch& m) { return !m.Hub().waitForRestart; }

TEST_F(MazeMatch, ThreeHitsCostALifeEachAndTheFourthEndsTheMatchAtOnce) {
  StartChallenge();
  ASSERT_EQ(Count("start"), 1);
  EXPECT_EQ(LivesShown(), 4);
  for (int hit = 1; hit <= 3; ++hit) {
    Hub().OnPlayerDamage();
    EXPECT_EQ(Hub().playerHP, 3 - hit);
    EXPECT_EQ(LivesShown(), 4 - hit);
    EXPECT_TRUE(Is<WUX_P_PlayerGhosInState>(Hero().CurrentState()));
    if (hit == 3) break;
    Hub().OnPlayerDamage();  // a hit with lives left during the hit sequence: nothing
    EXPECT_EQ(Hub().playerHP, 3 - hit);
    // Home, respawned, the enemies in their pens: the tutorial again, and the next swipe plays on.
    ASSERT_TRUE(RunUntil([&] { return Restarted(*this); }, 30)) << "hit " << hit;
    EXPECT_TRUE(Is<WUX_P_PlayerAwakeState>(Hero().CurrentState()));
    SwipeHero(hit == 1 ? 1 : -1, 0);
    EXPECT_TRUE(Is<WUX_P_PlayerWalkingState>(Hero().CurrentState()));
  }
  // With no life left, a hit ends the match even while the last one is still being played out.
  Hub().OnPlayerDamage();
  EXPECT_EQ(Hub().playerHP, -1);
  EXPECT_EQ(LivesShown(), 0);
  EXPECT_TRUE(Is<WUX_P_PlayerDieState>(Hero().CurrentState()));
  const double end = rt.time.RealtimeSinceStartup();
  ASSERT_TRUE(RunUntilEventPrefix("end|", 3));
  EXPECT_NEAR(eventTimes.back() - end, WUX_P_GameController::kEndTextDelay, 2 * rt.Step());
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(Board().score)});
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
}

TEST_F(MazeMatch, ARageDoublesEachKillAndASecondBoostRestartsIt) {
  StartChallenge();
  Hub().EnalbleRage(6);
  EXPECT_TRUE(Hero().IsRageEnabled());
  Hub().OnPlayerDamage();  // ignored in rage
  EXPECT_EQ(Hub().playerHP, 3);
  std::vector<int> points;
  for (int kill = 0; kill < 4; ++kill) {
    const int before = Board().score;
    Hub().OnEnemyKil({5, 5, 0});
    points.push_back(Board().score - before);
  }
  EXPECT_EQ(points, (std::vector<int>{200, 400, 800, 1600}));
  rt.RunFrames(1);
  std::vector<std::string> texts;
  for (DamageText* t : engine::FindObjectsOfType<DamageText>()) texts.push_back(t->popUpText->text());
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+1600", "+200", "+400", "+800"}));
  EXPECT_EQ(Label(maze_names::kPlayerScore), std::to_string(Board().score) + " pts");

  rt.RunSeconds(2);
  Hub().EnalbleRage(6);  // a second boost 2 s in: the rage now ends 6 s after it, and kills start again at 200
  int before = Board().score;
  Hub().OnEnemyKil({5, 5, 0});
  EXPECT_EQ(Board().score - before, 200);
  rt.RunSeconds(5.5);
  EXPECT_TRUE(Hero().IsRageEnabled());
  rt.RunSeconds(0.6);
  EXPECT_FALSE(Hero().IsRageEnabled());
  // Outside a rage (lightning) the multiplier goes on from the rage's end: 200, then 400.
  before = Board().score;
  Hub().OnEnemyKil({5, 5, 0});
  Hub().OnEnemyKil({5, 5, 0});
  EXPECT_EQ(Board().score - before, 600);
}

TEST_F(MazeMatch, TheKillBonusAndTheScoreSaturate) {
  struct Case {
    int base, killed, points;
  };
  const Case cases[] = {{200, 0, 200},         {200, 3, 1600},          {200, 23, 1677721600},
                        {200, 24, 2147483647}, {200, 1000, 2147483647}, {-200, 40, -2147483647 - 1},
                        {0, 1000, 0}};
  for (const Case& c : cases) EXPECT_EQ(WUX_P_GameController::KillBonus(c.base, c.killed), c.points) << c.killed;
  StartChallenge();
  Board().score = 2147483647 - 300;
  Hub().OnEnemyKil({5, 5, 0});
  Hub().OnEnemyKil({5, 5, 0});
  EXPECT_EQ(Board().score, 2147483647);
  EXPECT_EQ(Label(maze_names::kPlayerScore), "2147483647 pts");
}

TEST_F(MazeMatch, ADeathZoneStartsARageAndItsHitCostsNothing) {
  StartChallenge();
  engine::GameObject& zone = engine::GameObject::Create(rt.scenes.GetActiveScene(), "DeathZone");
  auto& trigger = zone.AddComponent<WUX_P_Trigger>();
  zone.AddComponent<WUX_P_Death>().interactionTrigger = &trigger;
  rt.RunFrames(1);
  trigger.ForceActivation();
  EXPECT_TRUE(Hero().IsRageEnabled());
  EXPECT_EQ(Hub().playerHP, 3);
  rt.RunSeconds(5.1);
  EXPECT_FALSE(Hero().IsRageEnabled());
}

TEST_F(MazeMatch, AClearedBoardRefillsInGroupsOneFrameLaterWithTheNextLevel) {
  StartChallenge();
  int cleared = 0;
  Board().OnZeroCollectables.Add([&] { ++cleared; });
  EXPECT_EQ(Board().ActiveOnRoundStart(), 198);
  ClearBoard();
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(PickupsShown(), 0);
  EXPECT_EQ(Label(maze_names::kLevelText), "Level 1");
  rt.RunFrames(1);  // the frame after the clearing one
  EXPECT_EQ(Label(maze_names::kLevelText), "Level 2");
  EXPECT_EQ(PickupsShown(), 1);  // the first alone
  // Then three more at each 0.2 s pause, and the four boosts half a second in.
  std::vector<int> shown;
  double at = 0;
  for (double sample : {0.1, 0.3, 0.45, 0.55, 0.65}) {
    rt.RunSeconds(sample - at);
    at = sample;
    shown.push_back(PickupsShown());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 4, 7, 11, 14}));
  EXPECT_TRUE(RunUntil([&] { return !Board().Refilling(); }, 20));
  EXPECT_EQ(PickupsShown(), 198);
  EXPECT_EQ(Board().ActiveOnRoundStart(), 198);
  EXPECT_EQ(Board().RedyToUse().size(), 198u);
  // The enemies got faster with the level.
  EXPECT_FLOAT_EQ(Enemies().controllers[0]->AddedSpeed, 0.1f);
}

TEST_F(MazeMatch, EachStateSetsItsSpeedFactorAndLevelsAddToIt) {
  StartChallenge();
  WUX_P_EnemyController& red = *Enemies().controllers[0];
  auto factor = [&](auto build) {
    red.SetCurrentState(build());
    return red.MovementController().SpeedMod;
  };
  for (int level : {1, 3}) {
    Enemies().SetupSpeedAdjyst(level == 1 ? 0 : level);
    const float added = level == 1 ? 0 : 0.15f;
    EXPECT_FLOAT_EQ(factor([&]() -> WUX_P_BaseState& { return red.Build<WUX_P_ScalerState>(); }), 0.9f + added);
    EXPECT_FLOAT_EQ(factor([&]() -> WUX_P_BaseState& { return red.Build<WUX_P_ChaseState>(); }), 1.0f + added);
    EXPECT_FLOAT_EQ(factor([&]() -> WUX_P_BaseState& { return red.Build<WUX_P_RunState>(); }), 0.5f + added);
    EXPECT_FLOAT_EQ(factor([&]() -> WUX_P_BaseState& { return red.Build<WUX_P_GhostingState>(); }), 1.5f + added);
  }
}

TEST_F(MazeMatch, LightningStrikesEveryEnemyAndEachScoresOneKill) {
  StartChallenge();
  Enemies().KillAll();
  for (auto& e : Enemies().controllers)
    EXPECT_TRUE(Is<WUX_P_DieFromLightningState>(e->CurrentState()));
  Enemies().KillAll();  // a second strike replaces the first
  rt.RunSeconds(1.1);
  for (auto& e : Enemies().controllers) EXPECT_TRUE(Is<WUX_P_GhostInState>(e->CurrentState()));
  EXPECT_EQ(Hub().OponentKilled, 4);
  std::vector<std::string> texts;
  for (DamageText* t : engine::FindObjectsOfType<DamageText>()) texts.push_back(t->popUpText->text());
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+1600", "+200", "+400", "+800"}));
}

TEST_F(MazeMatch, ThePowerValueIsTruncatedAndSaturates) {
  Launch();
  auto* controller = dynamic_cast<WUX_P_SDK_GameController*>(GenericGameController::Instance());
  ASSERT_NE(controller, nullptr);
  WUX_P_PowerController& power = *Hub().PowerController();
  struct Case {
    float value, count;
  };
  const Case cases[] = {{40.9f, 40}, {-1, -1}, {-2.7f, -2}, {3e9f, 2147483647.0f}, {-3e9f, -2147483648.0f}};
  for (const Case& c : cases) {
    controller->InitPower(Power{"power_1", c.value});
    EXPECT_FLOAT_EQ(power.PowerSpawnCount, c.count) << c.value;
  }
  int items = 0;
  for (auto& p : Board().collectables) items += p->IsPowerMode() ? 1 : 0;
  EXPECT_GE(items, 1);
  EXPECT_TRUE(power.powerIcon->gameObject.ActiveSelf());
}

TEST_F(MazeMatch, OnlyPowerOneGrantsLightning) {
  Launch();
  Command(R"(powers|{"powers":[{"type":"power_2","value":50}]})");
  rt.RunFrames(2);
  for (auto& p : Board().collectables) EXPECT_FALSE(p->IsPowerMode());
  EXPECT_FALSE(Hub().PowerController()->powerIcon->gameObject.ActiveSelf());
  Command(R"(powers|{"powers":[{"type":"power_1","value":99},{"type":"power_1","value":0}]})");
  rt.RunFrames(2);
  int items = 0;
  for (auto& p : Board().collectables) items += p->IsPowerMode() ? 1 : 0;
  EXPECT_GE(items, 1);
  EXPECT_LE(items, 2);
  EXPECT_FLOAT_EQ(Hub().PowerController()->PowerSpawnCount, 0);  // the last grant's value
}

TEST_F(MazeMatch, APowerItemTakenStrikesTheEnemiesAndOnlyTheFirstReportsIt) {
  Launch();
  Command(R"(powers|{"powers":[{"type":"power_1","value":99}]})");
  Command("challenge|c1|150");
  rt.RunFrames(2);
  SwipeHero(-1, 0);
  WUX_P_Collectable* item = nullptr;
  for (auto& p : Board().collectables)
    if (p->IsPowerMode()) item = p.Get();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->powerVisual->gameObject.ActiveSelf());
  EXPECT_FALSE(item->bananaVisual->gameObject.ActiveSelf());
  Take(*item);
  EXPECT_EQ(Count("usedPower"), 1);
  for (auto& e : Enemies().controllers)
    EXPECT_TRUE(Is<WUX_P_DieFromLightningState>(e->CurrentState()));
  EXPECT_FALSE(item->IsPowerMode());
  // With 99 every cleared board has an item; taking the next one strikes again without a message.
  ClearBoard();
  ASSERT_TRUE(RunUntil([&] { return !Board().Refilling(); }, 20));
  item = nullptr;
  for (auto& p : Board().collectables)
    if (p->IsPowerMode()) item = p.Get();
  ASSERT_NE(item, nullptr);
  Take(*item);
  for (auto& e : Enemies().controllers)
    EXPECT_TRUE(Is<WUX_P_DieFromLightningState>(e->CurrentState()));
  EXPECT_EQ(Count("usedPower"), 1);
}

TEST_F(MazeMatch, APowerItemMarkedOnATakenPickupIsLostWhenTheHeroCrossesItsSpot) {
  StartChallenge();
  WUX_P_Collectable& pickup = *Board().collectables[0];
  Take(pickup);
  pickup.SetIsPowerMode(true);  // as a draw may mark it
  Take(pickup);                  // crossed again before the refill
  EXPECT_FALSE(pickup.IsPowerMode());
  EXPECT_EQ(Count("usedPower"), 0);
}

TEST_F(MazeMatch, TheFirstSwipeStartsTheMatchEvenBeforeAPlayMode) {
  Launch();
  SwipeHero(1, 0);
  EXPECT_EQ(Count("start"), 1);
  SwipeHero(-1, 0);
  EXPECT_EQ(Count("start"), 1);
}

// Before the first swipe the enemies have no state: a rage then (a death zone on the start cell) changes nothing
// for them instead of failing.
TEST_F(MazeMatch, ARageBeforeTheFirstSwipeLeavesTheStatelessEnemiesAlone) {
  Launch();
  Hub().EnalbleRage(2);
  Enemies().GoToStart();
  rt.RunSeconds(3);
  for (auto& e : Enemies().controllers) EXPECT_EQ(e->CurrentState(), nullptr);
  for (const std::string& line : logs) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
