// Whole dino matches through the host commands, headless.
#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "engine/net/http_client.h"
#include "engine/ui/canvas_group.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_player_invincible.h"
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_score_ui.h"
#include "games/dino_runner/dino_target_point_controller.h"
#include "games/dino_runner/dino_time_manager.h"
#include "games/dino_runner/dino_tutorial_ui.h"
#include "games/dino_runner/scene_names.h"
#include "games/dino_runner/scene_values.h"
#include "games/dino_runner/tests/dino_match.h"

namespace {

namespace v = dino_scene;

GameState Phase() { return GenericGameController::Instance()->gameState; }

// What one whole match with the autoplay gave.
struct Played {
  int scoreAtDeath = -1;
  int deaths = 0;
  int bossesBeaten = 0;
  double deathTime = -1;   // real time of the first death
  double deathClock = -1;  // scaled time of the first death
  double levelEndClock = -1;
  int64_t levelEndFrame = -1;
  int64_t launcherFrame = -1;
  bool leadWalkedToTheEnd = false;
};

class DinoWholeMatch : public DinoMatch {
 public:
  // Plays from "gameReady" with the given commands to the launcher's return.
  Played Play(std::vector<std::string> commands, AutoplayMode mode, float stopAfter = -1) {
    Played played;
    Launch();
    rt.System<engine::HttpClient>().requestStarted.Add(
        [this](std::string_view, std::string_view, std::string_view) { ++requests; });
    for (auto& c : commands) Command(c);
    Autoplay(mode, stopAfter);
    rt.RunFrames(1);
    Hub().PlayerController()->HealthSystem()->OnZeroHealth.Add([&played, this](DINO_HealthSystem*) {
      if (played.deaths++ == 0) {
        played.leadWalkedToTheEnd = Hub().TargetPointController()->TargetPoints().back()->IsWalking();
        played.scoreAtDeath = Hub().ScoreSystem()->CurretnScore();
        played.deathTime = rt.time.RealtimeSinceStartup();
        played.deathClock = rt.time.NowPrecise();
      }
    });
    Hub().OnLevelEnd.Add([&played, this] {
      if (played.levelEndFrame < 0) {
        played.levelEndFrame = rt.time.FrameCount();
        played.levelEndClock = rt.time.NowPrecise();
      }
    });
    Hub().BossManager()->OnBossDie.Add([&played] { ++played.bossesBeaten; });
    const int handle = rt.scenes.GetActiveScene().Handle();
    EXPECT_TRUE(RunUntil([&] { return rt.scenes.GetActiveScene().Handle() != handle; }, 600));
    played.launcherFrame = rt.time.FrameCount();
    return played;
  }
  int requests = 0;
};

TEST_F(DinoWholeMatch, ChallengeEndsOnceAtZeroHealthAndReturnsToTheLauncher) {
  const Played played = Play({"names|Ann|Bob", "challenge|c1|200"}, AutoplayMode::Play);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(played.scoreAtDeath) + "|0");
  EXPECT_EQ(played.deaths, 1);
  EXPECT_GE(played.bossesBeaten, 1);  // it follows the bones while a boss is up
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_GE(TraceIndex("log info * End From Vessa Score:" + std::to_string(played.scoreAtDeath) + " *"), 0);
  // The level ends levelEndOffcet scaled seconds after the death; the launcher comes the frame after.
  EXPECT_NEAR(played.levelEndClock - played.deathClock, v::kLevelEndSeconds, 0.1);
  EXPECT_EQ(played.launcherFrame, played.levelEndFrame + 1);
  EXPECT_EQ(rt.scenes.GetActiveScene().BuildIndex(), 0);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  EXPECT_FLOAT_EQ(rt.time.FixedDeltaTime(), 0.02f);
  EXPECT_EQ(requests, 0);
  // The track never ran out ahead of the runner: no pool was empty and the lead point walked till the end.
  EXPECT_FALSE(Logged("Null CHUNK"));
  // Nothing else went wrong on the way (the boss's meal is logged as an error by the game itself).
  for (const std::string& line : trace) {
    if (line.starts_with("log error ")) {
      EXPECT_TRUE(line.starts_with("log error Start eat Player ")) << line;
    }
  }
  EXPECT_TRUE(played.leadWalkedToTheEnd);
}

TEST_F(DinoWholeMatch, TrainingSendsTheSameEnd) {
  const Played played = Play({"training"}, AutoplayMode::Play);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(played.scoreAtDeath) + "|0");
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(requests, 0);
}

TEST_F(DinoWholeMatch, SeekingTheInvincibilityUsesThePowerOnce) {
  Play({"powers|{\"powers\":[{\"type\":\"power_1\",\"value\":2}]}", "challenge|c1|200"}, AutoplayMode::Power);
  EXPECT_EQ(Count("usedPower"), 1);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(EndTexts()[0].ends_with("|1"));
  EXPECT_LT(TraceIndex("event usedPower"), TraceIndex("event " + EndTexts()[0]));
}

TEST_F(DinoWholeMatch, ARunnerThatStopsSteeringIsEatenByTheFirstBossAtTheLatest) {
  const Played played = Play({"challenge|c1|200"}, AutoplayMode::Play, 3);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(played.bossesBeaten, 0);
  // The first boss comes within kBossMaxWait of the run and eats kTimeToEatPlayer later; the meal takes a few more.
  EXPECT_LT(played.deathTime, v::kBossMaxWait + v::kTimeToEatPlayer + 10);
}

TEST_F(DinoMatch, GameReadyAtHubStartAndTheFirstTouchSendsStartAtOnce) {
  Launch();
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_EQ(Count("start"), 0);
  // No play mode yet: a touch still starts the intro and the match for the host, in the frame it lands.
  Touch();
  rt.RunFrames(1);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Phase(), GameState::IN_GAME);
  rt.RunFrames(3);
  Touch();
  rt.RunSeconds(3);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_TRUE(Hub().isGameStarted);
}

TEST_F(DinoMatch, PowerLengthensTheInvincibilityAndIsReportedOnce) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":2}]}");
  Command("challenge|c1|100");
  StartRun();
  DINO_PowerUpController& power = *Hub().PowerUpController();
  EXPECT_EQ(power.AditionalInvTime, 2);
  EXPECT_EQ(power.AdditionalIndex(), 2);
  EXPECT_TRUE(Hub().MenuUI()->powerUpIcon->gameObject.ActiveSelf());
  // The runner runs into an invincibility pickup of 3 s.
  auto* pickup = engine::FindObjectOfType<DINO_PlayerInvincible>(true);
  ASSERT_NE(pickup, nullptr);
  DINO_HealthSystem& health = *Runner().HealthSystem();
  engine::Collider& runnerBox = *Runner().GetComponent<engine::Collider>();
  pickup->interactionTrigger->OnInteraction.Invoke(runnerBox);
  EXPECT_EQ(Count("usedPower"), 1);
  const double from = rt.time.NowPrecise();
  ASSERT_TRUE(RunUntil([&] { return !health.IsInvincible(); }, 10));
  EXPECT_NEAR(rt.time.NowPrecise() - from, 5, 0.05);
  pickup->interactionTrigger->OnInteraction.Invoke(runnerBox);
  EXPECT_EQ(Count("usedPower"), 1);
  Hub().EatPlayer();
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(EndTexts()[0].ends_with("|1"));
}

TEST_F(DinoMatch, WithoutThePowerNoUsedPowerAndNoBonusTime) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_2\",\"value\":4}]}");
  Command("challenge|c1|100");
  StartRun();
  EXPECT_EQ(Hub().PowerUpController()->AdditionalIndex(), -1);
  auto* pickup = engine::FindObjectOfType<DINO_PlayerInvincible>(true);
  pickup->interactionTrigger->OnInteraction.Invoke(*Runner().GetComponent<engine::Collider>());
  const double from = rt.time.NowPrecise();
  ASSERT_TRUE(RunUntil([] { return !Runner().HealthSystem()->IsInvincible(); }, 10));
  EXPECT_NEAR(rt.time.NowPrecise() - from, v::kInvincibleSeconds, 0.05);
  Hub().EatPlayer();
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_TRUE(EndTexts()[0].ends_with("|0"));
}

// A power value below 0 adds no time: a pickup's duration plus -1 (the absent value) could turn negative, which
// made the runner invincible for good.
TEST_F(DinoMatch, ANegativePowerValueAddsNoTime) {
  for (const char* value : {"-5", "-1"}) {
    Launch();
    Command(std::string("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":") + value + "}]}");
    Command("training");
    StartRun();
    EXPECT_EQ(Hub().PowerUpController()->AditionalInvTime, 0) << value;
    auto* pickup = engine::FindObjectOfType<DINO_PlayerInvincible>(true);
    pickup->interactionTrigger->OnInteraction.Invoke(*Runner().GetComponent<engine::Collider>());
    const double from = rt.time.NowPrecise();
    ASSERT_TRUE(RunUntil([] { return !Runner().HealthSystem()->IsInvincible(); }, 10)) << value;
    EXPECT_NEAR(rt.time.NowPrecise() - from, v::kInvincibleSeconds, 0.05) << value;
    Command("launch|kelp_dino_runner|debug");
    rt.RunSeconds(1);
  }
}

TEST_F(DinoMatch, NamesGoOnTheScorePanel) {
  Launch();
  Command("names|Ann|Bob");
  rt.RunFrames(1);
  DINO_ScoreUI& panel = *Hub().MenuUI()->ScoreUI();
  EXPECT_EQ(panel.playerNameText->text(), "Ann");
  EXPECT_EQ(panel.enemieNameText->text(), "Bob");
}

TEST_F(DinoMatch, AResumeDuringTheRunKillsBeforeItNothing) {
  Launch();
  Command("challenge|c1|100");
  rt.RunFrames(2);
  rt.Pause(true);
  rt.AdvanceWallClock(30);
  rt.Pause(false);
  rt.RunFrames(2);
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 30"));
  StartRun();
  rt.RunSeconds(1.5);  // past the intro's 1 s invincibility-free start: nothing can have hit it yet
  ASSERT_FALSE(Runner().HealthSystem()->IsInvincible());
  rt.Pause(true);
  rt.Pause(false);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_FALSE(Runner().isAlive);
  // Kept as the game does it: every further zero health (here a second resume) runs the death handling again.
  // An invincible runner dies all the same.
  Runner().HealthSystem()->SetInvincible(-1, true);
  rt.Pause(true);
  rt.Pause(false);
  EXPECT_EQ(EndTexts().size(), 2u);
}

// A resume kills an invincible runner too: otherwise leaving the app during an invincibility escaped the rule.
TEST_F(DinoMatch, AResumeKillsAnInvincibleRunner) {
  Launch();
  Command("training");
  rt.RunFrames(2);
  StartRun();
  auto* pickup = engine::FindObjectOfType<DINO_PlayerInvincible>(true);
  pickup->interactionTrigger->OnInteraction.Invoke(*Runner().GetComponent<engine::Collider>());
  ASSERT_TRUE(Runner().HealthSystem()->IsInvincible());
  rt.Pause(true);
  rt.Pause(false);
  EXPECT_FALSE(Runner().isAlive);
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(DinoMatch, BackgroundAndResumeCommandsChangeNothing) {
  Launch();
  Command("challenge|c1|100");
  rt.RunFrames(2);
  StartRun();
  Command("appInBackground");
  rt.RunFrames(2);
  Command("appOnResume");
  rt.RunSeconds(1);
  EXPECT_TRUE(Runner().isAlive);
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_EQ(Phase(), GameState::IN_GAME);
}

// Kept as the game does it: a boss that eats a runner already dead sends the end text again.
TEST_F(DinoMatch, ABossEatingADeadRunnerEndsAgain) {
  Launch();
  Command("challenge|c1|100");
  Hub().levelEndOffcet = 60;  // this fixture looks past the usual level end
  Autoplay(AutoplayMode::Play);
  ASSERT_TRUE(RunUntil([] { return Hub().BossManager()->IsBossSpawned(); }, 60));
  engine::FindObjectOfType<DinoRunnerAutoplay>()->mode = AutoplayMode::Off;
  Hub().EatPlayer();
  ASSERT_EQ(EndTexts().size(), 1u);
  const float clock = Hub().TimeManager()->TimeSinceStart();
  Hub().BossManager()->CurrentBoss()->EatPlayer();  // its countdown ran out
  ASSERT_TRUE(RunUntil([&] { return EndTexts().size() == 2; }, 15));
  EXPECT_TRUE(EndTexts()[1].starts_with("end|"));
  EXPECT_TRUE(EndTexts()[1].ends_with("|0"));
  // The run clock runs on after the death.
  EXPECT_GT(Hub().TimeManager()->TimeSinceStart(), clock);
}

TEST_F(DinoMatch, RetryMidRunReloadsTheScene) {
  Launch();
  Command("challenge|c1|100");
  StartRun();
  rt.RunSeconds(2);
  const int handle = rt.scenes.GetActiveScene().Handle();
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_NE(rt.scenes.GetActiveScene().Handle(), handle);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), kDinoRunnerGameId);
  EXPECT_FALSE(Hub().isGameStarted);
  EXPECT_EQ(rt.time.TimeScale(), 1);
}

TEST_F(DinoMatch, EndTextCarriesTheScoreAsIs) {
  Launch();
  Command("training");
  StartRun();
  Hub().levelEndOffcet = 60;
  DINO_ScoreSystem& score = *Hub().ScoreSystem();
  struct Case {
    int clay;
    float run;
    const char* text;
  };
  // Each further zero health sends the end text again, so one scene shows them all.
  for (const Case& c : {Case{12, 0.9f, "end|12|0"}, Case{-3, 0, "end|-3|0"}, Case{100, -7.8f, "end|93|0"}}) {
    score.clayScore = c.clay;
    score.runScore = c.run;
    Runner().HealthSystem()->ForceDisableInvincivble();
    Runner().HealthSystem()->SetCurrentHealth(0);
    EXPECT_EQ(EndTexts().back(), c.text);
  }
}

}  // namespace
