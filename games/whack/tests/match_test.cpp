/*
 * Plays matches through the host's text commands and checks the events sent back, together with
 * the log, the labels and the hub's state. A typical test launches the scene, grants powers if it
 * needs them, starts a challenge or training, lets the autoplay or its own taps play, and runs the
 * clock until the end text arrives. That text carries the score, then 1 if the power was used and
 * 0 if not. Launch comes before the commands, and a power is granted before the match that uses
 * it.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/pyx_spawner.h"
#include "games/whack/tests/whack_match.h"

namespace {

namespace names = whack_names;

// Counts HTTP requests from construction on, so those made during the launch would count too.
class WhackFlow : public WhackMatch {
 protected:
  WhackFlow() {
    rt.System<engine::HttpClient>().requestStarted.Add(
        [this](std::string_view, std::string_view, std::string_view) { ++requests; });
  }

  // Needs at least one recorded event, since back() on an empty vector is undefined.
  double LastEventTime() const { return eventTimes.back(); }

  int requests = 0;
};

TEST_F(WhackFlow, GameReadyComesOneFrameAfterTheSceneStarts) {
  // Sends the launch command itself, so that the run can stop on the frame of the settings log
  // line, one frame before the event.
  Command(std::string("launch|") + kWhackGameId + "|debug");
  ASSERT_TRUE(RunUntil([&] { return Logged("* GENERIC GAME CONTROLLER SETTINGS *"); }, 10));
  EXPECT_EQ(Count("gameReady"), 0);
  rt.RunFrames(1);
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_TRUE(Logged("* SEND MESSAGE FROM VESSA *"));
}

TEST_F(WhackFlow, AChallengeStartsAtTheChoiceAndEndsAfterTheLastLife) {
  Launch();
  Command("names|Ann|Bob");
  Command("challenge|c1|100");
  rt.RunFrames(2);
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::TUTO);
  // The start event waits for the player's choice of character; the challenge command alone does
  // not send it.
  EXPECT_EQ(Count("start"), 0);
  // Picks character 2, which takes entries 2 and 7 out of the pop-ups.
  Autoplay(AutoplayMode::Play, 2);
  const Played p = PlayToTheEnd();
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(p.scoreAtEnd) + "|0");
  EXPECT_GT(p.scoreAtEnd, 500);
  EXPECT_TRUE(Logged("* End From Vessa Score:" + std::to_string(p.scoreAtEnd) + " *"));
  // 1.5 s of scaled time after the last life.
  EXPECT_NEAR(LastEventTime() - p.lastLifeAt, 1.5, 2 * rt.Step());
  EXPECT_EQ(Count("start"), 1);
  EXPECT_LT(TraceIndex("log info Launch TUTORIAL"), TraceIndex("log info Launch START MATCH"));
  // Logs and events share one trace, so their order can be compared; exactly one entry lies
  // between these two.
  EXPECT_EQ(TraceIndex("log info Launch START MATCH") + 2, TraceIndex("event start"));
  EXPECT_LT(TraceIndex("log info Launch END MATCH"), TraceIndex("event " + EndTexts()[0]));
  // The chosen pair never pops up; the others all do.
  EXPECT_EQ(p.poppedUp.count(2) + p.poppedUp.count(7), 0u);
  EXPECT_EQ(p.poppedUp.size(), 8u);
  EXPECT_FALSE(p.everGameOver);
  EXPECT_TRUE(p.ghostLabelMoved);
  EXPECT_EQ(TextOf(names::kPlayerName), "Ann");
  EXPECT_EQ(TextOf(names::kEnemieName), "Bob");
  // Ten more seconds would bring out a second end text or a late ghost event. The state stays
  // IN_GAME even after the end.
  rt.RunSeconds(10);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::IN_GAME);
  EXPECT_EQ(requests, 0);
}

TEST_F(WhackFlow, TrainingSendsTheSameWithTheGhostAtZero) {
  Launch();
  Command("training");
  Autoplay();
  const Played p = PlayToTheEnd();
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(p.scoreAtEnd) + "|0"});
  EXPECT_EQ(Count("start"), 1);
  EXPECT_FALSE(GenericGameController::Instance()->withIA);
  EXPECT_FALSE(p.ghostLabelMoved);
  EXPECT_EQ(Score().enemieScore, 0);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(requests, 0);
}

// The first bad tap starts the power and already scores; bad characters then score instead of costing lives until
// its 5 + 2 s are over.
TEST_F(WhackFlow, ThePowerLetsBadHitsScoreAndTheEndTextCarriesIt) {
  Launch();
  Command(PowersCommand("5"));
  Command("challenge|c1|100");
  Autoplay();
  // The autoplay keeps hitting good characters during the wait, so escapes do not use up the lives
  // before a bad one is up.
  PYX_Dog* first = WaitUp(false, 60);
  ASSERT_NE(first, nullptr);
  int32_t lives = Hub().hpCount, score = Score().Score();
  TapObject(UpObject(*first), 9);
  rt.RunFrames(1);
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_EQ(Hub().hpCount, lives);
  EXPECT_GT(Score().Score(), score);
  // The clock is read a frame after the tap that started the power, so the loop stops at 6.8 s to
  // stay inside the 7 s.
  const double from = rt.time.RealtimeSinceStartup();
  auto elapsed = [&] { return rt.time.RealtimeSinceStartup() - from; };
  while (elapsed() < 6.8) {
    // The wait gets just the time left, and a null result means that no further bad character came
    // up within it.
    PYX_Dog* bad = WaitUp(false, 6.8 - elapsed());
    if (!bad || elapsed() >= 6.8) break;
    lives = Hub().hpCount;
    score = Score().Score();
    TapObject(UpObject(*bad), 9);
    rt.RunFrames(2);
    EXPECT_EQ(Hub().hpCount, lives);
    EXPECT_GT(Score().Score(), score);
  }
  // Past its 7 s a bad hit costs a life again.
  RunUntil([&] { return elapsed() > 7.05; }, 2);
  ASSERT_FALSE(Hub().PowerupController()->IsPowerActive());
  PYX_Dog* late = WaitUp(false, 30);
  ASSERT_NE(late, nullptr);
  lives = Hub().hpCount;
  // With no life left the loss checked below could not show.
  ASSERT_GT(lives, 0);
  TapObject(UpObject(*late), 9);
  rt.RunFrames(2);
  EXPECT_EQ(Hub().hpCount, lives - 1);
  const Played p = PlayToTheEnd();
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(p.scoreAtEnd) + "|1"});
  // Still 1: the late bad hit cost a life and did not start the power again.
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_LT(TraceIndex("event start"), TraceIndex("event usedPower"));
}

TEST_F(WhackFlow, ThePowerAutoplayTapsOneBadCharacter) {
  Launch();
  Command(PowersCommand("5"));
  Command("training");
  WhackAutoplay& autoplay = Autoplay(AutoplayMode::Power);
  ASSERT_TRUE(RunUntilEvent("usedPower", 60));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 300));
  EXPECT_EQ(autoplay.BadTaps(), 1);
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_TRUE(EndTexts()[0].ends_with("|1"));
}

TEST_F(WhackFlow, APowerValueBelowZeroGrantsNothing) {
  for (const char* body :
       {"{\"powers\":[{\"type\":\"power_1\"}]}", "{\"powers\":[{\"type\":\"power_1\",\"value\":-1}]}",
        "{\"powers\":[{\"type\":\"power_1\",\"value\":-0.5}]}"}) {
    // The bodies cover a missing value, -1 and -0.5; the last is a case of its own because its
    // whole part is 0, not negative.
    SCOPED_TRACE(body);
    Launch();
    Command(std::string("powers|") + body);
    Command("challenge|c1|100");
    EnterPlay();
    EXPECT_FALSE(Shows(names::kPowerIcon));
    PYX_Dog* bad = WaitUp(false, 30, true);
    ASSERT_NE(bad, nullptr);
    const int32_t lives = Hub().hpCount;
    TapObject(UpObject(*bad));
    rt.RunFrames(2);
    EXPECT_EQ(Hub().hpCount, lives - 1);
    EXPECT_EQ(Count("usedPower"), 0);
  }
}

TEST_F(WhackFlow, ThePowerIsTheLastGrantsWholeSeconds) {
  Launch();
  Command(
      "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":3},{\"type\":\"power_2\",\"value\":9},"
      "{\"type\":\"power_1\",\"value\":7.9}]}");
  rt.RunFrames(1);
  // Of 3, 9 and 7.9 the last one counts, cut to 7; the grants are neither added up nor compared
  // for the largest.
  EXPECT_FLOAT_EQ(Hub().PowerupController()->powerupDuraion, 7);
  EXPECT_TRUE(Shows(names::kPowerIcon));
  // A later command replaces the 7, and a value too large for an int32_t stops at its maximum.
  Command(PowersCommand("1e30"));
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(Hub().PowerupController()->powerupDuraion, static_cast<float>(INT32_MAX));
}

TEST_F(WhackFlow, NoPowerStartsAfterTheEndText) {
  Launch();
  Command(PowersCommand("5"));
  Command("challenge|c1|100");
  // With no hits from the autoplay, escaping good characters use up the lives and the match ends
  // without the power.
  Autoplay().stopAfterHits = 0;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  EXPECT_EQ(EndTexts()[0].back(), '0');
  // Calls the activation directly, since the power is still unused and the end of the match has to
  // be what blocks it.
  Hub().PowerupController()->TryActivatePower();
  rt.RunFrames(2);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_FALSE(Hub().PowerupController()->IsPowerActive());
}

// The last life lost to a bad tap while a good character is up: that one still scores in the end text.
TEST_F(WhackFlow, CharactersUpAtTheLastLifeScoreUntilTheEndText) {
  StartMatch("challenge|c1|100");
  // One life left makes the next bad tap the last one.
  Hub().hpCount = 1;
  // A good one stands while a bad one is up; the others are hit as they come, so none escapes meanwhile.
  PYX_Dog* good = nullptr;
  PYX_Dog* bad = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        PYX_Dog* candidate = nullptr;
        // Both pointers are found afresh at each check, because a character seen earlier may have
        // gone down since.
        bad = nullptr;
        for (int i = 0; i < whack_scene::kHoleCount; ++i) {
          if (!StandsUp(Hole(i))) continue;
          if (Hole(i).CurrentObjectIndex() >= 5)
            bad = &Hole(i);
          else if (!candidate)
            candidate = &Hole(i);
        }
        good = candidate;
        if (good && bad) return true;
        // With one life left, a single escape would end the match before a bad character is up.
        if (good) TapObject(UpObject(*good));
        return false;
      },
      120));
  ASSERT_EQ(Hub().hpCount, 1);
  TapObject(UpObject(*bad));
  rt.RunFrames(2);
  EXPECT_EQ(Hub().hpCount, 0);
  const int32_t before = Score().Score();
  // The end text follows the last life by 1.5 s, which leaves time for this tap to count.
  TapObject(UpObject(*good));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 3));
  // The lost life reset the combo: the late hit is worth 10.
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(before + 10) + "|0");
}

TEST_F(WhackFlow, NamesShowAtOnce) {
  Launch();
  Command("names|Ann|Bob");
  rt.RunFrames(1);
  EXPECT_EQ(TextOf(names::kPlayerName), "Ann");
  EXPECT_EQ(TextOf(names::kEnemieName), "Bob");
}

// Leaving the app and coming back, by the host's commands or the engine's pause, changes nothing in the match:
// played again in a fresh runtime with them, it sends the same events at the same times.
TEST(WhackLeave, BackgroundResumeAndPauseChangeNothing) {
  std::vector<std::string> runs[2];
  std::vector<double> times[2];
  for (int leave : {0, 1}) {
    // A new harness for each pass gives both the same starting state, without which the exact
    // comparison below would mean nothing.
    WhackHarness m;
    m.Launch();
    m.Command("challenge|c1|300");
    m.Autoplay();
    m.rt.RunSeconds(20);
    if (leave) {
      m.Command("appInBackground");
      m.rt.RunFrames(1);
      m.rt.Pause(true);
      m.rt.Pause(false);
      m.Command("appOnResume");
      m.rt.RunFrames(1);
      EXPECT_TRUE(m.Logged("* OnApplicationPause\uFFFDTrue *"));
      EXPECT_TRUE(m.Logged("* isPause is False"));
      EXPECT_TRUE(m.Logged("Our elapsed miliseconds is: 0"));
    } else {
      // Matches the two frames run while leaving and returning; without them the event times of
      // the two passes would differ.
      m.rt.RunFrames(2);
    }
    m.PlayToTheEnd();
    runs[leave] = m.events;
    times[leave] = m.eventTimes;
  }
  EXPECT_EQ(runs[0], runs[1]);
  // Compared without a tolerance: the pause must not shift the match by even one frame.
  EXPECT_EQ(times[0], times[1]);
  // The three are gameReady, start and the end text; the assertion also guards the index below.
  ASSERT_EQ(runs[0].size(), 3u);
  EXPECT_TRUE(runs[0][2].starts_with("end|"));
}

TEST_F(WhackFlow, RetryReloadsTheSceneForASecondMatch) {
  Launch();
  Command("challenge|c1|100");
  Autoplay().stopAfterHits = 3;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  // The rebuilt table has all ten entries again, including the pair the first match took out.
  EXPECT_EQ(Hub().Spawner()->randomObjects.size(), 10u);
  EXPECT_EQ(Hub().hpCount, whack_scene::kHpCount);
  Command("challenge|c1|100");
  Autoplay(AutoplayMode::Play, 4).stopAfterHits = 3;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  ASSERT_EQ(EndTexts().size(), 2u);
  // Three hits in a row score 10 + 20 + 30 = 60, so neither score nor combo carries over from the
  // first match.
  EXPECT_EQ(EndTexts()[1], "end|60|0");
  EXPECT_EQ(Count("start"), 2);
  EXPECT_EQ(Count("gameReady"), 2);
}

}  // namespace
