// Whole wall-jump runner matches through the host commands, headless, with the autoplay tapping.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "games/wall_runner/plov_shield_bonus.h"
#include "games/wall_runner/scene_names.h"
#include "games/wall_runner/tests/wall_runner_match.h"

namespace {

// Builds the end text a match is expected to send: a score of 120 with the shield pickup taken
// gives "end|120|1", without it "end|120|0".
std::string EndOf(int score, bool power) { return "end|" + std::to_string(score) + "|" + (power ? "1" : "0"); }

class WallRunnerMatchEnd : public WallRunnerMatch {
 public:
  // Plays a match of this mode with the autoplay until its end text, noting when the player died.
  void PlayToTheEnd(const std::string& mode, int stopAfter) {
    // The launch comes first because the death handler below is added to the hub of the loaded
    // scene; a reload makes a new hub. The handler is in place before the wait at the end runs the
    // match. A failed assert leaves only this helper, not the test that called it.
    Launch();
    Command(mode);
    Autoplay(AutoplayMode::Play, stopAfter);
    Hub().OnPlayerDieEvent.Add([this] {
      diedAt = rt.time.RealtimeSinceStartup();
      // Taken at the moment of death, so a test can compare it with the score in the end text and
      // show that the run earned nothing during the delay between the two.
      diedWith = Scores().Score();
    });
    ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  }
  // Real time of the death, since the end delay is checked in real seconds. Both fields stay at -1
  // while no death has been reported.
  double diedAt = -1;
  int diedWith = -1;
};

TEST_F(WallRunnerMatch, GameReadyComesOneFrameAfterTheSceneStarts) {
  Command("launch|kelp_wall_runner|debug");
  // Both checks follow the same tick, so a log line and an event of one frame would get the same
  // number and fail the comparison below. Only the first frame with the log line counts, and 600
  // frames bound the wait.
  int started = -1, ready = -1;
  for (int frame = 0; frame < 600 && ready < 0; ++frame) {
    rt.Tick();
    if (started < 0 && Logged("* GENERIC GAME CONTROLLER SETTINGS *")) started = frame;
    if (Count("gameReady") > 0) ready = frame;
  }
  ASSERT_GE(started, 0);
  EXPECT_EQ(ready, started + 1);
  // The trace holds log lines and events in one sequence, so an index exactly one higher means
  // that nothing came between the two.
  EXPECT_EQ(TraceIndex("log info * SEND MESSAGE FROM VESSA *") + 1, TraceIndex("event gameReady"));
}

TEST_F(WallRunnerMatchEnd, AChallengeEndsOnceWithTheRunsScoreAfterTheDeathDelay) {
  PlayToTheEnd("challenge|c1|10", 120);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
  // Must hold before the first end text is read by index below.
  ASSERT_EQ(EndTexts().size(), 1u);
  const int score = Scores().Score();
  EXPECT_EQ(score, Scores().MovewmentScore.Value() + Scores().CollectableScore.Value());
  // The autoplay stops at 120, so a lower score would mean that the player died while it was still
  // tapping.
  EXPECT_GE(score, 120);
  EXPECT_EQ(diedWith, score);
  EXPECT_EQ(EndTexts()[0], EndOf(score, false));
  EXPECT_EQ(TraceIndex("log info * End From Vessa Score:" + std::to_string(score) + " *") + 1,
            TraceIndex("event " + EndTexts()[0]));
  EXPECT_LT(TraceIndex("log info Launch END MATCH"), TraceIndex("event " + EndTexts()[0]));
  // 0.3 s of scaled time after the death, at the time scale of 1 the death sets.
  EXPECT_NEAR(eventTimes.back() - diedAt, 0.3, rt.Step() * 1.5);
  // The opponent's points hold every point of the player's.
  EXPECT_GE(Scores().EnemyScore.Value(), score);

  // After the death: the world stands, the time scale is 1, taps send nothing, the state stays.
  const float y = engine::GameObject::Find(wall_names::kChunks)->transform.Position().y;
  // Counted before the taps, so that an event sent by any of the five, or during the 2.5 s they
  // take, shows up as a difference.
  const size_t sent = events.size();
  for (int i = 0; i < 5; ++i) {
    Tap();
    rt.RunSeconds(0.5);
  }
  EXPECT_EQ(engine::GameObject::Find(wall_names::kChunks)->transform.Position().y, y);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  EXPECT_EQ(events.size(), sent);
  EXPECT_EQ(Game().gameState, GameState::IN_GAME);
  EXPECT_EQ(Scores().Score(), score);
  EXPECT_FALSE(Hub().MainUI()->buttonRestart->gameObject.ActiveSelf());  // the scene asks for no restart button
  // Nothing went to the backend.
  for (const auto& line : trace) EXPECT_EQ(line.find("[VAZ SDK]"), std::string::npos) << line;
}

TEST_F(WallRunnerMatchEnd, TrainingSendsTheSameEvents) {
  PlayToTheEnd("training", 60);
  EXPECT_FALSE(Game().withIA);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(EndTexts(), std::vector<std::string>{EndOf(Scores().Score(), false)});
  EXPECT_EQ(Game().gameState, GameState::IN_GAME);
}

TEST_F(WallRunnerMatch, TheEndTextLeavesAfterTheDeathDelayOfRealTimeWhateverTheTimeScaleWas) {
  Launch();
  Command("training");
  rt.RunFrames(2);
  Tap();
  // The scale is 1 + score / 6000, so 3000 points lead to 1.5. At that scale a delay of 0.3 scaled
  // seconds would last only 0.2 real ones, which is what the last check tells apart.
  Scores().MovewmentScore.SetValue(3000);  // raises the time scale to 1.5
  ASSERT_TRUE(RunUntil([&] { return rt.time.TimeScale() > 1.4f; }, 3));
  bool killed = false;
  // The second argument marks the hit as an obstacle, which kills in mid-leap too; the tap above
  // may have left the player in the air. The first argument receives whether the hit killed.
  Hub().KillPlayer(killed, true);
  ASSERT_TRUE(killed);
  const double died = rt.time.RealtimeSinceStartup();
  ASSERT_TRUE(RunUntilEventPrefix("end|", 2));
  EXPECT_NEAR(eventTimes.back() - died, 0.3, rt.Step() * 1.5);
}

// Kept: the first press sends "start" even before a mode; the mode then sets the state to TUTO.
TEST_F(WallRunnerMatch, APressBeforeTheModeStillStartsTheRun) {
  Launch();
  Tap();
  rt.Tick();
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Game().gameState, GameState::IN_GAME);
  Command("challenge|c1|10");
  rt.RunFrames(2);
  EXPECT_EQ(Game().gameState, GameState::TUTO);
  // The mode arrived after the press and moved the state back to TUTO, but it must not lead to a
  // second "start".
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(WallRunnerMatch, ShieldPickupsShowByRollAndTheFirstOneTakenIsReported) {
  Launch();
  // The host grants the power before it sends the mode, so the pickups can roll with the grant
  // known.
  Command(R"(powers|{"powers":[{"type":"power_1","value":5}]})");
  Command("challenge|c1|10");
  rt.RunFrames(2);
  // Every pickup rolled, each off the track, and shows exactly when it drew a 1.
  const auto& pickups = Hub().PowerupController()->PowerEffect;
  ASSERT_GE(pickups.size(), 6u);
  std::vector<std::string> rolls;
  // A roll is a log line made of the bare number. The rolls are matched to the pickups by
  // position, so the count check below must pass before they are indexed.
  for (const auto& line : logs)
    if (line == "0" || line == "1" || line == "2") rolls.push_back(line);
  ASSERT_EQ(rolls.size(), pickups.size());
  int shown = 0;
  for (size_t i = 0; i < pickups.size(); ++i) {
    EXPECT_EQ(pickups[i]->bodyBonus->gameObject.ActiveSelf(), rolls[i] == "1") << i;
    shown += rolls[i] == "1" ? 1 : 0;
  }
  // At least one pickup must show and at least one must stay hidden; otherwise the comparison in
  // the loop would also pass if the roll had no effect.
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, static_cast<int>(pickups.size()));
  EXPECT_TRUE(Hub().MainUI()->shieldImage->gameObject.ActiveSelf());

  Autoplay(AutoplayMode::Power, 400);
  ASSERT_TRUE(RunUntilEvent("usedPower", 150));
  const double taken = rt.time.RealtimeSinceStartup();
  EXPECT_TRUE(Player().Shield);
  EXPECT_TRUE(Player().shieldEffect[0]->ActiveSelf());
  // Taking one pickup hides them all, which is why the power can be reported only once in the
  // match.
  for (const auto& p : pickups) EXPECT_FALSE(p->bodyBonus->gameObject.ActiveSelf());
  // About 5 s of real time, whatever the time scale.
  ASSERT_TRUE(RunUntil([&] { return !Player().Shield || Player().IsDie; }, 10));
  // The wait above also ends on a death, and the duration measured below means something only if
  // the shield ran out by itself.
  ASSERT_FALSE(Player().IsDie);
  EXPECT_NEAR(rt.time.RealtimeSinceStartup() - taken, 5, 0.1);
  EXPECT_EQ(TraceIndex("log info * UsedPower From Vessa *") + 1, TraceIndex("event usedPower"));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_EQ(EndTexts(), std::vector<std::string>{EndOf(Scores().Score(), true)});
}

TEST_F(WallRunnerMatch, WithoutThePowerNoShieldShows) {
  Launch();
  Command(R"(powers|{"powers":[{"type":"power_2","value":5}]})");
  Command("challenge|c1|10");
  Autoplay(AutoplayMode::Power, 300);
  const auto pickups = engine::FindObjectsOfType<Plov_ShieldBonus>(true);
  ASSERT_FALSE(pickups.empty());
  bool anyShown = false;
  ASSERT_TRUE(RunUntil([&] {
    // The flag keeps its value once set, so a pickup that shows for a moment in the middle of the
    // match is still caught at the end.
    for (auto* p : pickups) anyShown = anyShown || p->bodyBonus->gameObject.ActiveSelf();
    return Count("end|" + std::to_string(Scores().Score()) + "|0") > 0;
  }, 200));
  EXPECT_FALSE(anyShown);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_FALSE(Hub().MainUI()->shieldImage->gameObject.ActiveSelf());
}

TEST_F(WallRunnerMatch, TheNamesShowOnTheMatchScreen) {
  Launch();
  Command("names|Ann|Bob");
  rt.RunFrames(1);
  EXPECT_EQ(Hub().MainUI()->playerName->text(), "Ann");
  EXPECT_EQ(Hub().MainUI()->enemyName->text(), "Bob");
}

TEST_F(WallRunnerMatch, BackgroundAndPauseChangeNothing) {
  Launch();
  Command("challenge|c1|10");
  Autoplay(AutoplayMode::Play, 400);
  ASSERT_TRUE(RunUntilEvent("start", 10));
  rt.RunSeconds(2);
  const size_t sent = events.size();
  const int score = Scores().Score();
  Command("appInBackground");
  rt.RunFrames(1);
  rt.Pause(true);
  // The wall clock moves on by 30 s while the game is paused. The score and the state must go on
  // from where they were, and the log must report the 30.
  rt.AdvanceWallClock(30);
  rt.Pause(false);
  Command("appOnResume");
  rt.RunSeconds(1);
  EXPECT_EQ(events.size(), sent);
  EXPECT_GT(Scores().Score(), score);
  EXPECT_FALSE(Player().IsDie);
  EXPECT_EQ(Game().gameState, GameState::IN_GAME);
  EXPECT_TRUE(Logged("* OnApplicationPause\uFFFDTrue *"));
  EXPECT_TRUE(Logged("* isPause is False"));
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 30"));
}

TEST_F(WallRunnerMatchEnd, RetryReloadsTheSceneAndASecondMatchPlays) {
  PlayToTheEnd("challenge|c1|10", 50);
  const std::string first = EndTexts()[0];
  // The hub's id tells the reloaded scene from the old one, since Hub() gives back whichever
  // instance is current.
  const int64_t before = Hub().GetInstanceID();
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_NE(Hub().GetInstanceID(), before);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  EXPECT_EQ(Scores().Score(), 0);
  Command("challenge|c1|10");
  Autoplay(AutoplayMode::Play, 80);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  // The harness keeps its events across the reload, so the counts cover both matches: two starts
  // and two end texts, the second match's being the one at index 1.
  EXPECT_EQ(Count("start"), 2);
  ASSERT_EQ(EndTexts().size(), 2u);
  EXPECT_EQ(EndTexts()[1], EndOf(Scores().Score(), false));
  EXPECT_GE(Scores().Score(), 80);
}

}  // namespace
