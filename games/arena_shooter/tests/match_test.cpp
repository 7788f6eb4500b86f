/*
 * Plays whole arena matches through the host's commands and the joystick, then checks the events,
 * log lines, texts and hero state that come out. The usual path is launch, an optional power, a
 * mode command, a few frames for it to be handled, and the first press on the stick, which starts
 * time. From there a match ends by the hero's death, by leaving the app or by quitting, or is cut
 * short by "retry". Recorded events outlive a match, so tests that play several clear them where a
 * later check would count old ones.
 */
#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/text.h"
#include "games/arena_shooter/qex_enemy_spawner.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"
#include "games/arena_shooter/qex_opponent_score_controller.h"
#include "games/arena_shooter/qex_projectiles_controller.h"
#include "games/arena_shooter/qex_sdk_game_controller.h"
#include "games/arena_shooter/scene_names.h"
#include "games/arena_shooter/tests/arena_match.h"

namespace {

namespace names = arena_names;

// A missing object yields a text of its own, so a failed comparison tells it from an empty label.
// An object that is found must carry a Text.
std::string TextOf(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<engine::Text>()->text() : "(missing)";
}

bool Shows(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->ActiveInHierarchy();
}

// The points the kills so far are worth, from the kinds table.
int KillPoints() {
  // Worked out from the kill counts, not from the score, so it can serve as a check on the score:
  // three kills of a 10-point kind and one of a 5-point kind give 35.
  const QEX_KilledEnemiesTracker& kills = *QEX_GameController::Instance()->KilledEnemiesTracker();
  int points = 0;
  for (const UniqueEnemyData& kind : kills.UniqueEnemies()) points += kills.Kills(kind.enemy->Name()) * kind.scrore;
  return points;
}

class ArenaFlow : public ArenaMatch {
 protected:
  // Subscribed before any launch, so requests made while the scene loads are counted too.
  ArenaFlow() {
    rt.System<engine::HttpClient>().requestStarted.Add(
        [this](std::string_view, std::string_view, std::string_view) { ++requests; });
  }
  // Into play: the mode, then the first push on the stick.
  void Play(const std::string& mode) {
    Launch();
    Command(mode);
    rt.RunFrames(2);
    PressStick({0, 1});
    // A failed assertion here leaves this helper only; the calling test runs on.
    ASSERT_TRUE(RunUntilEvent("start", 1));
  }
  bool InLauncher() { return rt.scenes.GetActiveScene().Name() == "Launcher"; }
  int requests = 0;
};

TEST_F(ArenaFlow, GameReadyComesOneFrameAfterTheSceneStarts) {
  Command(std::string("launch|") + kArenaShooterGameId + "|debug");
  // Stops at the first frame where the hub exists and time is frozen, so the single frame run
  // below is exactly the one that must bring the event.
  ASSERT_TRUE(RunUntil([] { return QEX_GameController::Instance() && engine::Rt().time.TimeScale() == 0; }, 10));
  EXPECT_EQ(Count("gameReady"), 0);
  rt.RunFrames(1);
  EXPECT_EQ(Count("gameReady"), 1);
}

// A thumb already on the stick as the scene appears (it lands in the scene's first frame, before "gameReady") starts
// nothing; lifted and put back, it starts the match, after "gameReady".
TEST_F(ArenaFlow, AThumbOnTheStickAsTheSceneAppearsStartsNothingUntilPutBack) {
  Command(std::string("launch|") + kArenaShooterGameId + "|debug");
  // Awake at the end of its load frame; it starts in the next.
  ASSERT_TRUE(RunUntil([] { return QEX_GameController::Instance() != nullptr; }, 10));
  ASSERT_EQ(Count("gameReady"), 0);
  engine::Input& in = engine::Input::Current();
  in.InjectPress({540, 400});  // high on the stick (centred at 540, 307)
  ASSERT_TRUE(RunUntilEvent("gameReady", 1));
  // Holding the thumb for thirty more frames shows that a press which began too early does not
  // count later either.
  rt.RunFrames(30);
  EXPECT_EQ(Count("start"), 0);
  in.InjectRelease();
  in.InjectPress({540, 400});
  ASSERT_TRUE(RunUntilEvent("start", 1));
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_LT(TraceIndex("event gameReady"), TraceIndex("event start"));
}

TEST_F(ArenaFlow, NothingMovesUntilTheFirstJoystickInputWhichStartsTheMatch) {
  Launch();
  Command("challenge|c1|50");
  // Ten seconds are well past the first wave's 1.5 s spawn delay and the opponent's 2 s start
  // delay, so anything that ignored the frozen time would show up in the checks below.
  rt.RunSeconds(10);
  EXPECT_EQ(rt.time.TimeScale(), 0);
  EXPECT_EQ(Seconds(), 0);
  EXPECT_EQ(Enemies(), 0);
  EXPECT_EQ(Hub().QEX_ProjectilesController()->Count(), 0);
  EXPECT_EQ(Hero().transform.Position(), engine::Vector3());
  EXPECT_EQ(TextOf(names::kClockText), "00:00");
  EXPECT_EQ(TextOf(names::kOpponentScoreText), "0");
  EXPECT_EQ(Count("start"), 0);
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::TUTO);
  EXPECT_TRUE(Shows(names::kTutorialHint));

  PressStick({0, 1});
  ASSERT_TRUE(RunUntilEvent("start", 1));
  EXPECT_EQ(rt.time.TimeScale(), 1);
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::IN_GAME);
  // Exactly one other trace entry lies between the log line and the event.
  EXPECT_EQ(TraceIndex("log info Launch START MATCH") + 2, TraceIndex("event start"));
  EXPECT_FALSE(Shows(names::kTutorialHint));
  rt.RunSeconds(3);
  // The clock counts whole seconds, so 2 leaves room for a third that has not quite completed.
  EXPECT_GE(Seconds(), 2);
  EXPECT_EQ(TextOf(names::kClockText), "00:0" + std::to_string(Seconds()));
  // At 4.5 m/s three seconds cover about 13 m; 5 leaves a wide margin for speeding up and for a
  // stick held short of its full reach.
  EXPECT_GT(Hero().transform.Position().y, 5);
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(ArenaFlow, ChallengeEndsInTheDeathFrameAndReturnsToTheLauncher) {
  Play("challenge|c1|10000");
  // The hero kites for 15 s to earn some kills, then stands still so that the waves finish it.
  Autoplay(15);
  ASSERT_TRUE(RunUntil([] { return !Hero().IsAlive(); }, 300));
  // Sent in the frame of the death, with the seconds played and the kills' points.
  ASSERT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(Seconds() + KillPoints()) + "|0");
  EXPECT_EQ(Score(), Seconds() + KillPoints());
  EXPECT_GT(KillPoints(), 0);
  EXPECT_TRUE(Logged("* End From Vessa Score:" + std::to_string(Score()) + " *"));
  const double diedAt = rt.time.RealtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return InLauncher(); }, 5));
  // The delay to the launcher is kGoToLauncher, 1.5 real seconds, with two steps of tolerance for
  // the frames on which death and scene change are noticed.
  EXPECT_NEAR(rt.time.RealtimeSinceStartup() - diedAt, 1.5, 2 * rt.Step());
  EXPECT_EQ(rt.time.TimeScale(), 1);
  // Five more seconds in the launcher would reveal an end text sent twice.
  rt.RunSeconds(5);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(requests, 0);
}

TEST_F(ArenaFlow, TrainingSendsTheSameEvents) {
  Play("training");
  Autoplay(5);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 300));
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(Score()) + "|0"});
  EXPECT_FALSE(GenericGameController::Instance()->withIA);
  ASSERT_TRUE(RunUntil([&] { return InLauncher(); }, 5));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
}

TEST_F(ArenaFlow, PowerGrantsOneExtraLayerAtOnceAndTheEndTextCarriesIt) {
  Launch();
  Command(PowersCommand(2));
  rt.RunFrames(1);
  // Before the match: "usedPower" goes out when the power arrives.
  EXPECT_EQ(Count("usedPower"), 1);
  ASSERT_EQ(HeroHealth().helthlayers.size(), 2u);
  EXPECT_EQ(HeroHealth().CurrentHealthLayerIndex(), 1);
  // Two units at five health each make a layer of 10. The hero's own layer holds 10 as well, so
  // the index checked above is what shows that the new layer is the current one.
  EXPECT_EQ(HeroHealth().CurrentHealth(), 10);
  EXPECT_TRUE(Shows(names::kPowerHealthBar));
  EXPECT_TRUE(Shows(names::kPowerBadge));
  // A second grant is refused: the handshake allows one "usedPower".
  Command(PowersCommand(3));
  rt.RunFrames(1);
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_EQ(HeroHealth().helthlayers.size(), 2u);

  Command("challenge|c1|100");
  rt.RunFrames(2);
  PressStick({1, 0});
  Autoplay(1);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 300));
  EXPECT_LT(TraceIndex("event usedPower"), TraceIndex("event start"));
  // The last field is 1 because a power was used; matches without one end in 0.
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(Score()) + "|1");
}

TEST_F(ArenaFlow, PowerOfZeroGrantsNothing) {
  Launch();
  Command(PowersCommand(0));
  Command("challenge|c1|100");
  rt.RunFrames(2);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(HeroHealth().helthlayers.size(), 1u);
  EXPECT_FALSE(Shows(names::kPowerHealthBar));
  EXPECT_FALSE(Shows(names::kPowerBadge));
  // No press is made here: the autoplay gives the first input, which starts the match.
  Autoplay(1);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 300));
  EXPECT_EQ(EndTexts()[0], "end|" + std::to_string(Score()) + "|0");
}

TEST_F(ArenaFlow, HugeAndNegativePowerValuesAreClamped) {
  Launch();
  // A negative value is turned down without using up the one grant, which is why the huge value
  // after it still counts.
  Command(PowersCommand(-4));
  rt.RunFrames(1);
  EXPECT_EQ(Count("usedPower"), 0);
  // The command spells this number out in full digits, far beyond what an int32_t holds, so it has
  // to be limited before it becomes health. The layer then holds the largest allowed value times
  // the five health per unit.
  Command(PowersCommand(1e12f));
  rt.RunFrames(1);
  EXPECT_EQ(Count("usedPower"), 1);
  ASSERT_EQ(HeroHealth().helthlayers.size(), 2u);
  EXPECT_EQ(HeroHealth().CurrentHealth(), QEX_Sdk_GameController::kMaxPowerValue * 5);
}

TEST_F(ArenaFlow, NamesShowOnTheScorePanel) {
  Launch();
  Command("names|Ann|Bob");
  rt.RunFrames(1);
  EXPECT_EQ(TextOf(names::kPlayerName), "Ann");
  EXPECT_EQ(TextOf(names::kOpponentName), "Bob");
}

// Leaving the app: a pause or a focus loss during play forfeits the hero's current layer.
struct Leave {
  const char* name;
  void (*leave)(engine::Runtime&);
  void (*back)(engine::Runtime&);
};
// Leaving is Pause(true) but Focus(false); the table hides the opposite senses, so the tests can
// treat both alike.
const Leave kLeaves[] = {{"Pause", [](engine::Runtime& r) { r.Pause(true); }, [](engine::Runtime& r) { r.Pause(false); }},
                         {"Focus", [](engine::Runtime& r) { r.Focus(false); }, [](engine::Runtime& r) { r.Focus(true); }}};

TEST_F(ArenaFlow, LeavingBeforeTheFirstInputCostsNothing) {
  Launch();
  Command("challenge|c1|100");
  rt.RunFrames(2);
  // Both ways of leaving share one match, since neither may change anything; a forfeit would take
  // the whole layer, from 10 to 0.
  for (const Leave& l : kLeaves) {
    l.leave(rt);
    l.back(rt);
    rt.RunFrames(1);
    EXPECT_EQ(HeroHealth().CurrentHealth(), 10) << l.name;
  }
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_TRUE(Hero().IsAlive());
}

TEST_F(ArenaFlow, LeavingDuringPlayKillsAHeroWithOneLayer) {
  for (const Leave& l : kLeaves) {
    Play("challenge|c1|100");
    rt.RunSeconds(2);
    l.leave(rt);
    // The end text goes out in the callback itself.
    EXPECT_FALSE(Hero().IsAlive()) << l.name;
    EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(Score()) + "|0"}) << l.name;
    l.back(rt);
    ASSERT_TRUE(RunUntil([&] { return InLauncher(); }, 5)) << l.name;
    // The end texts are compared as a whole list, so this round's text must be gone before the
    // next round.
    events.clear();
  }
}

TEST_F(ArenaFlow, LeavingDuringPlayCostsOnlyThePowerLayer) {
  for (const Leave& l : kLeaves) {
    Launch();
    Command(PowersCommand(2));
    Command("challenge|c1|100");
    rt.RunFrames(2);
    PressStick({0, 1});
    rt.RunSeconds(2);
    l.leave(rt);
    l.back(rt);
    EXPECT_TRUE(Hero().IsAlive()) << l.name;
    // The forfeit empties the whole power layer, 10 to 0, and stops there: the hero's own layer
    // becomes current with its 10 untouched.
    EXPECT_EQ(HeroHealth().helthlayers[1].currentHealth, 0) << l.name;
    EXPECT_EQ(HeroHealth().CurrentHealthLayerIndex(), 0) << l.name;
    EXPECT_EQ(HeroHealth().CurrentHealth(), 10) << l.name;
    EXPECT_TRUE(EndTexts().empty()) << l.name;
    // The hero is still alive, so no return to the launcher is coming; "retry" gives the next
    // round a new scene.
    Command("retry");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
    events.clear();
  }
}

TEST_F(ArenaFlow, OneBackgroundingWithFocusLossAndPauseCostsTwoLayers) {
  Launch();
  Command(PowersCommand(2));
  Command("challenge|c1|100");
  rt.RunFrames(2);
  PressStick({0, 1});
  rt.RunSeconds(2);
  // Each callback forfeits the layer that is current at that moment: the focus loss takes the
  // power layer, the pause then takes the hero's own. The second forfeit is the death, so one end
  // text goes out.
  rt.Focus(false);
  rt.Pause(true);
  EXPECT_FALSE(Hero().IsAlive());
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(ArenaFlow, QuittingForfeitsBeforeTheFirstInputToo) {
  Launch();
  Command("challenge|c1|100");
  rt.RunFrames(2);
  rt.Quit();
  // Unlike a pause or focus loss, quitting does not depend on the match having started. The clock
  // never ran and no power was granted, so both fields are 0.
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|0"});
}

TEST_F(ArenaFlow, PauseAndQuitAreLogged) {
  Launch();
  rt.Pause(true);
  // The clock is moved by hand with no frames run, so the time away cannot be gathered frame by
  // frame.
  rt.clock.AdvanceSeconds(7);
  rt.Pause(false);
  EXPECT_TRUE(Logged("* OnApplicationPause\uFFFDTrue *"));
  EXPECT_TRUE(Logged("* isPause is True"));
  EXPECT_TRUE(Logged("* OnApplicationPause\uFFFDFalse *"));
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 7"));
  rt.Quit();
  EXPECT_TRUE(Logged("CALLED OnApplicationQuit"));
}

TEST_F(ArenaFlow, QuittingDuringPlayForfeits) {
  Play("challenge|c1|100");
  rt.RunSeconds(3);
  // After quitting the scene's singletons answer no more: the score is read before.
  QEX_ScoreController& score = *Hub().ScoreController();
  rt.Quit();
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(score.Score()) + "|0"});
  // Each second played is worth a point, so three seconds give at least 3 even without a kill.
  EXPECT_GE(score.Score(), 3);
}

struct TargetCase {
  const char* mode;
  int32_t highest;
};

TEST_F(ArenaFlow, TheOpponentStaysBetweenZeroAndTheTarget) {
  // A negative target shows 0, as training's 0 does.
  const TargetCase cases[] = {{"challenge|c1|40", 40}, {"challenge|c1|-5", 0}, {"training", 0}};
  for (const TargetCase& c : cases) {
    Play(c.mode);
    // With -1 the hero never stops moving, which gives the opponent time to reach its target. In
    // the first wave its gains are at least 10 and at most 3 s apart after a 2 s start, so 40 is
    // reached in about 14 s.
    Autoplay(-1);
    int32_t highest = 0;
    // The result is ignored because death and the 40 s limit are both fine endings; the range is
    // checked inside the condition, each time it is evaluated.
    RunUntil([&] {
      const int32_t s = Hub().OpponentScoreController()->Score();
      EXPECT_GE(s, 0) << c.mode;
      EXPECT_LE(s, c.highest) << c.mode;
      highest = std::max(highest, s);
      return !Hero().IsAlive();
    }, 40);
    // Equality shows that the target is reached as well as kept: from 30, a gain of 20 has to stop
    // at 40.
    EXPECT_EQ(highest, c.highest) << c.mode;
    EXPECT_EQ(TextOf(names::kOpponentScoreText), std::to_string(highest)) << c.mode;
    Command("retry");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }
}

TEST_F(ArenaFlow, TheSceneSwapsInItsPipelineAndPutsBackTheHostsOne) {
  // A pipeline with its own name makes the swap and the return visible.
  engine::RenderPipelines().quality = engine::MakeRenderPipeline("HostPipeline");
  Play("challenge|c1|100");
  EXPECT_EQ(engine::RenderPipelines().quality->name, "ArenaPipeline");
  // "retry" mid-match reloads the scene: a new frozen match with the pipeline swapped once.
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(rt.time.TimeScale(), 0);
  EXPECT_EQ(Seconds(), 0);
  // The reloaded hub must have saved the host's pipeline. Had the first scene not put it back
  // before the second took over, the arena's own would be saved here and the host's lost.
  EXPECT_EQ(Hub().casshedRPA->name, "HostPipeline");
  EXPECT_EQ(engine::RenderPipelines().quality->name, "ArenaPipeline");
  Command("challenge|c1|100");
  rt.RunFrames(2);
  PressStick({0, 1});
  ASSERT_TRUE(RunUntilEvent("start", 1));
  // The pause forfeits the hero's single layer, a quick way to end the match and reach the
  // launcher.
  rt.Pause(true);
  rt.Pause(false);
  ASSERT_TRUE(RunUntil([&] { return InLauncher(); }, 5));
  EXPECT_EQ(engine::RenderPipelines().quality->name, "HostPipeline");
}

}  // namespace

namespace {

// The benchmark's match: the power's layer keeps the kiting hero alive while the waves fill the arena to the cap.
TEST_F(ArenaFlow, ABenchmarkMatchFillsTheArenaToTheCapAndEnds) {
  Launch();
  Command(PowersCommand(40));
  Command("challenge|bench|400");
  rt.RunFrames(1);
  // The last wave starts at 60 s and spawns 4 a second against about one kill a second, so by 120
  // s roughly 180 enemies would have piled up, more than the cap. After that the hero stands still
  // and the match can end.
  Autoplay(120);
  int peak = 0;
  ASSERT_TRUE(RunUntil([&] {
    peak = std::max(peak, Enemies());
    return !EndTexts().empty();
  }, 600));
  // The first check shows that the cap is reached and not passed, the second pins its number.
  EXPECT_EQ(peak, Hub().SwarmController()->maxEnemieCount);
  EXPECT_EQ(peak, 150);
}

}  // namespace

namespace {

// How long the hero lasts with the autoplay letting go of the stick after `standStillAfter` seconds (-1: never).
double Survival(ArenaMatch& m, float standStillAfter) {
  // Expects no "start" or end text left from an earlier match, as either would spoil the timing.
  m.Launch();
  m.Command("challenge|c1|1000");
  m.rt.RunFrames(1);
  m.Autoplay(standStillAfter);
  // Negative until "start" is seen, so the frozen time before the first input is not counted.
  double started = -1;
  m.RunUntil([&] {
    if (started < 0 && m.Count("start") > 0) started = m.rt.time.RealtimeSinceStartup();
    return !m.EndTexts().empty();
  }, 600);
  // A hero that outlives the 600 s limit gets a huge time, which fails the upper bounds in the
  // test below instead of passing as a short life.
  return m.EndTexts().empty() ? 1e9 : m.rt.time.RealtimeSinceStartup() - started;
}

TEST_F(ArenaFlow, AHeroThatKeepsMovingLastsFarLongerThanOneThatStandsStill) {
  const double standing = Survival(*this, 0.5f);
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  // Without this the second run would see the first one's end text and stop at once.
  events.clear();
  const double kiting = Survival(*this, -1);
  EXPECT_LT(standing, 120);
  EXPECT_LT(kiting, 600);
  // The 20 s margin asks for a clear gap, beyond what the luck of the spawns might give.
  EXPECT_GT(kiting, standing + 20);
}

}  // namespace

namespace {

TEST_F(ArenaFlow, WavesRunInOrderAndTheLastRepeatsUntilTheEnd) {
  Launch();
  // A hero that cannot fall before the waves have come round.
  Command(PowersCommand(1000));
  Command("challenge|c1|100");
  rt.RunFrames(1);
  PressStick({0, 1});
  ASSERT_TRUE(RunUntilEvent("start", 1));
  // From here the hero stands still and relies on the power's layer to last through all the
  // checks.
  ReleaseStick();
  // Waves of 15, 20, 25 and 30 s: wave 3 from 60 s on, and again from 90 s.
  const std::pair<double, int> checks[] = {{10, 0}, {20, 1}, {40, 2}, {70, 3}, {100, 3}};
  double at = 0;
  for (const auto& [time, wave] : checks) {
    // The times in the table count from the start, so only the difference to the previous check is
    // run.
    rt.RunSeconds(time - at);
    at = time;
    EXPECT_EQ(Hub().Spawner()->WaveIndex(), wave) << time << " s";
    // The opponent's waves must change in step with the spawner's, since its gains are set per
    // wave.
    EXPECT_EQ(Hub().OpponentScoreController()->CurrentWaveIndex(), wave) << time << " s";
  }
  EXPECT_TRUE(Hero().IsAlive());
}

}  // namespace
