// Whole ape runner matches through the host's commands, headless on the fixed step, with the autoplay's swipes.
#include <algorithm>
#include <cmath>
#include <string>

#include "ape_match.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/text.h"
#include "games/ape_runner/ape_camera_follower.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "engine/physics3d/box_collider.h"
#include "games/ape_runner/ape_collectable_controller.h"
#include "games/ape_runner/ape_collectable_score.h"
#include "games/ape_runner/ape_level_generator.h"
#include "games/ape_runner/ape_magnet_controller.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_travelled_distance_tracker.h"
#include "games/ape_runner/scene_names.h"
#include "games/ape_runner/scene_values.h"

using namespace Vinebrook;

namespace {

// The moments of one match: the throw in real time, the rest in game time; and the score's parts at the death.
struct Moments {
  // A moment stays at -1 until it comes, and RunToLauncher tests for that to know which stage the
  // match has reached.
  double throwReal = -1, deathGame = -1, endGame = -1, launcherGame = -1;
  int32_t distanceAtDeath = -1;
  bool cameraStopped = false;
};

// Adds a count of network requests, taken from before the launch, and helpers that record when a
// match's stages come and what its score was made of.
class ApeMatchFlow : public ApeMatch {
 protected:
  int requests = 0;
  ApeMatchFlow() {
    rt.System<engine::HttpClient>().requestStarted.Add(
        [this](std::string_view, std::string_view, std::string_view) { ++requests; });
  }
  // Needs a launched scene, since it subscribes to the ape's own events. The handlers keep a
  // reference to m, which therefore has to live as long as they can fire.
  void Watch(Moments& m) {
    Ape()->PlayerAnimationController()->OnThrowObject.Add([this, &m] { m.throwReal = rt.time.RealtimeSinceStartup(); });
    Ape()->PlayerBehaviour()->OnDeath().Add([this, &m] {
      m.deathGame = rt.time.NowPrecise();
      // Taken inside the death event, so it can be held against the final score.
      m.distanceAtDeath = ApeTravelledDistanceTracker::Instance()->DistanceTravelled();
    });
  }
  // Runs to the end text, noting the score then, and on to the launcher.
  void RunToLauncher(Moments& m, double seconds, int32_t* scoreAtEnd = nullptr, int32_t* itemsAtEnd = nullptr) {
    float cameraAtDeath = 0;
    RunUntil([&] {
      if (m.deathGame >= 0 && m.endGame < 0) {
        auto* follower = ApeCameraFollower::Instance();
        // Taken at the first poll after the death. 0 stands for "not taken yet", which works
        // because the run has carried the camera well away from it.
        if (cameraAtDeath == 0) cameraAtDeath = follower->transform.Position().x;
        // Judged anew at every poll until the end text, so the last one before it decides: the
        // camera must have no target and lie within 0.01 of where it was.
        m.cameraStopped = !follower->target && std::fabs(follower->transform.Position().x - cameraAtDeath) < 0.01f;
      }
      if (m.endGame < 0 && !EndTexts().empty()) {
        // The score is read here, while the game's scene is still loaded; the launcher's scene,
        // build index 0, replaces it later.
        m.endGame = rt.time.NowPrecise();
        if (scoreAtEnd) *scoreAtEnd = Score()->Score();
        if (itemsAtEnd) *itemsAtEnd = Score()->collectablesScore;
      }
      if (m.endGame >= 0 && rt.scenes.GetActiveScene().BuildIndex() == 0) {
        m.launcherGame = rt.time.NowPrecise();
        return true;
      }
      return false;
    }, seconds);
  }
  // Looks the type up without adding it to the dictionary; a type not collected yet counts as 0.
  int Collected(ApeCollectableType type) {
    auto& counts = ApeCollectableController::Instance()->collectablesDict;
    auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }
  std::string Label(const char* name) {
    engine::GameObject* canvas = engine::GameObject::Find(ape_names::kCanvas);
    return canvas->transform.FindDeep(name)->GetComponent<engine::Text>()->text();
  }
  // Launch, a play mode, the autoplay, and on to "start".
  void StartRun(const std::string& mode, float stopAfter) {
    // The play mode goes in before the autoplay is attached, because a throw starts the run
    // whether or not the host has sent a mode.
    Launch();
    Command(mode);
    Autoplay(AutoplayMode::Play, stopAfter);
    // A failure here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(RunUntilEvent("start", 20));
  }
};

TEST_F(ApeMatchFlow, GameReadyComesOnceTheLevelIsLaidOut) {
  Launch();
  EXPECT_EQ(Count("gameReady"), 1);
  auto* generator = ApeLevelGenerator::Instance();
  // The first chunk and the two start chunks lie end to end; every level chunk waits in its pool.
  EXPECT_FLOAT_EQ(generator->previousChunkSpawnPosition.x, 24 + 20 + 20);
  EXPECT_EQ(generator->PoolIds().size(), 12u);
  // Three copies of each of the twelve kinds are all still waiting, so the 64 units laid out so
  // far took nothing from these pools.
  for (const std::string& id : generator->PoolIds()) EXPECT_EQ(generator->Waiting(id), 3) << id;
  rt.RunSeconds(2);
  EXPECT_EQ(Count("gameReady"), 1);
  EXPECT_EQ(Count("start"), 0) << "the tutorial waits for a swipe";
  EXPECT_EQ(Game()->gameState, GameState::HOME);
}

TEST_F(ApeMatchFlow, AChallengeRunsFromTheThrowToTheLauncher) {
  Launch();
  Moments m;
  // Subscribed before the autoplay is there, so the throw cannot be missed.
  Watch(m);
  Command("challenge|c1|10");
  Autoplay(AutoplayMode::Play, 150);
  ASSERT_TRUE(RunUntilEvent("start", 20));
  EXPECT_EQ(Game()->playMode, PlayMode::CHALLENGE);
  // "start" comes a second after the throw (the time scale is still 1 then).
  EXPECT_NEAR(eventTimes[static_cast<size_t>(EventIndex("start"))] - m.throwReal, 1.0, 1.5 / 60);
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
  int32_t score = -1, items = -1;
  RunToLauncher(m, 200, &score, &items);
  ASSERT_GE(m.launcherGame, 0) << "the run ends and the launcher comes back";
  // The end text 0.1 s after the death, the launcher 3 s after it, both in game time.
  EXPECT_NEAR(m.endGame - m.deathGame, 0.1, 0.04);
  EXPECT_TRUE(m.cameraStopped) << "the camera comes to rest where the ape died";
  EXPECT_NEAR(m.launcherGame - m.endGame, 3.0, 0.05);
  EXPECT_EQ(trace.end(), std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
    return l.starts_with("log error") || l.starts_with("log warning");
  }));
  EXPECT_GE(m.distanceAtDeath, 150) << "the autoplay runs to its stop distance";
  EXPECT_EQ(score, m.distanceAtDeath + items);
  // The middle field is the distance plus the items' points, and the last is 0 because no power
  // was used.
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|" + std::to_string(score) + "|0"});
  // The log line has to come before the event that carries the same score.
  EXPECT_LT(TraceIndex("log info * End From Vessa Score:" + std::to_string(score) + " *"),
            TraceIndex("event " + EndTexts()[0]));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_EQ(requests, 0) << "the ape runner calls no backend";
}

TEST_F(ApeMatchFlow, TrainingSendsTheSameEvents) {
  StartRun("training", 120);
  EXPECT_FALSE(Game()->withIA);
  EXPECT_EQ(Game()->playMode, PlayMode::TRAINNING);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(EndTexts()[0].ends_with("|0"));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("ghostEnd"), 0);
}

TEST_F(ApeMatchFlow, ThePowerMakesEveryItemWorthItsValueMore) {
  struct Row {
    const char* value;
    int usedPower, bonus;
    bool magnet;
  } rows[] = {{"2.9", 1, 2, true}, {"0", 0, 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    // The list still holds the events of the row before, which would spoil the counts.
    events.clear();
    Launch();
    Command(std::string("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":") + row.value + "}]}");
    rt.RunFrames(1);
    EXPECT_EQ(Count("usedPower"), row.usedPower) << "at the command, before the run";
    EXPECT_EQ(Score()->AditionalScore(), row.bonus);
    EXPECT_EQ(ApeMagnetController::Instance()->isMagniteActive, row.magnet);
    EXPECT_EQ(engine::GameObject::Find("MagnetField") != nullptr, row.magnet);
    Command("challenge|c1|10");
    Autoplay(AutoplayMode::Power, 150);
    int32_t items = -1, bananas = 0, papers = 0;
    // Samples at every poll until the end text appears, so the values kept are those of the last
    // poll before it.
    ASSERT_TRUE(RunUntil([&] {
      if (!EndTexts().empty()) return true;
      items = Score()->collectablesScore;
      bananas = Collected(ApeCollectableType::Banana);
      papers = Collected(ApeCollectableType::ToiletPaper);
      return false;
    }, 150));
    // Without a banana the next check could pass as 0 = 0.
    EXPECT_GT(bananas, 0);
    // With the bonus of 2 a banana pays 3 and toilet paper 5, so 10 bananas and 2 papers would
    // make 40.
    EXPECT_EQ(items, bananas * (1 + row.bonus) + papers * (3 + row.bonus));
    EXPECT_TRUE(EndTexts()[0].ends_with(row.usedPower ? "|1" : "|0")) << EndTexts()[0];
    EXPECT_EQ(Count("usedPower"), row.usedPower);
  }
}

TEST_F(ApeMatchFlow, TheMagnetPullsInAnItemOffTheLane) {
  for (bool power : {true, false}) {
    SCOPED_TRACE(power);
    events.clear();
    Launch();
    if (power) Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":1}]}");
    Command("challenge|c1|10");
    Autoplay();
    ASSERT_TRUE(RunUntilEvent("start", 20));
    // A banana beside the lane, out of the ape's reach, a little ahead of it.
    engine::GameObject& item = engine::GameObject::Create(rt.scenes.GetActiveScene(), "Banana");
    item.layer = ape_scene::kCollectableLayer;
    // The box's near side is 2.2 from the lane, beyond the capsule's radius of 0.4. The item's
    // centre starts about 6.6 from the ape, just outside the magnet's 6, and comes within reach as
    // the ape runs on.
    item.transform.SetPosition(Ape()->transform.Position() + engine::Vector3{6, 1, 2.5f});
    auto& box = item.AddComponent<engine::BoxCollider>();
    box.SetSize({0.6f, 0.6f, 0.6f});
    box.SetIsTrigger(true);
    auto& banana = item.AddComponent<ApeCollectableBanana>();
    banana.interactWithTags = {"Player"};
    banana.type = ApeCollectableType::Banana;
    banana.scoreToAdd = 1;
    const int before = Collected(ApeCollectableType::Banana);
    bool pulled = false;
    RunUntil([&] {
      pulled = pulled || ApeMagnetController::Instance()->ActivePulls() > 0;
      // A collected item is switched off, which ends the wait; without the power the full 3 s
      // pass.
      return !item.ActiveSelf();
    }, 3);
    EXPECT_EQ(!item.ActiveSelf(), power);
    EXPECT_EQ(pulled, power);
    // At least, because the ape may also pick up the track's own bananas in that time.
    EXPECT_GE(Collected(ApeCollectableType::Banana), before + (power ? 1 : 0));
  }
}

TEST_F(ApeMatchFlow, NamesFillTheLabels) {
  Launch();
  Command("names|Ana|Bob");
  rt.RunFrames(1);
  EXPECT_EQ(Label(ape_names::kPlayerName), "Ana");
  EXPECT_EQ(Label(ape_names::kEnemyName), "Bob");
}

TEST_F(ApeMatchFlow, PausingTheAppAfterTheStartEndsTheRunBeforeItNothing) {
  Launch();
  Command("challenge|c1|10");
  rt.RunFrames(5);
  rt.Pause(true);
  rt.Pause(false);
  // Far longer than the 0.1 s between a death and its end text, so a run ended by the pause would
  // show.
  rt.RunSeconds(3);
  EXPECT_FALSE(Dead());
  EXPECT_TRUE(EndTexts().empty());

  Autoplay();
  ASSERT_TRUE(RunUntilEvent("start", 20));
  rt.RunSeconds(2);
  rt.Pause(true);
  // The death comes with the pause itself, before another frame runs; the end text needs frames
  // and is awaited after resuming.
  EXPECT_TRUE(Dead());
  rt.Pause(false);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 2));
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(ApeMatchFlow, QuittingTheAppDuringTheRunEndsIt) {
  StartRun("challenge|c1|10", -1);
  rt.RunSeconds(2);
  rt.Quit();
  EXPECT_TRUE(Dead());
  const float x = Ape()->transform.Position().x;
  rt.RunSeconds(4);
  // An ape still running would cover about 32 units in these 4 s at 8 units/s; half a unit leaves
  // it room to come to rest.
  EXPECT_NEAR(Ape()->transform.Position().x, x, 0.5f) << "the ape runs no more";
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(ApeMatchFlow, GoingToTheBackgroundChangesNothing) {
  StartRun("challenge|c1|10", -1);
  // The number is compared at the end, so neither the two commands nor the two seconds of play may
  // send an event.
  const size_t before = events.size();
  Command("appInBackground");
  rt.RunSeconds(1);
  Command("appOnResume");
  rt.RunSeconds(1);
  EXPECT_FALSE(Dead());
  EXPECT_EQ(events.size(), before);
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
}

TEST_F(ApeMatchFlow, RetryMidRunReloadsTheScene) {
  StartRun("challenge|c1|10", -1);
  rt.RunSeconds(15);
  ASSERT_GT(Ape()->transform.Position().x, 50);
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), kApeRunnerGameId);
  // The ape starts at 2 and the tutorial adds 1, so a place below 5 means a fresh scene and not
  // the run that had passed 50.
  EXPECT_LT(Ape()->transform.Position().x, 5);
  // At 50 units the run had sped up to about 1 + 0.002 x 50 = 1.1, which must not carry over into
  // the new match.
  EXPECT_FLOAT_EQ(rt.time.TimeScale(), 1);
  EXPECT_EQ(Game()->gameState, GameState::HOME);
}

TEST_F(ApeMatchFlow, AThrowBeforeThePlayModeStartsTheRunAtOnce) {
  Launch();
  auto& autoplay = Autoplay(AutoplayMode::Play, 100);
  autoplay.throwAtOnce = true;
  ASSERT_TRUE(RunUntilEvent("start", 10));
  // The tutorial does not wait for the host.
  EXPECT_EQ(Game()->playMode, PlayMode::UNDEFINED);
  EXPECT_EQ(Game()->gameState, GameState::IN_GAME);
  Command("challenge|c1|10");
  rt.RunFrames(2);
  EXPECT_EQ(Game()->gameState, GameState::TUTO) << "a later play mode sets TUTO again, as documented";
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  // Falling back to TUTO during the run must not send a second start.
  EXPECT_EQ(Count("start"), 1);
}

TEST_F(ApeMatchFlow, APlayModeAfterTheEndDoesNotPutTheMatchBackInPlay) {
  Launch();
  // A stop distance of 0 keeps the match short.
  auto& autoplay = Autoplay(AutoplayMode::Play, 0);
  autoplay.throwAtOnce = true;
  ASSERT_TRUE(RunUntilEventPrefix("end|", 60));
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  Command("training");
  // Three frames let the command act and stay well within the 3 s before the launcher replaces the
  // scene, so Game() still finds the ape's controller.
  rt.RunFrames(3);
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(ApeMatchFlow, TheOpponentCountsOnToTheTargetAfterTheDeath) {
  // A target of 1000 is far above what a run of 100 units scores, which leaves the opponent room
  // to count on.
  StartRun("challenge|c1|1000", 100);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 120));
  const int score = Score()->Score();
  ASSERT_LT(score, 1000);
  EXPECT_LE(std::stoi(Label(ape_names::kEnemyScoreText)), score + 10);
  // One more every 1/7 game second.
  rt.RunSeconds(1);
  EXPECT_GT(std::stoi(Label(ape_names::kEnemyScoreText)), score);
}

TEST_F(ApeMatchFlow, TheSceneSwapsInItsRenderingConfigurationAndPutsTheOldOneBack) {
  const engine::RenderPipelineRef before = engine::RenderPipelines().quality;
  Launch();
  // Asserted, because the next line reads through the reference.
  ASSERT_TRUE(engine::RenderPipelines().quality);
  EXPECT_EQ(engine::RenderPipelines().quality->name, "ApeRunnerPipeline");
  EXPECT_EQ(engine::RenderPipelines().graphics, engine::RenderPipelines().quality);
  rt.scenes.LoadScene(0);
  // The frames let the launcher's scene replace the ape's, which gives both settings their former
  // value back.
  rt.RunFrames(2);
  EXPECT_EQ(engine::RenderPipelines().quality, before);
  EXPECT_EQ(engine::RenderPipelines().graphics, before);
}

TEST_F(ApeMatchFlow, ALongRunSpeedsUpToTheCeilingAndNoFurther) {
  // Without the ceiling 700 units would give 1 + 0.002 x 700 = 2.4. The limit of 2 is reached at
  // 500, so the last 200 units test that it holds.
  StartRun("challenge|c1|10", 700);
  float highest = 0;
  ASSERT_TRUE(RunUntil([&] {
    // The highest value is kept over the whole run, so the check does not depend on the scale at
    // the moment of the end text.
    highest = std::max(highest, rt.time.TimeScale());
    return !EndTexts().empty();
  }, 400));
  EXPECT_FLOAT_EQ(highest, 2);
  EXPECT_GE(Score()->Score(), 700);
}

}  // namespace
