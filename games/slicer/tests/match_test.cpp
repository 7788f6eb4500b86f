/*
 * Plays matches through the host's commands and checks the events, scores, states and clock values
 * that come out. A test launches the scene, sends a challenge or training command, and then either
 * lets the autoplay cut the food or throws and slices chosen prefabs itself. Checks on order use
 * the trace of logs and events, while checks on duration compare recorded real times. Several
 * tests run on for some seconds after the end, so that a second end or a late event would be
 * counted.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/physics3d/collider.h"
#include "engine/render/trail_renderer.h"
#include "games/slicer/ninja_blade.h"
#include "games/slicer/ninja_bonus_freeze_controller.h"
#include "games/slicer/ninja_power.h"
#include "games/slicer/ninja_simulate_ghost_v2.h"
#include "games/slicer/ninja_swipe_controller.h"
#include "games/slicer/ninja_ui_controller.h"
#include "games/slicer/scene_names.h"
#include "slicer_match.h"

namespace {

namespace names = slicer_names;

// Counts the lines equal to the whole text, so a longer line that merely contains it is left out.
int Logs(const std::vector<std::string>& logs, const std::string& text) {
  return static_cast<int>(std::count(logs.begin(), logs.end(), text));
}

// A whole challenge: each event at its moment, the waves as drawn, and the end after the last one.
TEST_F(SlicerMatch, PerfectChallengeReportsEachMomentAndEndsAfterTheLastWave) {
  int requests = 0;
  // Subscribed before Launch, so that requests made while the scene loads are counted too.
  rt.System<engine::HttpClient>().requestStarted.Add(
      [&](std::string_view, std::string_view, std::string_view) { ++requests; });
  Launch();
  EXPECT_EQ(events.front(), "gameReady");
  Command("challenge|c1|50");
  Autoplay();
  // A value of -1 means the moment has not been seen yet, so each is written once, at the first
  // poll that finds it.
  double tutorialSlice = -1, playBegan = -1, lastSlot = -1;
  int lowestLife = 3;
  std::vector<std::vector<std::string>> waves;
  // The condition also works as a sampler: each poll records first moments, the lowest life and
  // new waves. It waits for both the game over and "ghostEnd", because the ghost's end is a
  // separate event from the match's.
  RunUntil([&] {
    NinjaGameController* game = Game();
    const double now = rt.time.RealtimeSinceStartup();
    if (tutorialSlice < 0 && game->gameState == GameState::DECOUNT) tutorialSlice = now;
    if (playBegan < 0 && game->gameState == GameState::IN_GAME) playBegan = now;
    if (game->gameState == GameState::IN_GAME) lowestLife = std::min(lowestLife, game->life);
    auto* spawner = Spawner();
    // At most one wave is stored per poll, which holds as long as polls come more often than
    // waves. The names are copied because the spawner's list changes with the next wave.
    if (static_cast<int>(waves.size()) < spawner->indexSpawn) {
      std::vector<std::string> wave;
      for (const auto& prefab : spawner->currentSpawnBis) wave.push_back(prefab->Name());
      waves.push_back(wave);
    }
    auto* ghost = NinjaSimulateGhostV2::Instance();
    if (lastSlot < 0 && playBegan >= 0 && ghost->time == ghost->maxTime) lastSlot = now;
    return game->gameState == GameState::GAMEOVER && Count("ghostEnd") == 1;
  }, 300);
  ASSERT_EQ(Game()->gameState, GameState::GAMEOVER);

  // "start" a gameSpeed wait after play began, four after the tutorial's slice.
  ASSERT_EQ(Count("start"), 1);
  EXPECT_NEAR(EventTime("start") - playBegan, 1, 0.02);
  EXPECT_NEAR(EventTime("start") - tutorialSlice, 4, 0.02);
  // The match ran its 20 waves without a fallen food and ended after the last.
  EXPECT_EQ(lowestLife, 3);
  EXPECT_EQ(Spawner()->indexSpawn, 20);
  EXPECT_EQ(Spawner()->spawnState, NinjaSpawnState::END_GAME);
  const int score = Scores()->score;
  EXPECT_GT(score, 60) << "a good autoplay cuts every food";
  ASSERT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(score) + "|0"});
  EXPECT_LT(TraceIndex("log info * End From Vessa Score:" + std::to_string(score) + " *"),
            TraceIndex("event end|" + std::to_string(score) + "|0"));
  // Waves 0 to 5 hold foods alone; the first buff item comes in wave 9, 10 or 11.
  ASSERT_EQ(waves.size(), 20u);
  int firstBuff = -1;
  for (size_t k = 0; k < waves.size(); ++k) {
    SCOPED_TRACE(k);
    for (const std::string& item : waves[k]) {
      const bool bomb = item == names::kBomb;
      const bool buff = item == names::kKelpGoldFreeze || item == names::kKelpGoldFire;
      if (k <= 5) {
        EXPECT_FALSE(bomb || buff) << item;
      }
      if (buff && firstBuff < 0) firstBuff = static_cast<int>(k);
    }
  }
  // A match without any buff leaves firstBuff at -1 and fails here.
  EXPECT_GE(firstBuff, 9);
  EXPECT_LE(firstBuff, 11);
  // The ghost reaches its target and ends one second after its last slot (longer when a freeze stretched it).
  EXPECT_EQ(Scores()->ghostScore, 50);
  ASSERT_GT(lastSlot, 0);
  EXPECT_GE(EventTime("ghostEnd") - lastSlot, 1 - 0.02);
  // The ghost's last second runs on scaled time, so a freeze at 0.7 can stretch it to 1 / 0.7,
  // about 1.43 real seconds.
  EXPECT_LE(EventTime("ghostEnd") - lastSlot, 1 / 0.7 + 0.02);
  // Nothing more, and nothing to the backend.
  rt.RunSeconds(5);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 1);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(requests, 0);
}

TEST_F(SlicerMatch, ThreeFallenFoodsEndTheMatch) {
  Launch();
  Command("challenge|c1|20");
  Autoplay().stopAfterWaves = 2;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  EXPECT_EQ(Game()->life, 0);
  EXPECT_LT(Spawner()->indexSpawn, 20);
  // The lives ran out before the waves did, so the spawner never reached its own end state.
  EXPECT_NE(Spawner()->spawnState, NinjaSpawnState::END_GAME);
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(Scores()->score) + "|0"});
  auto* ui = NinjaUIController::Instance();
  // LifeOn is the sprite of a lost life, so all three icons carry it at life 0.
  for (auto* icon : {&ui->Life1, &ui->Life2, &ui->Life3}) EXPECT_EQ((*icon)->sprite, ui->LifeOn);
  EXPECT_TRUE(ui->panelEnd->ActiveSelf());
}

TEST_F(SlicerMatch, TrainingSendsOnlyGameReady) {
  Launch();
  Command("training");
  Autoplay().stopAfterWaves = 1;
  ASSERT_TRUE(RunUntilState(GameState::GAMEOVER, 120));
  // Gives a late "end" or "ghostEnd" time to show up before the event list is compared as a whole.
  rt.RunSeconds(5);
  EXPECT_FALSE(Game()->withIA);
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"});
  EXPECT_TRUE(Logged("Launch END MATCH"));
  EXPECT_TRUE(NinjaSimulateGhostV2::Instance()->tabScore.empty());
  EXPECT_EQ(Scores()->ghostScore, 0);
}

TEST_F(SlicerMatch, GrantedShieldAbsorbsTheFirstBombAndTheNextEndsTheMatch) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":4}]}");
  Command("challenge|c1|20");
  // With -1 the autoplay keeps cutting bombs: the first is absorbed by the shield and the second
  // ends the match.
  Autoplay().bombsToCut = -1;
  NinjaPower* shield = Game()->mNinjaPower.Get();
  bool bombWhileShielded = false;
  double shieldFrom = -1, shieldTo = -1;
  // The shield's start and end are the first polls that see inPower turn on and then off, which is
  // why the measured length has a tolerance of 0.05 s.
  RunUntil([&] {
    if (shield->inPower) {
      if (shieldFrom < 0) shieldFrom = rt.time.RealtimeSinceStartup();
      // Sliced bombs are passed over, since the bomb that set off the shield may still be in the
      // list while the shield runs.
      for (const auto& thrown : Spawner()->currentSpawn)
        if (thrown && thrown->name == names::kBomb && !thrown->GetComponent<FoodBehaviour>()->sliced)
          bombWhileShielded = true;
    } else if (shieldFrom >= 0 && shieldTo < 0) {
      shieldTo = rt.time.RealtimeSinceStartup();
    }
    return !EndTexts().empty();
  }, 200);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("usedPower"), 1);
  // The last field is 1 after one used power, and 0 in the matches that use none.
  EXPECT_EQ(EndTexts().front(), "end|" + std::to_string(Scores()->score) + "|1");
  EXPECT_EQ(Logs(logs, "ACTIVATE POWER TRUE"), 1);
  EXPECT_EQ(Logs(logs, "ACTIVATE POWER FALSE"), 1) << "the second bomb ends the match";
  EXPECT_LT(TraceIndex("event usedPower"), TraceIndex("event " + EndTexts().front()));
  EXPECT_FALSE(bombWhileShielded) << "no bomb is thrown while the shield runs";
  EXPECT_NEAR(shieldTo - shieldFrom, 4, 0.05) << "the shield lasts its value in real seconds";
  EXPECT_TRUE(NinjaUIController::Instance()->panelPower->ActiveSelf());
  EXPECT_EQ(shield->count, 0);
}

TEST_F(SlicerMatch, WithoutAPowerTheFirstBombEndsTheMatch) {
  Launch();
  Command("challenge|c1|20");
  Autoplay().bombsToCut = -1;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(Scores()->score) + "|0"});
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(Logs(logs, "ACTIVATE POWER FALSE"), 1);
  EXPECT_EQ(Logs(logs, "ACTIVATE POWER TRUE"), 0);
  EXPECT_GT(Game()->life, -1);
  EXPECT_FALSE(NinjaUIController::Instance()->panelPower->ActiveSelf());
}

// What the end text's score is made of: gold at once, combos when they close (doubled from three foods), and
// nothing for a combo a bomb cancels.
TEST_F(SlicerMatch, EndScoreIsGoldPointsAndClosedCombos) {
  PlayUpToTheWaves("challenge|c1|10");
  EXPECT_EQ(Scores()->score, 0) << "the tutorial's cut is not scored";
  auto* spawner = Spawner();
  Throw(spawner->kelpGold)->Sliced();
  EXPECT_EQ(Scores()->score, 3) << "gold pays at once";
  // Cuts 0.1 s apart stay within one combo, and the half second after the loop lets it close.
  for (const auto& food : {spawner->octopus, spawner->tuna, spawner->salmon}) {
    Throw(food)->Sliced();
    rt.RunSeconds(0.1);
  }
  rt.RunSeconds(0.5);
  // Three foods worth 2, 2 and 3 make 7, doubled to 14, on top of the 3 from gold: 17.
  EXPECT_EQ(Scores()->score, 3 + 2 * (2 + 2 + 3));
  // Two shrimps at 1 point each close as a plain combo of 2, because doubling needs three foods.
  // The score goes from 17 to 19.
  for (const auto& food : {spawner->shrimp, spawner->shrimp}) Throw(food)->Sliced();
  rt.RunSeconds(0.5);
  EXPECT_EQ(Scores()->score, 17 + 2);
  // The crab opens a combo that the bomb cancels before it closes, so the end text still says 19.
  Throw(spawner->crab)->Sliced();
  Throw(spawner->bomb)->Sliced();
  rt.RunFrames(2);
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|19|0"});
}

TEST_F(SlicerMatch, TwoBombsInOneStepAndNoLivesLeftEndTheMatchOnce) {
  PlayUpToTheWaves("challenge|c1|10");
  auto* spawner = Spawner();
  FoodBehaviour* first = Throw(spawner->bomb);
  FoodBehaviour* second = Throw(spawner->bomb);
  Game()->life = 0;
  // Both bombs are sliced with no frame in between and with no life left, so several reasons to
  // end the match meet in one step. The end must still be launched and reported once.
  first->Sliced();
  second->Sliced();
  rt.RunSeconds(2);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Logs(logs, "Launch END MATCH"), 1);
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
}

TEST_F(SlicerMatch, TwoFoodsFallingAtTheLastLifeEndTheMatchOnce) {
  PlayUpToTheWaves("challenge|c1|10");
  auto* spawner = Spawner();
  Game()->life = 1;
  // Both throws happen while the list is built, before the loop body runs, so the two foods are in
  // flight together when they are moved down. At y = -17 each counts as fallen.
  for (FoodBehaviour* food : {Throw(spawner->shrimp), Throw(spawner->crab)}) {
    food->transform.SetPosition({0, -17, 0});
  }
  rt.RunFrames(3);
  // The second fall must not take the life below zero.
  EXPECT_EQ(Game()->life, 0);
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Logs(logs, "Launch END MATCH"), 1);
}

TEST_F(SlicerMatch, FoodsFallingBeforePlayCostNoLife) {
  Launch();
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  // Uncut tutorial foods fall every three seconds.
  rt.RunSeconds(12);
  // Twelve seconds at one fall every three seconds is enough to use up three lives if the tutorial
  // counted them.
  EXPECT_EQ(Game()->life, 3);
  EXPECT_EQ(Game()->gameState, GameState::TUTO);
  // Proves that foods really were thrown; without any, the life would be 3 as well.
  EXPECT_TRUE(Spawner()->currentSpawn.size() >= 3u);
}

TEST_F(SlicerMatch, BladeArmsOnlyOnAPressDuringTheTutorialOrPlay) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  FoodBehaviour* food = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (food = FirstThrown()) != nullptr; }, 5));
  food->Sliced();
  ASSERT_EQ(Game()->gameState, GameState::DECOUNT);
  auto* swipe = NinjaSwipeController::Instance();
  auto* blade = engine::FindObjectOfType<NinjaBlade>();
  auto* trail = engine::FindObjectOfType<engine::TrailRenderer>();
  auto& input = engine::Input::Current();
  input.InjectPress({500, 900});
  rt.RunFrames(2);
  EXPECT_FALSE(swipe->isCutting) << "a press in the countdown does not cut";
  EXPECT_FALSE(trail->emitting);
  EXPECT_FALSE(blade->bladeCollider->Enabled());
  // Released before play begins, so that the press after the countdown is a new one and not the
  // old one still held.
  input.InjectRelease();
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 5));
  input.InjectPress({500, 900});
  rt.RunFrames(2);
  EXPECT_TRUE(swipe->isCutting);
  EXPECT_TRUE(trail->emitting);
  EXPECT_TRUE(blade->bladeCollider->Enabled());
  // The blade stands under the finger in the food plane.
  const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(blade->transform.Position());
  EXPECT_NEAR(seen.x, 500, 0.5);
  EXPECT_NEAR(seen.y, 900, 0.5);
  EXPECT_NEAR(blade->transform.Position().z, 0, 1e-3);
  // The angle is sampled every 0.3 s: a swipe up gives 0, one to the right -90, and held still it stays.
  rt.RunSeconds(0.5);
  input.InjectMove({500, 1500});
  rt.RunSeconds(0.5);
  EXPECT_NEAR(swipe->angle, 0, 0.5);
  input.InjectMove({900, 1500});
  rt.RunSeconds(0.5);
  EXPECT_NEAR(swipe->angle, -90, 0.5);
  rt.RunSeconds(1);
  EXPECT_NEAR(swipe->angle, -90, 0.5);
  input.InjectRelease();
  rt.RunFrames(2);
  EXPECT_FALSE(swipe->isCutting);
  EXPECT_FALSE(trail->emitting);
  EXPECT_FALSE(blade->bladeCollider->Enabled());
}

TEST_F(SlicerMatch, FreezeSlowsScaledTimeForFiveRealSecondsThenTimeReturns) {
  PlayUpToTheWaves("training");
  // The autoplay cuts the waves during the seven seconds of waiting, so that fallen foods do not
  // end the match meanwhile.
  Autoplay();
  engine::Time& clock = rt.time;
  const float step = clock.FixedDeltaTime();
  EXPECT_EQ(clock.TimeScale(), 1);
  Throw(Spawner()->kelpGoldFreeze)->Sliced();
  EXPECT_EQ(clock.TimeScale(), 0.7f);
  EXPECT_EQ(clock.FixedDeltaTime(), 0.0004f);
  const float scaledFrom = clock.Now();
  rt.RunSeconds(2);
  // A second freeze counts its five seconds again.
  Throw(Spawner()->kelpGoldFreeze)->Sliced();
  // This is 6.9 s after the first freeze but 4.9 s after the second, so a count that had not
  // restarted would already have returned the time scale to 1.
  rt.RunSeconds(4.9);
  EXPECT_EQ(clock.TimeScale(), 0.7f);
  EXPECT_EQ(clock.FixedDeltaTime(), 0.0004f);
  // The whole 2 + 4.9 = 6.9 real seconds ran at 0.7, which gives 4.83 scaled seconds.
  EXPECT_NEAR(clock.Now() - scaledFrom, 0.7 * 6.9, 0.05);
  rt.RunSeconds(0.2);
  EXPECT_EQ(clock.TimeScale(), 1);
  EXPECT_EQ(clock.FixedDeltaTime(), step);
  // Only the restarted count gets as far as 4, since the first was cut off after two seconds.
  EXPECT_EQ(Logs(logs, "CountBonusTimer - CurrentTime => 4"), 1);
}

TEST_F(SlicerMatch, AFreezeDoesNotOutliveItsScene) {
  PlayUpToTheWaves("training");
  const float step = rt.time.FixedDeltaTime();
  Throw(Spawner()->kelpGoldFreeze)->Sliced();
  ASSERT_EQ(rt.time.TimeScale(), 0.7f);
  // The reload comes while the freeze is running. The clock belongs to the runtime and not to the
  // scene, so the slowed values would carry over unless they are put back.
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(rt.time.TimeScale(), 1);
  EXPECT_EQ(rt.time.FixedDeltaTime(), step);
  // The new scene's freeze comes back to the same values.
  PlayUpToTheWaves("training");
  Throw(Spawner()->kelpGoldFreeze)->Sliced();
  rt.RunSeconds(5.2);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  // Had the new scene taken the slowed step for its normal one, the freeze would end on 0.0004
  // instead of the step saved at the start.
  EXPECT_EQ(rt.time.FixedDeltaTime(), step);
}

// The same seeded match with and without the commands that must change nothing: the same events at the same
// moments.
TEST_F(SlicerMatch, NamesBackgroundResumeAndPauseChangeNothing) {
  // Each run gets its own harness and runtime, so nothing carries over from one to the other. The
  // autoplay is attached to that harness's scene directly, because the fixture's helper would use
  // the fixture's runtime.
  auto play = [](bool interrupted) {
    auto harness = std::make_unique<MatchHarness>(std::vector<GameEntry>{SlicerGameEntry()});
    harness->rt.MakeCurrent();
    EXPECT_TRUE(harness->LaunchDebug("kelp_slicer"));
    harness->Command("challenge|c1|30");
    AttachSlicerAutoplay(harness->rt.scenes.GetActiveScene(), AutoplayMode::Play);
    harness->rt.RunSeconds(20);
    if (interrupted) {
      harness->Command("names|Someone|Else");
      harness->Command("appInBackground");
      harness->rt.RunFrames(1);
      harness->rt.Pause(true);
      harness->rt.Pause(false);
      harness->Command("appOnResume");
    } else {
      // Matches the single frame run in the other branch; without it all later events would be one
      // frame apart.
      harness->rt.RunFrames(1);
    }
    EXPECT_TRUE(harness->RunUntilEventPrefix("end|", 200));
    harness->rt.RunSeconds(30);
    std::vector<std::string> timed;
    // The time is part of the string, so comparing the two lists checks text, order and moment
    // together.
    for (size_t i = 0; i < harness->events.size(); ++i)
      timed.push_back(harness->events[i] + "@" + std::to_string(harness->eventTimes[i]));
    // The gap before "True" is a no-break space, and a plain space would not match.
    const bool logged = harness->Logged("* OnApplicationPause\u00A0True *");
    return std::make_pair(timed, logged);
  };
  const auto plain = play(false);
  const auto interrupted = play(true);
  // The runs made their own runtimes current, and those are gone now. The fixture's must be
  // current again before the test goes on and tears down.
  rt.MakeCurrent();
  EXPECT_EQ(interrupted.first, plain.first);
  EXPECT_FALSE(plain.second);
  // Shows that the pause really reached the game in the interrupted run, so the equal events are
  // not the result of a pause that never happened.
  EXPECT_TRUE(interrupted.second);
}

TEST_F(SlicerMatch, RetryReloadsAndASecondMatchPlays) {
  Launch();
  Command("challenge|c1|10");
  Autoplay().stopAfterWaves = 0;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(Game()->gameState, GameState::HOME);
  EXPECT_EQ(Game()->life, 3);
  EXPECT_EQ(Scores()->score, 0);
  Command("challenge|c2|10");
  // Attached again because the first autoplay was put into the scene that the retry replaced.
  Autoplay().stopAfterWaves = 1;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  // The harness keeps its events across the reload, so both matches are counted.
  EXPECT_EQ(EndTexts().size(), 2u);
  EXPECT_EQ(Count("start"), 2);
}

}  // namespace
