// Whole matches through the host's commands, headless, with the autoplay playing as a person.
#include <regex>

#include "engine/core/runtime.h"
#include "bridge/generic_game_controller.h"
#include "engine/net/http_client.h"
#include "games/maze_chase/wux_exit_offer_ui.h"
#include "games/maze_chase/tests/maze_chase_match.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/ui_controller.h"

namespace {

// Plays whole matches by sending the host's commands to the launched maze chase scene and checking
// what comes back: events, log lines, labels, lives and the end text. Each test launches first. A
// match then needs its opening command and a first swipe, made by the autoplay or by the test
// itself. The autoplay belongs to the open scene, so a reload calls for a new one. The event trace
// runs on across matches, which lets the tests count events to prove that something happened
// exactly once.
bool ScoreOnly(const std::string& end) { return std::regex_match(end, std::regex(R"(end\|-?[0-9]+)")); }

int Taken(MazeChaseAutoplay& autoplay) { return autoplay.PickupsTaken(); }

// Looks in two places: the log for tagged lines, and the HTTP client, if the runtime has one, for
// open requests. The second half sees only the moment of the call, so call this once the match is
// over.
void ExpectNoBackendRequest(const MazeMatch& m) {
  for (const std::string& line : m.logs) EXPECT_EQ(line.find("[VAZ SDK]"), std::string::npos) << line;
  if (auto* http = m.rt.FindSystem<engine::HttpClient>()) {
    EXPECT_EQ(http->InFlight(), 0u);
  }
}

TEST_F(MazeMatch, SaysReadyWhenTheHubStarts) {
  Launch();
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_LT(TraceIndex("log info * SEND MESSAGE FROM VESSA *"), TraceIndex("event gameReady"));
  EXPECT_TRUE(Is<WUX_P_PlayerAwakeState>(Hero().CurrentState()));
  for (auto& e : Enemies().controllers) EXPECT_EQ(e->CurrentState(), nullptr);  // no state before the first swipe
  EXPECT_EQ(Label(maze_names::kPlayerScore), "0 pts");
  EXPECT_EQ(Label(maze_names::kLevelText), "Level 1");
  // One icon more than playerHP: four icons go with 3, and none are left at -1.
  EXPECT_EQ(LivesShown(), 4);
}

TEST_F(MazeMatch, AChallengeLostLifeByLifeEndsWithTheScoreOneSecondAfterTheLastHit) {
  Launch();
  Command("challenge|c1|150");
  MazeChaseAutoplay& autoplay = Autoplay();
  autoplay.style = MazeChaseAutoplay::Style::WalkIntoEnemies;
  ASSERT_TRUE(RunUntilEvent("start", 10));
  EXPECT_EQ(autoplay.Swipes(), 1);  // at the first swipe
  double lastHit = -1;
  ASSERT_TRUE(RunUntil([&] {
    // Polled until the end text arrives, so the -1 sentinel keeps the first moment playerHP is
    // below zero and later polls don't overwrite it.
    if (lastHit < 0 && Hub().playerHP < 0) lastHit = rt.time.RealtimeSinceStartup();
    return !EndTexts().empty();
  }, 400));
  ASSERT_GT(lastHit, 0);
  // The wait stops as soon as an end text exists, so the newest event is the end itself. Read it
  // before running on. Two steps of slack cover both moments being seen only at frame granularity.
  EXPECT_NEAR(eventTimes.back() - lastHit, 1.0, 2 * rt.Step());
  ASSERT_EQ(EndTexts().size(), 1u);
  // The whole text must match: "end|120" passes, while "end|120|1" would not.
  EXPECT_TRUE(ScoreOnly(EndTexts()[0])) << EndTexts()[0];
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(Board().score));
  EXPECT_TRUE(Logged("* End From Vessa Score:" + std::to_string(Board().score) + " *"));
  EXPECT_EQ(Count("start"), 1);  // none after a lost life
  EXPECT_EQ(LivesShown(), 0);
  rt.RunSeconds(5);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(EndTexts().size(), 1u);
  ExpectNoBackendRequest(*this);
}

TEST_F(MazeMatch, TheExitsYesEndsTheMatchAtOnceAndOnlyOnce) {
  Launch();
  Command("challenge|c1|150");
  MazeChaseAutoplay& autoplay = Autoplay();
  autoplay.stopAfterPickups = 6;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 60));
  EXPECT_GE(Taken(autoplay), 6);
  EXPECT_EQ(LivesShown(), Hub().playerHP + 1);  // lives as they were
  EXPECT_TRUE(ScoreOnly(EndTexts()[0]));
  // The exit overlay sets the time scale to 0, so ending through it has to set it back to 1.
  EXPECT_EQ(rt.time.TimeScale(), 1);
  // "yes" again, and the last life lost after it: no second end text.
  engine::FindObjectOfType<WUX_ExitOfferUI>()->OnClickYes();
  // More hits than the four lives a match starts with. The 3 s run afterwards outlasts the
  // one-second delay between a last hit and its end text.
  for (int hit = 0; hit < 6; ++hit) {
    Hub().OnPlayerDamage();
    rt.RunSeconds(0.2);
  }
  rt.RunSeconds(3);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 0);
}

TEST_F(MazeMatch, TrainingPlaysTheSameMatchAgainstTheOpponentWithoutATarget) {
  Launch();
  Command("training");
  MazeChaseAutoplay& autoplay = Autoplay();
  autoplay.style = MazeChaseAutoplay::Style::WalkIntoEnemies;
  ASSERT_TRUE(RunUntilEvent("start", 10));
  rt.RunSeconds(5);
  EXPECT_GT(Board().enemyScore, 0);  // the opponent plays on in training
  // The opponent's score grows on the board, but its label stays at zero in training.
  EXPECT_EQ(Label(maze_names::kOpponentScore), "0 pts");
  ASSERT_TRUE(RunUntilEventPrefix("end|", 400));
  EXPECT_TRUE(ScoreOnly(EndTexts()[0]));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_FALSE(GenericGameController::Instance()->withIA);
  ExpectNoBackendRequest(*this);
}

TEST_F(MazeMatch, ThePowerItemStrikesEveryEnemyAndReportsItsUseOnce) {
  Launch();
  Command(R"(powers|{"powers":[{"type":"power_1","value":5}]})");
  Command("challenge|c1|150");
  Autoplay(AutoplayMode::Power);
  ASSERT_TRUE(RunUntilEvent("usedPower", 60));
  // Checked as soon as the event is seen, before the enemies have time to leave the struck state.
  for (auto& e : Enemies().controllers)
    EXPECT_TRUE(Is<WUX_P_DieFromLightningState>(e->CurrentState()));
  ASSERT_TRUE(RunUntilEventPrefix("end|", 500));
  // Counted after the end, so a repeat anywhere in the match would show.
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_TRUE(ScoreOnly(EndTexts()[0]));  // the end text carries no power flag
}

TEST_F(MazeMatch, NamesGoToTheirLabels) {
  Launch();
  Command("names|Ann|Bob");
  rt.RunFrames(2);
  EXPECT_EQ(Label(maze_names::kPlayerName), "Ann");
  EXPECT_EQ(Label(maze_names::kOpponentName), "Bob");
}

TEST_F(MazeMatch, TheExitOverlayFreezesPlayAndNoResumesIt) {
  StartChallenge();
  rt.RunSeconds(2);
  auto& offer = *engine::FindObjectOfType<WUX_ExitOfferUI>();
  engine::GameObject* exitButton = engine::GameObject::Find(maze_names::kExitButton);
  const engine::Vector3 at = exitButton->transform.Position();
  // The button's own position serves as the tap point, so the tap passes through input as a
  // finger's would instead of calling the handler.
  engine::Input::Current().InjectTap({at.x, at.y});
  rt.RunFrames(3);
  ASSERT_EQ(rt.time.TimeScale(), 0);
  const engine::Vector3 hero = Hero().transform.Position();
  const int opponent = Board().enemyScore;
  rt.RunSeconds(3);
  EXPECT_EQ(Hero().transform.Position(), hero);
  EXPECT_EQ(Board().enemyScore, opponent);
  EXPECT_FLOAT_EQ(offer.canvasGroup->alpha, 1);  // the fade ran in real time
  const engine::Vector3 no = engine::GameObject::Find(maze_names::kExitNo)->transform.Position();
  engine::Input::Current().InjectTap({no.x, no.y});
  rt.RunFrames(3);
  EXPECT_EQ(rt.time.TimeScale(), 1);
  rt.RunSeconds(3);
  EXPECT_GT(Board().enemyScore, opponent);
  // An overlay that still blocked raycasts after fading out would go on catching touches meant for
  // play.
  EXPECT_FALSE(offer.canvasGroup->blocksRaycasts);
  EXPECT_TRUE(EndTexts().empty());
}

TEST_F(MazeMatch, GoingToTheBackgroundChangesNothing) {
  Launch();
  Command("challenge|c1|150");
  MazeChaseAutoplay& autoplay = Autoplay();
  ASSERT_TRUE(RunUntilEvent("start", 10));
  rt.RunSeconds(2);
  const int taken = Taken(autoplay);
  Command("appInBackground");
  Command("appOnResume");
  rt.RunSeconds(3);
  EXPECT_TRUE(Logged("AppInBackground: this scene has no swimmer match to end"));
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_EQ(engine::FindObjectOfType<IAController>(true), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<PlayerController>(true), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<UIController>(true), nullptr);
  // Compared with the count taken before the two commands, so only pickups made since then can
  // satisfy it.
  EXPECT_GT(Taken(autoplay), taken);  // the match goes on
}

TEST_F(MazeMatch, RetryReloadsTheSceneForASecondMatch) {
  Launch();
  Command("challenge|c1|150");
  Autoplay().stopAfterPickups = 3;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 60));
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 30));
  EXPECT_EQ(Label(maze_names::kPlayerScore), "0 pts");
  Command("challenge|c2|150");
  // The reload dropped the first autoplay with its scene, so the second match needs its own.
  Autoplay().stopAfterPickups = 3;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 60));
  EXPECT_EQ(EndTexts().size(), 2u);
  EXPECT_EQ(Count("start"), 2);
}

TEST_F(MazeMatch, TheOpponentTakesBurstsByItsTableAndItsLabelStopsAtTheTarget) {
  Launch();
  // One round of one burst: size from 5 to 5 and pause from 1 to 1, which leaves nothing to
  // chance. It is set before the challenge opens, so the opponent plays by it from its first
  // pickup.
  Board().collectableSequence = {{{5, 5}, {1, 1}}};
  Board().enemyCollScore = 10;
  Command("challenge|c1|150");
  rt.RunFrames(2);
  SwipeHero(-1, 0);
  std::vector<int> seen;
  Board().OnEnemyScoreChanged.Add([&](int score) { seen.push_back(score); });
  // Bursts of exactly five, 0.2 s apart, then a pause of 1 s and the round pause after each (single-entry) round.
  rt.RunSeconds(0.2 * 5 + 1 + Board().enemyRoundOffcet - 0.1);
  EXPECT_EQ(seen.size(), 4u);  // the first of the five came with the swipe
  rt.RunSeconds(0.9);
  // Now about 0.8 s into the second round, whose pickups fall at 0, 0.2, 0.4, 0.6 and 0.8 s: ten
  // pickups of 10 points make 100.
  EXPECT_EQ(Board().enemyScore, 100);
  // Twice the target of 150, so the label has had ample time to pass it if it were not capped.
  ASSERT_TRUE(RunUntil([&] { return Board().enemyScore > 300; }, 60));
  EXPECT_EQ(Label(maze_names::kOpponentScore), "150 pts");
  // Losing a life does not restart the opponent.
  const int before = Board().enemyScore;
  Hub().OnPlayerDamage();
  rt.RunSeconds(2);
  EXPECT_GE(Board().enemyScore, before);
}

}  // namespace
