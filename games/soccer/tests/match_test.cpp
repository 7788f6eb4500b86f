/*
 * Plays soccer matches through host commands and checks the events, log lines, labels and game
 * state that come out. A typical test launches the game, picks a mode by command, attaches the
 * autoplay to the active scene and runs frames until an event or a state appears within a limit in
 * seconds. The recorded events stay in place during a test, even over a retry, so counts at the
 * end cover what happened since its start. Where a test needs one particular moment, it sets the
 * controller's state and kick count by hand and asks for a new spot.
 */
#include <memory>
#include <string>
#include <vector>

#include "bridge/powers_controller.h"
#include "engine/input/input.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_settings.h"
#include "engine/ui/text.h"
#include "games/soccer/defenseur.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "soccer_match.h"

namespace {

// S = 10 per goal through a target + 1 per plain goal, counted from the kicks the game booked.
int ScoreFromBookings(const std::vector<std::string>& logs) {
  int score = 0;
  for (const auto& line : logs) {
    // Lines are compared whole, so a line adds 10, 1 or nothing: one "RECEIVE:True True" and three
    // "RECEIVE:True False" give 13.
    if (line == "RECEIVE:True True") score += 10;
    if (line == "RECEIVE:True False") score += 1;
  }
  return score;
}

TEST_F(SoccerMatch, ChallengeWithAutoplayReportsEachMomentAndEndsAtTheSecondMiss) {
  Launch();
  ASSERT_EQ(events, std::vector<std::string>{"gameReady"}) << "gameReady at start, nothing else";
  Command("names|Player|Opponent");
  Command("challenge|c1|10");
  Autoplay();
  ASSERT_TRUE(RunUntilEvent("start", 30));
  EXPECT_EQ(Game()->gameState, GameState::DECOUNT) << "start goes out as the countdown begins";
  EXPECT_EQ(Game()->shootNumber, 0) << "the tutorial kick is not booked";
  EXPECT_TRUE(Logged("Goal")) << "the tutorial kick scored";

  // The opponent's label never passes its target, and shows it once its last life went.
  const engine::Text* ghostLabel = Ui()->scoreGhostText.Get();
  bool ghostOverTarget = false;
  // The condition is evaluated again and again, so the flag has to keep an overshoot once it was
  // seen. The label is read only until ghostEnd, and the wait goes on until both sides have ended,
  // in whichever order. The label must hold a number from the start, because std::stoi throws on
  // other text.
  ASSERT_TRUE(RunUntil([&] {
    ghostOverTarget = ghostOverTarget || (Count("ghostEnd") == 0 && std::stoi(ghostLabel->text()) > 10);
    return !EndTexts().empty() && Count("ghostEnd") == 1;
  }, 200));
  EXPECT_FALSE(ghostOverTarget);
  EXPECT_EQ(ghostLabel->text(), "10");
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  EXPECT_EQ(Game()->fail, 2);
  const int score = Scores()->score;
  // How many goals the autoplay scores is left open; the score has to agree with the kicks in the
  // log.
  EXPECT_EQ(score, ScoreFromBookings(logs));
  EXPECT_GE(score, 3) << "three goals before the misses";
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(score) + "|0"});
  // The trace keeps log lines and events in one sequence, which makes their order comparable: the
  // score is logged before the end event goes out.
  EXPECT_LT(TraceIndex("log info * End From Vessa Score:" + std::to_string(score) + " *"),
            TraceIndex("event " + EndTexts()[0]));
  EXPECT_TRUE(Logged("Game Over"));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_TRUE(Ui()->Lifes.empty());
  EXPECT_TRUE(Ui()->LifesGhost.empty());
  // Nothing more after the match, and the backend never hears of it.
  rt.RunSeconds(20);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 1);
  for (const auto& line : trace) EXPECT_FALSE(line.starts_with("http")) << line;
  EXPECT_FALSE(Logged("[VAZ SDK] :: Match Start"));
}

TEST_F(SoccerMatch, TrainingReachesTheEndWithoutMatchEvents) {
  Launch();
  Command("training");
  Autoplay();
  ASSERT_TRUE(RunUntilState(GameState::GAMEOVER, 200));
  EXPECT_FALSE(Game()->withIA);
  EXPECT_TRUE(Ui()->endPanel->ActiveSelf());
  // The extra half minute gives a late event the time to show up before the counts are taken.
  rt.RunSeconds(30);
  EXPECT_EQ(Count("start"), 0);
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_TRUE(Ghost()->tabScore.empty()) << "no opponent in training";
  EXPECT_EQ(Scores()->GhostScore(), 0);
}

TEST_F(SoccerMatch, PowerWorthTwoPointSevenRemovesTwoPlayersAndTheEndReportsIt) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":2.7}]}");
  rt.RunFrames(1);
  auto* powers = engine::FindObjectOfType<PowersController>();
  // The value is cut, not rounded: 2.7 gives two uses.
  EXPECT_EQ(powers->disableCount, 2);
  EXPECT_EQ(powers->leftCountText->text(), "2");
  Command("challenge|c1|10");
  SoccerAutoplay& autoplay = Autoplay(AutoplayMode::Power);
  ASSERT_TRUE(RunUntil([&] { return powers->disableCount == 0; }, 200));
  EXPECT_EQ(autoplay.taps, 2);
  // Two uses give one usedPower event, and the last field of the end event is 1 too, not 2.
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_TRUE(Logged("* UsedPower From Vessa *"));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(Scores()->score) + "|1");
  EXPECT_EQ(Count("usedPower"), 1);
}

TEST_F(SoccerMatch, WithNoUseLeftATapOnADefenderDoesNothing) {
  // The autoplay is gone once this returns, so the taps below are the only ones.
  PlayUpToTheMatch("challenge|c1|10");
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":1}]}");
  rt.RunFrames(1);
  // A spot with a defender: the first kick's booking makes one.
  Game()->gameState = GameState::IN_GAME;
  Game()->shootNumber = 1;
  Game()->NewSpot();
  // The previous spot's players must be gone before the search, or it would find them as well.
  rt.RunFrames(2);
  std::vector<Defenseur*> players;
  for (Defenseur* d : engine::Rt().FindObjectsOfType<Defenseur>()) players.push_back(d);
  ASSERT_FALSE(players.empty());
  Defenseur* first = players.front();
  first->OnMouseDown();
  // The use is spent inside the tap itself, before another frame runs.
  EXPECT_EQ(engine::FindObjectOfType<PowersController>()->disableCount, 0);
  rt.RunSeconds(1);
  // Being hidden, being destroyed or leaning is enough. An up vector with y above 0.9 means a tilt
  // of less than about 26 degrees, which would still count as standing.
  EXPECT_FALSE(first->gameObject.ActiveInHierarchy() && first->IsAlive() && first->transform.Up().y > 0.9f)
      << "the tapped one fell and went";
  // A new spot's players: no use is left.
  Game()->NewSpot();
  rt.RunFrames(2);
  for (Defenseur* d : engine::Rt().FindObjectsOfType<Defenseur>()) {
    // The rotation is compared exactly, so even the start of a fall within the second would show.
    const engine::Quaternion before = d->transform.Rotation();
    d->OnMouseDown();
    rt.RunSeconds(1);
    EXPECT_TRUE(d->gameObject.ActiveInHierarchy());
    EXPECT_EQ(d->transform.Rotation(), before);
  }
  EXPECT_EQ(Count("usedPower"), 1);
}

TEST_F(SoccerMatch, NamesFillTheLabelsAndAnEmptyNameLeavesItsLabelEmpty) {
  Launch();
  Command("names|Ana|Bo");
  rt.RunFrames(1);
  EXPECT_EQ(Ui()->textPlayerName->text(), "Ana");
  EXPECT_EQ(Ui()->textEnemyName->text(), "Bo");
  // The text after the last separator is empty, and it has to replace "Bo" rather than leave it
  // standing.
  Command("names|Cy|");
  rt.RunFrames(1);
  EXPECT_EQ(Ui()->textPlayerName->text(), "Cy");
  EXPECT_EQ(Ui()->textEnemyName->text(), "");
}

// A plain upward swipe from the ball's screen point, as a person makes it.
void SwipeUp(engine::Runtime& rt) {
  // Screen y grows upwards, so 340 to 940 at a fixed x is a straight swipe up. The frames after it
  // give the game time to read it.
  engine::Input::Current().InjectSwipe({540, 340}, {540, 940}, 6);
  rt.RunFrames(8);
}

TEST_F(SoccerMatch, KicksInTheCountdownOrAfterTheEndDoNothing) {
  Launch();
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  // Before the mode, in the tutorial: the tutorial's swipe kicks.
  SwipeUp(rt);
  // The flag drops when the ball is kicked, which is how this test tells a kick from an ignored
  // swipe.
  EXPECT_FALSE(Ball()->bTargetReady);
  ASSERT_TRUE(RunUntilState(GameState::DECOUNT, 5));
  // The ball must be waiting again first; otherwise the swipe would do nothing for a reason other
  // than the countdown.
  ASSERT_TRUE(RunUntilBallReady());
  SwipeUp(rt);
  EXPECT_TRUE(Ball()->bTargetReady) << "no kick in the countdown";
  EXPECT_TRUE(Ball()->GetComponent<engine::Rigidbody>()->IsKinematic());
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 5));
  // Two misses far to the side end the match.
  auto& autoplay = Autoplay();
  autoplay.aim = SoccerAutoplay::Aim::Miss;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 30));
  EXPECT_EQ(EndTexts()[0], "end|0|0");
  // Without this the autoplay could add swipes of its own to the one tested below.
  engine::Destroy(autoplay.gameObject);
  ASSERT_TRUE(RunUntilBallReady());
  rt.RunFrames(2);
  const int shots = Game()->shootNumber;
  SwipeUp(rt);
  // Five seconds leave room for a kick to fly and be booked, had there been one.
  rt.RunSeconds(5);
  EXPECT_TRUE(Ball()->bTargetReady) << "no kick after the end";
  EXPECT_EQ(Game()->shootNumber, shots);
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(SoccerMatch, BackgroundResumeAndPauseChangeNothing) {
  // Plays one match in a harness of its own and returns its events with their times attached, so
  // that comparing two runs catches a delay as well as a missing or extra event.
  auto play = [](bool interrupted) {
    auto harness = std::make_unique<MatchHarness>(std::vector<GameEntry>{SoccerGameEntry()});
    // The fixture already has a runtime, so this one has to be made current before the game is
    // driven. The fixture's own is put back after both runs.
    harness->rt.MakeCurrent();
    harness->Command("launch|kelp_soccer|debug");
    EXPECT_TRUE(harness->RunUntilEvent("gameReady", 10));
    harness->Command("challenge|c1|10");
    AttachSoccerAutoplay(harness->rt.scenes.GetActiveScene(), AutoplayMode::Play);
    harness->rt.RunSeconds(8);
    if (interrupted) {
      harness->Command("appInBackground");
      harness->rt.RunFrames(1);
      harness->rt.Pause(true);
      // The wall clock moves half a minute while the game is paused; none of it may reach the
      // event times.
      harness->rt.AdvanceWallClock(30);
      harness->rt.Pause(false);
      harness->Command("appOnResume");
    } else {
      // The interrupted run gets one frame between its two host messages, so this one gets a frame
      // too and both stand at the same frame count.
      harness->rt.RunFrames(1);
    }
    EXPECT_TRUE(harness->RunUntilEventPrefix("end|", 200));
    harness->rt.RunSeconds(30);
    std::vector<std::string> timed;
    for (size_t i = 0; i < harness->events.size(); ++i)
      timed.push_back(harness->events[i] + "@" + std::to_string(harness->eventTimes[i]));
    return timed;
  };
  const auto plain = play(false);
  const auto interrupted = play(true);
  rt.MakeCurrent();
  // Equality needs a match to play out the same way from one run to the next, random draws
  // included.
  EXPECT_EQ(interrupted, plain);
}

TEST_F(SoccerMatch, RetryReloadsAndASecondMatchPlays) {
  Launch();
  Command("challenge|c1|10");
  Autoplay();
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(Game()->gameState, GameState::HOME);
  EXPECT_EQ(Game()->shootNumber, 0);
  EXPECT_EQ(Scores()->score, 0);
  EXPECT_EQ(Ui()->Lifes.size(), 2u);
  EXPECT_EQ(engine::Physics::Gravity(), engine::Vector3(0, -6.5f, 0));
  Command("challenge|c2|10");
  // The first autoplay stood in the scene that the retry replaced, so the new match needs another.
  Autoplay();
  ASSERT_TRUE(RunUntilEventPrefix("end|", 200));
  EXPECT_EQ(EndTexts().size(), 2u);
  EXPECT_EQ(Count("start"), 2);
}

TEST_F(SoccerMatch, ThePitchGravityEndsWithItsScene) {
  EXPECT_EQ(engine::Physics::Gravity(), engine::PhysicsSettings{}.gravity);
  Launch();
  EXPECT_EQ(engine::Physics::Gravity(), engine::Vector3(0, -6.5f, 0));
  // Gravity is global to the physics, not part of a scene, so a value set by the pitch would carry
  // over unless it is put back.
  rt.scenes.LoadScene(0);
  rt.RunFrames(2);
  EXPECT_EQ(engine::Physics::Gravity(), engine::PhysicsSettings{}.gravity) << "the next scene starts with the default";
}

}  // namespace
