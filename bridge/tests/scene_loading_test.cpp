/*
 * Tests both ways a game's scene gets loaded. A scene named in the build list loads directly and
 * raises no load events; otherwise the game comes from the content catalog through the addressable
 * loader, which raises started, progress and completed. The fixture records these events in one
 * list, so tests can check their order as well as their content. Catalog loads spread over several
 * frames, so tests run frames until the expected event or scene appears.
 */
#include "bridge/addressable_scene_loader.h"
#include "bridge/installed_tables.h"
#include "bridge/launcher_scene.h"
#include "bridge/load_screen_changer.h"
#include "bridge/load_screen_ui.h"
#include "bridge/scene_utils.h"
#include "bridge/tests/bridge_fixture.h"
#include "engine/core/content_catalog.h"
#include "engine/input/input.h"
#include "engine/net/tests/loopback_server.h"

namespace {

struct LoadingTest : bridge_test::BridgeTest {
  std::vector<std::string> loadEvents;

  LoadingTest() {
    InstallGames(rt, bridge_test::TestGames());
    AddressableSceneLoader::OnLoadStarted().Add([this](const std::string& id) { loadEvents.push_back("started " + id); });
    // std::to_string prints six decimals, so a finished load is recorded as "progress 1.000000",
    // which the tests compare as text.
    AddressableSceneLoader::OnLoadProgressChagned().Add(
        [this](float p) { loadEvents.push_back("progress " + std::to_string(p)); });
    AddressableSceneLoader::OnLoadCompleted().Add([this] { loadEvents.push_back("completed"); });
  }
  // The launcher's table with rows pointing at no build-list scene, so the games load from the catalog.
  void FromCatalog() {
    // Works on a copy, so the installed table keeps its scene names for controllers created later.
    auto table = std::make_shared<SceneGameContainer>(*InstalledSceneTable());
    for (auto& row : table->data) row.sceneName = "";
    // Changes only the controller that is current now, so tests call this again after another
    // scene has opened.
    SceneController::Instance()->gameContainer = table;
  }
  LoadScreenUI* Screen() { return engine::FindObjectOfType<LoadScreenUI>(true); }
};

TEST_F(LoadingTest, BuildListHasTheLauncherFirstAndTheTablesOneRowPerGame) {
  // The launcher is at 0, drifty_kelp at 1 and kelp_hoop at 2; other tests here rely on these
  // indices.
  EXPECT_EQ(rt.scenes.SceneCountInBuildSettings(), 3);
  EXPECT_EQ(rt.scenes.BuildEntry(0)->name, "Launcher");
  EXPECT_EQ(rt.scenes.BuildEntry(2)->name, "kelp_hoop");
  EXPECT_TRUE(rt.System<engine::ContentCatalog>().Has("drifty_kelp"));
  ASSERT_EQ(InstalledSceneTable()->data.size(), 2u);
  EXPECT_EQ(InstalledSceneTable()->Get("kelp_hoop"), "kelp_hoop");
  EXPECT_NE(InstalledLoadScreens()->Get("drifty_kelp"), nullptr);
  EXPECT_EQ(InstalledGames().size(), 2u);
}

TEST_F(LoadingTest, SceneNamesMatchTheBuildListIgnoringCase) {
  EXPECT_TRUE(SceneUtils::DoesSceneExist("KELP_Hoop"));
  EXPECT_TRUE(SceneUtils::DoesSceneExist("launcher"));
  EXPECT_FALSE(SceneUtils::DoesSceneExist(""));
  // One character too many must fail: the whole name is compared, not a prefix.
  EXPECT_FALSE(SceneUtils::DoesSceneExist("kelp_hoop2"));
  Open("Launcher");
  auto table = std::make_shared<SceneGameContainer>();
  // The game id differs from the scene name, and the scene name differs in case from the build
  // list. The load thus passes through both lookups: "hoop" to "KELP_HOOP" in the table, then to
  // build entry 2.
  table->data.push_back({std::make_shared<GameData>(GameData{"hoop"}), "KELP_HOOP"});
  SceneController::Instance()->gameContainer = table;
  SceneController::Instance()->LoadScene("hoop");
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  EXPECT_EQ(rt.scenes.GetActiveScene().BuildIndex(), 2);
  EXPECT_TRUE(loadEvents.empty());
}

TEST_F(LoadingTest, UnknownGameFailsBeforeLoadingAnything) {
  Open("Launcher");
  EXPECT_THROW(SceneController::Instance()->LoadScene("kelp_nothing"), std::out_of_range);
  SceneController::Instance()->gameContainer = nullptr;
  EXPECT_THROW(SceneController::Instance()->LoadScene("kelp_hoop"), engine::NullReference);
  // A load is carried out in a later frame, so one that had been requested by mistake would show
  // after this tick.
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
}

TEST_F(LoadingTest, CatalogLoadReportsProgressThenOneThenCompletion) {
  Open("Launcher");
  FromCatalog();
  Command("launch|kelp_hoop|prod");
  // Holds before any frame has run: the started event is raised within the command itself.
  EXPECT_EQ(loadEvents.front(), "started kelp_hoop");
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return loadEvents.back() == "completed"; }, 2));
  // That is the start, at least two progress reports, the closing 1 and the completion.
  ASSERT_GE(loadEvents.size(), 5u);
  EXPECT_EQ(loadEvents[loadEvents.size() - 2], "progress 1.000000");
  float last = -1;
  // Skips the start, the closing 1 and the completion: with 5 events it visits 1 and 2. Writing i
  // + 2 on the left avoids an unsigned wrap on a short list. "progress " has 9 characters, so
  // substr(9) leaves the number, which may repeat but not fall.
  for (size_t i = 1; i + 2 < loadEvents.size(); ++i) {
    float p = std::stof(loadEvents[i].substr(9));
    EXPECT_GE(p, last);
    EXPECT_LE(p, 1);
    last = p;
  }
  EXPECT_TRUE(Logged("info kelp_hoop successfully loaded"));
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  // A scene from the catalog has no place in the build list, which shows as index -1.
  EXPECT_EQ(rt.scenes.GetActiveScene().BuildIndex(), -1);
  ASSERT_NE(Controller(), nullptr);

  // The next catalog load unloads the previous one's scene first.
  FromCatalog();
  Command("launch|drifty_kelp");
  // Without this the "completed" of the first load would end the wait at once. The list is now
  // empty, so the condition has to test that before calling back().
  loadEvents.clear();
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return !loadEvents.empty() && loadEvents.back() == "completed"; }, 2));
  EXPECT_TRUE(Logged("info drifty_kelp successfully loaded"));
  EXPECT_TRUE(Logged("info kelp_hoop successfully unloaded"));
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "drifty_kelp");
}

TEST_F(LoadingTest, FailedCatalogLoadStillEndsWithOneAndCompletion) {
  Open("Launcher");
  FromCatalog();
  rt.System<engine::ContentCatalog>().InjectFailure("kelp_hoop");
  Command("launch|kelp_hoop");
  rt.RunFrames(20);
  // A failed load may have no progress but the closing 1: start, 1 and completion make three.
  ASSERT_GE(loadEvents.size(), 3u);
  EXPECT_EQ(loadEvents.back(), "completed");
  EXPECT_EQ(loadEvents[loadEvents.size() - 2], "progress 1.000000");
  EXPECT_EQ(CountStartingWith("info kelp_hoop successfully loaded"), 0);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
  // No handle is kept after a failure, so there is nothing for a later load to unload.
  EXPECT_EQ(AddressableSceneLoader::Instance()->sceneHandle, nullptr);
}

TEST_F(LoadingTest, AFailedLoadAfterACatalogGameGoesBackToTheLauncher) {
  Open("Launcher");
  FromCatalog();
  Command("launch|kelp_hoop");
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return rt.scenes.GetActiveScene().Name() == "kelp_hoop"; }, 2));
  rt.Tick();
  ASSERT_EQ(rt.scenes.GetActiveScene().BuildIndex(), -1);
  // Only the second game fails. Unlike the failure from the launcher, where the active scene just
  // stays, this one happens with a catalog game active and has to end in the launcher.
  rt.System<engine::ContentCatalog>().InjectFailure("drifty_kelp");
  FromCatalog();
  loadEvents.clear();
  Command("launch|drifty_kelp");
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return !loadEvents.empty() && loadEvents.back() == "completed"; }, 2));
  // The launcher's own load may still be pending when completion is raised, so it gets two more
  // frames.
  rt.RunFrames(2);
  EXPECT_EQ(CountStartingWith("info drifty_kelp successfully loaded"), 0);
  EXPECT_EQ(CountStartingWith("error drifty_kelp couldn't be loaded: injected failure"), 1);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");

  // The launcher's bridge takes the next "launch", and the game's its "retry".
  Command("launch|kelp_hoop");
  // FromCatalog was not called for this launcher, so kelp_hoop comes from the build list and has
  // an index that "retry" can reload.
  rt.RunFrames(2);
  ASSERT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  ASSERT_NE(Controller(), nullptr);
  // The reloaded scene has the same name, so only a different instance id proves the reload. The
  // id is kept rather than the pointer, as the old controller goes away with its scene.
  const int64_t before = Controller()->GetInstanceID();
  Command("retry");
  rt.RunFrames(2);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  ASSERT_NE(Controller(), nullptr);
  EXPECT_NE(Controller()->GetInstanceID(), before);
}

TEST_F(LoadingTest, LoadsAskedForBeforeInitialisationBothStartAtOnceAndWait) {
  // In the root that survives loads, as the launcher keeps it, so both routines outlive the scenes they load.
  rt.scenes.LoadSceneFrom("t", [](engine::Scene& scene) {
    auto& loader = engine::GameObject::Create(scene, "Loader");
    loader.AddComponent<AddressableSceneLoader>();
    engine::DontDestroyOnLoad(loader);
  });
  rt.Tick();
  auto* loader = AddressableSceneLoader::Instance();
  loader->LoadScene("kelp_hoop");
  loader->LoadScene("drifty_kelp");
  // Both starts are announced inside the calls, although the loader is not initialised yet.
  EXPECT_EQ(loadEvents, (std::vector<std::string>{"started kelp_hoop", "started drifty_kelp"}));
  EXPECT_FALSE(loader->isInitialized);
  rt.Tick();
  // After another frame there is still no progress: the routines are waiting for initialisation.
  EXPECT_EQ(loadEvents.size(), 2u);
  // Each routine loads to its own completion; the later single load is the scene that stays.
  auto count = [&](const char* event) { return std::count(loadEvents.begin(), loadEvents.end(), event); };
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return count("completed") == 2; }, 2));
  EXPECT_TRUE(loader->isInitialized);
  // Each routine reports its own 0, so neither load was dropped or merged into the other.
  EXPECT_EQ(count("progress 0.000000"), 2);
  // Starts at 1 because each completion is compared with the entry before it. The events of two
  // loads may mix, but a closing 1 and its completion must stay next to each other.
  for (size_t i = 1; i < loadEvents.size(); ++i)
    if (loadEvents[i] == "completed") {
      EXPECT_EQ(loadEvents[i - 1], "progress 1.000000");
    }
  EXPECT_TRUE(Logged("info drifty_kelp successfully loaded"));
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "drifty_kelp");
}

TEST_F(LoadingTest, LoadScreenShowsPictureAndProgressAndHidesAfterEachLoad) {
  Open("Launcher");
  FromCatalog();
  // This pointer is used across the scene changes below, which works because the loading root
  // lives in the scene that survives loads.
  LoadScreenUI* ui = Screen();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->content->ActiveSelf());
  std::vector<bool> shown;
  AddressableSceneLoader::OnLoadStarted().Add([&](const std::string&) { shown.push_back(ui->content->ActiveSelf()); });
  AddressableSceneLoader::OnLoadCompleted().Add([&] { shown.push_back(ui->content->ActiveSelf()); });
  for (const char* game : {"kelp_hoop", "drifty_kelp"}) {
    rt.scenes.LoadScene("Launcher");
    rt.RunFrames(2);
    FromCatalog();
    Command(std::string("launch|") + game);
    // The screen is up as soon as the command returns, before any frame has run.
    EXPECT_TRUE(ui->content->ActiveSelf());
    auto* changer = engine::FindObjectOfType<LoadScreenChanger>(true);
    EXPECT_EQ(changer->loadScreen->sprite, InstalledLoadScreens()->Get(game));
    ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return !ui->content->ActiveSelf(); }, 2));
    EXPECT_EQ(rt.scenes.GetActiveScene().Name(), game);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));  // each listener runs after the screen's
  EXPECT_EQ(ui->progressText->text(), "100%");
  EXPECT_EQ(ui->progressBar->fillAmount(), 1);
  // One loading root however often the launcher is opened.
  int roots = 0;
  // Each match adds 1 to the sum. The launcher has been opened three times by now, once above and
  // twice in the loop, yet one living root may remain.
  for (auto& obj : rt.scenes.DontDestroyScene().Objects()) roots += obj->IsAlive() && obj->name == "SceneLoading";
  EXPECT_EQ(roots, 1);
}

TEST_F(LoadingTest, ProgressTextRoundsThePercentage) {
  Open("Launcher");
  LoadScreenUI* ui = Screen();
  // The bar takes the raw value, while the text rounds 45.6 to 46.
  AddressableSceneLoader::OnLoadProgressChagned().Invoke(0.456f);
  EXPECT_FLOAT_EQ(ui->progressBar->fillAmount(), 0.456f);
  EXPECT_EQ(ui->progressText->text(), "46%");
  // 0.125 is exact in binary, so 12.5 is a true tie; it goes up to 13, where rounding to even
  // would give 12.
  AddressableSceneLoader::OnLoadProgressChagned().Invoke(0.125f);
  EXPECT_EQ(ui->progressText->text(), "13%");
}

TEST_F(LoadingTest, LoadingTextsCycleAndAnEmptyListLeavesTheText) {
  Open("Launcher");
  LoadScreenUI* ui = Screen();
  ui->loadingTexts = {"a", "b"};
  ui->Show();
  std::string seen = ui->loadingText->text();
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    // Appends the text only when it has changed, so a text that stays for many frames adds one
    // letter, and two full cycles read "abab".
    if (seen.back() != ui->loadingText->text().back()) seen += ui->loadingText->text();
  }
  EXPECT_EQ(seen.substr(0, 4), "abab");
  ui->Hide();
  // With no texts to pick from, the routine must neither index the list nor touch the label.
  ui->loadingTexts.clear();
  ui->loadingText->SetText("keep");
  ui->Show();
  rt.RunFrames(30);
  EXPECT_EQ(ui->loadingText->text(), "keep");
}

TEST_F(LoadingTest, MissingPictureIsLoggedAndTheGameStillLoads) {
  Open("Launcher");
  FromCatalog();
  // An empty container has no picture for the game. The lookup then throws inside an event
  // handler, where the exception is caught and logged, so the load goes on.
  engine::FindObjectOfType<LoadScreenChanger>(true)->loadScreenContainer = std::make_shared<LoadScreenContainer>();
  Command("launch|kelp_hoop");
  ASSERT_TRUE(vessa_test::PumpUntil(rt, [&] { return rt.scenes.GetActiveScene().Name() == "kelp_hoop"; }, 2));
  // Accepts either this exact text or exactly one line with the general prefix, so the wording of
  // the exception may differ.
  EXPECT_TRUE(Logged("error Failure in event handler: std.out_of_range: No load screen picture for the game 'kelp_hoop'") ||
              CountStartingWith("error Failure in event handler") == 1);
}

TEST_F(LoadingTest, RKeyAndLaunchLauncherReturnToSceneZero) {
  Open("kelp_hoop");
  engine::Input::Current().InjectKeyPress(engine::KeyCode::R);
  // One frame to see the key and one for the load it asks for.
  rt.RunFrames(2);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
  SceneController::Instance()->LauncheSceneAt(1);
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "drifty_kelp");
  SceneController::Instance()->LaunchLauncher();
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
}

}  // namespace
