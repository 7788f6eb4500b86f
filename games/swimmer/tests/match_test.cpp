/*
 * Plays whole matches through host commands and taps, then checks the phase, the events sent to
 * the host and their order in the log. Most cases launch the game, choose a mode, wait for
 * PRESS_TO_PLAY and only then tap or attach the autoplay, since play begins with the first tap.
 * The singletons are read directly for state that no event carries.
 */
#include <limits>

#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/parallax_left.h"
#include "games/swimmer/pipe_script.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/score_controller.h"
#include "games/swimmer/shield_power.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/tests/swimmer_match.h"
#include "games/swimmer/ui_controller.h"

namespace {

GameState Phase() { return GenericGameController::Instance()->gameState; }

TEST_F(SwimmerMatch, ChallengeGhostPassesItsTargetThenThePlayerEnds) {
  Launch();
  Command("challenge|c1|5");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  // The required score is the target plus one: the ghost has to beat 5, so it needs 6.
  EXPECT_EQ(IAController::Instance()->RequiredScore, 6);
  // Nothing starts before the first tap.
  rt.RunSeconds(2);
  EXPECT_EQ(Count("start"), 0);
  EXPECT_EQ(SpawnerController::Instance()->pipesNumber, 0);

  // The player stops after 8 pipes, beyond the ghost's crash, so both endings occur in one match
  // and the score in the end text is known.
  Autoplay(AutoplayMode::Play, 8);
  int ghostPassed = -1, crashPipe = -1;
  // This handler fills events and trace itself, as the checks further down read them. The ghost's
  // state is taken inside it, at the moment of the event, because pipes keep moving and being
  // removed afterwards.
  rt.host.SetSink([&](std::string_view text) {
    events.emplace_back(text);
    trace.push_back("event " + std::string(text));
    if (text != "ghostEnd") return;
    IAController* ghost = IAController::Instance();
    ghostPassed = ghost->PipeIndex - 1;  // the retargets before the crash pipe's
    // The pipe closest to the ghost's fixed x is the one it hit. Index 5 is the sixth pipe, so
    // five were passed, which equals the target.
    float nearest = 1e9f;
    for (auto& p : SpawnerController::Instance()->mCurrentPipesHolder)
      if (p && std::abs(p->transform.Position().x - IAController::kStartX) < nearest) {
        nearest = std::abs(p->transform.Position().x - IAController::kStartX);
        crashPipe = p->pipeIndex;
      }
  });
  ASSERT_TRUE(RunUntilEvent("ghostEnd", 120));
  EXPECT_EQ(ghostPassed, 5);
  EXPECT_EQ(crashPipe, 5);
  EXPECT_FALSE(SDKController::Instance()->Match_End_Sent_Ghost);

  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|8|0"});
  const int logLine = TraceIndex("log info * End From Vessa Score:8 end|8|0 *");
  // A missing line has to fail here: a negative index would satisfy the order check below.
  ASSERT_GE(logLine, 0);
  EXPECT_LT(logLine, TraceIndex("event end|8|0"));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 1);
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_EQ(Phase(), GameState::GAMEOVER);
}

TEST_F(SwimmerMatch, FirstTapStartsPlayAndSendsStartOnce) {
  Launch();
  Command("challenge|c1|3");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  Tap();
  rt.RunFrames(2);
  EXPECT_EQ(Phase(), GameState::IN_GAME);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(SpawnerController::Instance()->pipesNumber, 1);  // the first pipe at once
  // Some frames pass between the taps so that the second one is a separate tap during play; it
  // must not send "start" again.
  rt.RunFrames(10);
  Tap();
  rt.RunFrames(2);
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(SwimmerMatch, NextPipeComesAfterTheInterval) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  Tap();
  SpawnerController* spawner = nullptr;
  // The pointer is fetched inside the condition and kept for the checks that follow.
  ASSERT_TRUE(RunUntil([&] { return (spawner = SpawnerController::Instance())->pipesNumber == 1; }, 1));
  PlayerController::Instance()->rb2d->SetSimulated(false);  // keeps the player alive
  int frames = 0;
  // The comma expression counts a frame and then yields false, so frames holds the number of
  // checks made between the first pipe and the second.
  ASSERT_TRUE(RunUntil([&] { return spawner->pipesNumber == 2 || (++frames, false); }, 3));
  // The second pipe is far below the first pace step at 20, so the default 1.7 s still applies.
  // The margin of one and a half frames allows for the timer firing on a whole frame.
  EXPECT_NEAR(frames * rt.Step(), 1.7, rt.Step() * 1.5);
}

TEST_F(SwimmerMatch, TrainingSendsOnlyGameReady) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  EXPECT_FALSE(IAController::Instance()->IAPlayer->ActiveSelf());
  Autoplay(AutoplayMode::Play, 3);
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::GAMEOVER; }, 120));
  // Gives a late event time to show up before the whole list is compared.
  rt.RunSeconds(3);
  EXPECT_EQ(ScoreController::Instance()->score, 3);
  // Comparing the full list proves that neither "start" nor an end text was sent, which separate
  // counts would leave open.
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"});
  EXPECT_TRUE(UIController::Instance()->panelGameOver->ActiveSelf());
}

TEST_F(SwimmerMatch, SwimmerThatStopsTappingDies) {
  Launch();
  Command("challenge|c1|5");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  Tap();
  // Without taps the swimmer dies before passing a pipe, hence a score of 0 in the end text.
  ASSERT_TRUE(RunUntilEventPrefix("end|", 5));
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|0"});
  EXPECT_TRUE(Logged("DEAD TRIGGER"));
}

TEST_F(SwimmerMatch, LargestTargetDoesNotWrap) {
  Launch();
  Command("challenge|c1|2147483647");
  rt.RunFrames(2);
  // Adding one to the largest 32-bit value would overflow, so the required score stays at that
  // value.
  EXPECT_EQ(IAController::Instance()->RequiredScore, std::numeric_limits<int32_t>::max());
}

TEST_F(SwimmerMatch, PowerShieldAbsorbsOneContact) {
  Launch();
  // The powers come before the challenge, so the shield is already granted when the panels for
  // PRESS_TO_PLAY are set up.
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":4}]}");
  Command("challenge|c1|20");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  EXPECT_TRUE(GenericGameController::Instance()->withPower);
  EXPECT_TRUE(UIController::Instance()->panelPower->ActiveSelf());
  ShieldPower& shield = *PlayerController::Instance()->drifty->GetComponent<ShieldPower>();
  EXPECT_EQ(shield.count, 1);
  EXPECT_FLOAT_EQ(shield.value, 4);

  Autoplay(AutoplayMode::Power, 4);
  ASSERT_TRUE(RunUntilEvent("usedPower", 60));
  // Checked right after the contact, while the shield is still running: the hit has used the power
  // without killing the swimmer.
  EXPECT_FALSE(PlayerController::Instance()->isDead);
  EXPECT_FALSE(Logged("DEAD TRIGGER"));
  EXPECT_TRUE(shield.inShield);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  EXPECT_EQ(Count("usedPower"), 1);
  // The plus one demands that the log line comes directly before the event, with nothing traced in
  // between.
  EXPECT_EQ(TraceIndex("log info * UsedPower From Vessa *") + 1, TraceIndex("event usedPower"));
  // Stops the test if there is no end text, since the next line reads the first element.
  ASSERT_EQ(EndTexts().size(), 1u);
  // Only the last field is checked: it is 1 once the shield was used, and 0 in the matches played
  // without a power. The score depends on how far the run gets.
  EXPECT_TRUE(EndTexts()[0].ends_with("|1"));
  EXPECT_FALSE(UIController::Instance()->panelPower->ActiveSelf());
}

TEST_F(SwimmerMatch, PowersWithoutShieldGrantNothing) {
  Launch();
  // Only the type differs in kind from the shield test's command: power_2 instead of power_1.
  Command("powers|{\"powers\":[{\"type\":\"power_2\",\"value\":4}]}");
  rt.RunFrames(2);
  EXPECT_FALSE(GenericGameController::Instance()->withPower);
}

// In a challenge every "appInBackground" sends the end text and shows the game-over screen, whatever the phase.
TEST_F(SwimmerMatch, BackgroundEndsAChallengeInEveryPhase) {
  struct Case {
    GameState phase;
    bool tap;
    const char* name;
  } cases[] = {{GameState::ANIMATION_DRIFTY, false, "intro"},
               {GameState::PRESS_TO_PLAY, false, "press to play"},
               {GameState::PRESS_TO_PLAY, true, "in game"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts a new launch in the same runtime, so events from the round before must not
    // count towards this one.
    events.clear();
    ASSERT_TRUE(LaunchDebug("drifty_kelp"));
    Command("challenge|c1|5");
    ASSERT_TRUE(RunUntil([&] { return Phase() == c.phase; }, 10));
    // Both PRESS_TO_PLAY rows wait for the same phase; the tap then carries the third one on into
    // play.
    if (c.tap) {
      Tap();
      rt.RunFrames(2);
      ASSERT_EQ(Phase(), GameState::IN_GAME);
    }
    Command("appInBackground");
    rt.RunFrames(1);
    EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|0"});
    EXPECT_EQ(Phase(), GameState::GAMEOVER);
    EXPECT_TRUE(PlayerController::Instance()->isDead);
    EXPECT_TRUE(PlayerController::Instance()->userParallax->Enabled());  // drifts while the ghost lives
    // Again after the game over: the end text goes out once more.
    Command("appInBackground");
    rt.RunFrames(1);
    EXPECT_EQ(EndTexts().size(), 2u);
  }
}

TEST_F(SwimmerMatch, BackgroundInTrainingOrBeforeAModeSendsNothing) {
  Launch();
  Command("appInBackground");
  rt.RunFrames(1);
  // The phase changes even though no mode was chosen; only the end text is tied to a challenge.
  EXPECT_EQ(Phase(), GameState::GAMEOVER);
  Command("training");
  rt.RunFrames(2);
  Command("appInBackground");
  rt.RunFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"});
}

TEST_F(SwimmerMatch, RetryReloadsTheScene) {
  Launch();
  Command("challenge|c1|5");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  Tap();
  rt.RunSeconds(1);
  // The instance ID is kept rather than the pointer, because a new object could be placed at the
  // old one's address.
  const int64_t before = GenericGameController::Instance()->GetInstanceID();
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  GenericGameController* after = GenericGameController::Instance();
  EXPECT_NE(before, after->GetInstanceID());
  // The rebuilt scene waits for a new command: no mode is carried over, and the pipe count starts
  // from 0 again.
  EXPECT_EQ(after->gameState, GameState::HOME);
  EXPECT_EQ(after->playMode, PlayMode::UNDEFINED);
  EXPECT_EQ(SpawnerController::Instance()->pipesNumber, 0);
  EXPECT_EQ(Count("gameReady"), 2);
}

}  // namespace
