// The hero's and the enemies' states where the rules meet: touches, rage and respawn, tunnels, the application's
// pause callbacks.
#include <typeinfo>

#include "engine/core/runtime.h"
#include "games/maze_chase/tests/maze_chase_match.h"
#include "games/maze_chase/wux_p_menu_ui.h"
#include "games/maze_chase/wux_p_teleport.h"

namespace {

// Puts the hero and the enemies into the situations where their rules meet, then checks which
// state, position or display follows. States are built by the enemy that will hold them and set
// directly, while touches and tunnels are fired through their triggers, so no one has to walk into
// place. Time then runs until timers, slides and fades have done their work. The match must be
// started before these rules apply, so most tests open with a challenge and a swipe.
TEST_F(MazeMatch, OnlyPatrollingAndChasingEnemiesHitTheHeroAndOnlyFleeingOnesAreEaten) {
  StartChallenge();
  WUX_P_EnemyController& red = *Enemies().controllers[0];
  WUX_P_Trigger& touch = *red.InteractionTrigger();
  struct Case {
    const char* state;
    // A function instead of a ready state, because each state has to be built by the live enemy,
    // which exists only once the scene is running.
    WUX_P_BaseState& (*build)(WUX_P_EnemyController&);
    bool hits, eaten;
  };
  const Case cases[] = {
      {"sleep", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_SleepState>(); }, false, false},
      {"awakening", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_AwakeningState>(); }, false, false},
      {"eaten", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_GhostInState>(); }, false, false},
      {"ghost", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_GhostingState>(); }, false, false},
      {"tutor", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_TutorState>(); }, false, false},
      {"end", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_EndGameState>(); }, false, false},
      {"patrol", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_ScalerState>(); }, true, false},
      {"chase", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_ChaseState>(); }, true, false},
      {"flee", [](WUX_P_EnemyController& e) -> WUX_P_BaseState& { return e.Build<WUX_P_RunState>(); }, false, true},
  };
  for (const Case& c : cases) {
    // All rows share one match, so each starts from the same footing. Without this the chase row's
    // lost life would still read as below 3 in the flee row, which expects no hit.
    Hub().playerHP = 3;
    Hub().playerDamageOffcet.Stop();
    Hero().SetupRage(false);
    red.SetCurrentState(c.build(red));
    touch.ForceActivation();
    EXPECT_EQ(Hub().playerHP < 3, c.hits) << c.state;
    // The "eaten" row starts in this very state, so there the check means that a touch leaves it
    // alone.
    EXPECT_EQ(Is<WUX_P_GhostInState>(red.CurrentState()), c.eaten || std::string(c.state) == "eaten")
        << c.state;
  }
}

TEST_F(MazeMatch, AnEnemyEatenInARageWaitsInThePenUntilTheRageIsOver) {
  StartChallenge();
  WUX_P_EnemyController& red = *Enemies().controllers[0];
  Hub().EnalbleRage(4);
  red.SetCurrentState(red.Build<WUX_P_GhostOutState>());
  // Past the normal wait but still inside the rage, so only the rage can be holding the enemy in
  // the pen.
  rt.RunSeconds(red.ghostingDuration + 0.5);
  EXPECT_TRUE(Is<WUX_P_GhostOutState>(red.CurrentState()));
  ASSERT_TRUE(RunUntil([&] { return !Hero().IsRageEnabled(); }, 5));
  EXPECT_TRUE(Is<WUX_P_AwakeningState>(red.CurrentState()));
  // A rage that starts while it slides out is remembered: it flees when the slide is done.
  Hub().EnalbleRage(4);
  ASSERT_TRUE(RunUntil([&] { return !Is<WUX_P_AwakeningState>(red.CurrentState()); }, 5));
  EXPECT_TRUE(Is<WUX_P_RunState>(red.CurrentState()));
}

TEST_F(MazeMatch, ATunnelPutsTheHeroOnTheOtherSideRunningOn) {
  StartChallenge();
  engine::GameObject* left = engine::GameObject::Find("TunnelLeft");
  ASSERT_NE(left, nullptr);
  left->GetComponent<WUX_P_Trigger>()->ForceActivation();
  // The exits are crossed: the left tunnel leads to rightPos and the right one to leftPos.
  const engine::Vector3 out = Hero().rightPos->Position();
  EXPECT_EQ(Hero().transform.Position(), out);
  // The position changes at once, but the path onward needs frames to be worked out.
  rt.RunFrames(2);
  ASSERT_TRUE(Hero().MovementController()->hasPath);
  EXPECT_LT(Hero().MovementController()->path.vectorPath.back().x, out.x);  // running left, as swiped
  // Same height as the exit, so the hero keeps to the tunnel's row.
  EXPECT_FLOAT_EQ(Hero().MovementController()->path.vectorPath.back().y, out.y);
  // In the hit sequence a tunnel only moves the hero.
  Hub().OnPlayerDamage();
  rt.RunFrames(2);
  engine::GameObject* right = engine::GameObject::Find("TunnelRight");
  right->GetComponent<WUX_P_Trigger>()->ForceActivation();
  EXPECT_EQ(Hero().transform.Position(), Hero().leftPos->Position());
  EXPECT_TRUE(Is<WUX_P_PlayerGhosInState>(Hero().CurrentState()));
}

TEST_F(MazeMatch, TheStartSquareShowsWithTheFirstTutorialOnly) {
  Launch();
  rt.RunSeconds(1);
  WUX_P_TutorialUI& tutorial = *Hub().MenuUI()->TutorialUI();
  EXPECT_FLOAT_EQ(tutorial.startSquere->alpha, 1);
  EXPECT_FLOAT_EQ(tutorial.canvasGroup->alpha, 1);
  Command("challenge|c1|150");
  rt.RunFrames(2);
  SwipeHero(-1, 0);
  rt.RunSeconds(1);
  EXPECT_FLOAT_EQ(tutorial.startSquere->alpha, 0);
  EXPECT_FLOAT_EQ(tutorial.canvasGroup->alpha, 0);
  Hub().OnPlayerDamage();
  // The hit sequence must finish first; the tutorial comes back with the restart, this time
  // without the square.
  ASSERT_TRUE(RunUntil([&] { return !Hub().waitForRestart; }, 30));
  rt.RunSeconds(1);
  EXPECT_FLOAT_EQ(tutorial.canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(tutorial.startSquere->alpha, 0);
}

TEST_F(MazeMatch, ThePauseCallbacksLogTheTimeAway) {
  Launch();
  rt.Pause(true);
  // Moves only the wall clock, between the two pause calls, so the 7 logged below can come only
  // from the time away.
  rt.AdvanceWallClock(7);
  rt.Pause(false);
  EXPECT_TRUE(Logged("* OnApplicationPause\xEF\xBF\xBDTrue *"));
  EXPECT_TRUE(Logged("* isPause is True"));
  EXPECT_TRUE(Logged("* isPause is False"));
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 7"));
  rt.Quit();
  EXPECT_TRUE(Logged("CALLED OnApplicationQuit"));
  EXPECT_TRUE(EndTexts().empty());
}

}  // namespace
