// Whole jumper matches through the host's commands, headless, with the autoplay tilting and tapping as a person.
#include <cmath>
#include <regex>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_shoot_parent.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

namespace names = jumper_names;

// One step's worth of slack on a time measured in frames.
constexpr double kFrame = 1.0 / 60.0;

// What a whole match looked like from outside, frame by frame.
struct Watch {
  double playBegan = -1;
  bool everGameOver = false;
  float cameraAtEnd = 0;
};

// Runs frames until the end text and "ghostEnd" are both out (or the time runs out), noting when play began,
// whether GAMEOVER ever showed, and the camera's height as the end text went out.
bool PlayToTheEnd(MatchHarness& h, Watch& watch, double seconds, bool wantGhost) {
  const size_t before = h.events.size();
  return h.RunUntil(
      [&] {
        GenericGameController* game = GenericGameController::Instance();
        if (game && game->gameState == GameState::GAMEOVER) watch.everGameOver = true;
        if (watch.playBegan < 0 && game && game->gameState == GameState::IN_GAME)
          watch.playBegan = h.rt.time.RealtimeSinceStartup();
        bool ended = false, ghost = false;
        for (size_t i = before; i < h.events.size(); ++i) {
          ended = ended || h.events[i].starts_with("end|");
          ghost = ghost || h.events[i] == "ghostEnd";
        }
        return ended && (ghost || !wantGhost);
      },
      seconds);
}

}  // namespace

TEST_F(JumperMatch, AChallengeReportsReadyStartEndAndTheGhostEnd) {
  Launch();
  Watch watch;
  // The camera's height as the end text leaves: the end text's score is its integer part.
  rt.host.SetSink([&](std::string_view text) {
    events.emplace_back(text);
    eventTimes.push_back(rt.time.RealtimeSinceStartup());
    trace.push_back("event " + std::string(text));
    if (text.starts_with("end|")) watch.cameraAtEnd = CameraRig().currentPosCam.y;
  });
  Command("challenge|c1|40");
  Autoplay().stopAtScore = 200;
  ASSERT_TRUE(PlayToTheEnd(*this, watch, 200, true));

  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "gameReady");
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 1);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("usedPower"), 0);

  // "start" gameSpeed seconds after play began.
  EXPECT_NEAR(TimeOf("start") - watch.playBegan, Game()->gameSpeed, 2 * kFrame);
  // The end text at the death, with the camera's height as the score and no power.
  const int score = engine::Mathf::TruncToInt(watch.cameraAtEnd);
  EXPECT_GE(score, 200);
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(score) + "|0");
  EXPECT_EQ(Scores().score, score);
  EXPECT_FALSE(Player().isAlive);
  EXPECT_LT(TraceIndex("log info Launch END MATCH"), TraceIndex("event " + EndTexts()[0]));
  EXPECT_EQ(TraceIndex("log info * End From Vessa Score:" + std::to_string(score) + " *") + 1,
            TraceIndex("event " + EndTexts()[0]));
  // "ghostEnd" one second after the plan's last slot.
  const double slots = static_cast<double>(Ghost().tabScore.size());
  EXPECT_EQ(Ghost().maxTime, 2);
  EXPECT_NEAR(TimeOf("ghostEnd") - watch.playBegan, slots + 1, (slots + 1) * 2 * kFrame);
  // The ghost's label eases onto the target.
  RunUntil([] { return false; }, 2);
  EXPECT_EQ(Scores().ghostScore, 40);
  EXPECT_EQ(Ui().tGhostScore->text(), "40");

  EXPECT_FALSE(watch.everGameOver);
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
  EXPECT_TRUE(requests.empty());
  // After both ends, nothing more goes out.
  const size_t sent = events.size();
  RunUntil([] { return false; }, 10);
  EXPECT_EQ(events.size(), sent);
}

TEST_F(JumperMatch, TrainingSendsOnlyReady) {
  Launch();
  Command("training");
  Autoplay().stopAtScore = 100;
  ASSERT_TRUE(RunUntil([&] { return JumperGameEntry().matchOver(); }, 120));
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"});
  EXPECT_TRUE(Logged("Launch END MATCH"));
  EXPECT_GE(Scores().score, 100);
  EXPECT_TRUE(requests.empty());
}

TEST_F(JumperMatch, ShotsTakeEnemiesAndTheEndCarriesThePowerFlag) {
  Launch();
  Grant("3");
  Command("challenge|c1|10");
  JumperAutoplay& autoplay = Autoplay(AutoplayMode::Power);
  autoplay.stopAtScore = 600;
  // Enemies and shots alive last frame, to see a shot and the enemy it passed through go together.
  std::vector<engine::Ref<engine::GameObject>> enemies, shots;
  int shotKills = 0;
  auto look = [&] {
    bool shotGone = false;
    for (auto& s : shots) shotGone = shotGone || !s;
    for (auto& e : enemies)
      if (!e && shotGone) ++shotKills;
    enemies.clear();
    shots.clear();
    for (engine::Transform* child : Spawner().HolderObjects->Children()) {
      const std::string_view n = child->gameObject.name;
      if (n == names::kEnemyShip || n == names::kEnemySpike || n == names::kEnemyHole) enemies.emplace_back(&child->gameObject);
    }
    for (JumpShootParent* shot : engine::FindObjectsOfType<JumpShootParent>()) shots.emplace_back(&shot->gameObject);
    return !EndTexts().empty();
  };
  ASSERT_TRUE(RunUntil(look, 200));
  RunUntil([] { return false; }, 1);
  EXPECT_GE(autoplay.shotsTapped, 1);
  EXPECT_GE(shotKills, 1);
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_TRUE(Game()->usedPower);
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(std::regex_match(EndTexts()[0], std::regex(R"(end\|[0-9]+\|1)"))) << EndTexts()[0];
  EXPECT_LT(EventIndex("usedPower"), EventIndex(EndTexts()[0]));
  // The death takes what shots are left.
  EXPECT_EQ(Power().value, -1);
}

TEST_F(JumperMatch, AFallInTheTutorialStartsPlayAndEndsItAtTheNextStep) {
  Launch();
  // Nothing under the player: it falls through the first step's breaking platform to the death line.
  engine::Destroy(engine::GameObject::Find(names::kStartPlatform));
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilEventPrefix("end|", 20));
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|0"});
  EXPECT_EQ(Count("start"), 0);
  ASSERT_TRUE(RunUntilEvent("start", 3));
  EXPECT_LT(EventIndex("end|0|0"), EventIndex("start"));
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
}

// The same seed, the same commands and the same tilt give the same match; the commands that must change nothing
// are slipped in mid-play.
TEST_F(JumperMatch, NamesBackgroundResumeAndPauseChangeNothing) {
  auto play = [](MatchHarness& h, bool disturb) {
    h.rt.MakeCurrent();
    h.Command("launch|kelp_jumper|debug");
    EXPECT_TRUE(h.RunUntilEvent("gameReady", 10));
    h.Command("challenge|c1|30");
    AttachJumperAutoplay(h.rt.scenes.GetActiveScene(), AutoplayMode::Play);
    engine::FindObjectOfType<JumperAutoplay>()->stopAtScore = 150;
    h.RunUntil([] { return false; }, 4);
    if (disturb) {
      h.Command("names|Player|Opponent");
      h.Command("appInBackground");
      h.RunUntil([] { return false; }, 0.5);
      h.rt.Pause(true);
      h.rt.AdvanceWallClock(7);
      h.rt.Pause(false);
      h.Command("appOnResume");
    } else {
      h.RunUntil([] { return false; }, 0.5);
    }
    EXPECT_TRUE(h.RunUntilEventPrefix("end|", 200));
    EXPECT_TRUE(h.RunUntil([&] { return h.Count("ghostEnd") == 1; }, 30));
    return std::make_pair(h.events, h.rt.time.FrameCount());
  };
  MatchHarness quiet({JumperGameEntry()});
  const auto reference = play(quiet, false);
  rt.MakeCurrent();
  const auto disturbed = play(*this, true);
  EXPECT_EQ(disturbed.first, reference.first);
  EXPECT_EQ(disturbed.second, reference.second);
  EXPECT_TRUE(Logged("* OnApplicationPause\u00A0True *"));
  EXPECT_TRUE(Logged("* isPause is False"));
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 7"));
}

TEST_F(JumperMatch, RetryReloadsAndASecondMatchPlays) {
  Launch();
  Command("challenge|c1|10");
  Autoplay().stopAtScore = 60;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 100));
  ASSERT_TRUE(RunUntil([&] { return Count("ghostEnd") == 1; }, 30));
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(Game()->gameState, GameState::HOME);
  EXPECT_TRUE(Player().isAlive);
  Command("challenge|c2|10");
  Autoplay().stopAtScore = 60;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 100));
  EXPECT_EQ(Count("gameReady"), 2);
  EXPECT_EQ(Count("start"), 2);
  EXPECT_EQ(EndTexts().size(), 2u);
}

TEST_F(JumperMatch, WithoutTheSceneFlagAChallengeSendsOnlyReadyAndUsedPower) {
  Launch();
  Ui().activeSDK = false;
  Grant("2");
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  engine::Input::Current().InjectTap({540, 960});
  RunUntil([] { return false; }, 1);
  Player().ActionDead();
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"gameReady", "usedPower"}));
}

TEST_F(JumperMatch, OnlyPowerOneIsGranted) {
  Launch();
  Command(R"(powers|{"powers":[{"type":"power_2","value":5}]})");
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  EXPECT_FALSE(Game()->withPower);
  EXPECT_FALSE(Ui().panelPower->ActiveSelf());
  engine::Input::Current().InjectTap({540, 960});
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_TRUE(engine::FindObjectsOfType<JumpShootParent>().empty());
}
