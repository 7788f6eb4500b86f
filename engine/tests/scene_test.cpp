/*
 * Checks how scene loads, unloads and the content catalog change the set of live objects. The two
 * builders each leave one named object with a Tagged component, so a test sees what is loaded by
 * finding a name or counting components. Loads and unloads are requests, so the tests tick before
 * they look; catalog calls return operations whose status and progress are polled.
 */
#include <gtest/gtest.h>

#include "engine/core/content_catalog.h"
#include "engine/core/runtime.h"
#include "engine/tests/recorder.h"

using namespace engine;

namespace {

struct Tagged : Behaviour {};

void BuildA(Scene& s) { GameObject::Create(s, "in-a").AddComponent<Tagged>(); }
void BuildB(Scene& s) { GameObject::Create(s, "in-b").AddComponent<Tagged>(); }

struct SceneTest : ::testing::Test {
  Runtime rt;
  // The position in this list is the build index: Launcher is 0 and Game is 1.
  SceneTest() { rt.scenes.SetBuildList({{"Launcher", BuildA}, {"Game", BuildB}}); }
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsTheSurvivorRoot) {
  ASSERT_TRUE(rt.scenes.LoadScene(0));
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
  auto& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  Ref<GameObject> inA(GameObject::Find("in-a"));
  ASSERT_TRUE(inA);
  ASSERT_TRUE(rt.scenes.LoadScene("game"));  // letter case ignored
  EXPECT_TRUE(inA);                          // loads apply at the end of the frame
  rt.Tick();
  EXPECT_FALSE(inA);
  EXPECT_EQ(rt.scenes.GetActiveScene().BuildIndex(), 1);
  EXPECT_NE(GameObject::Find("in-b"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  rt.scenes.LoadScene(0);
  rt.Tick();
  rt.scenes.LoadScene(1, LoadSceneMode::Additive);
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "Launcher");
  EXPECT_EQ(FindObjectsOfType<Tagged>().size(), 2u);
  rt.scenes.UnloadScene(*rt.scenes.LoadedScenes().back());
  rt.Tick();
  EXPECT_EQ(FindObjectsOfType<Tagged>().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
  std::vector<std::string> errors;
  rt.log.AddSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  // An unknown name and an index past the end of the list are both refused at once, with one error
  // logged for each.
  EXPECT_FALSE(rt.scenes.LoadScene("Nowhere"));
  EXPECT_FALSE(rt.scenes.LoadScene(7));
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SceneTest, CatalogLoadsWithProgressOverSeveralFrames) {
  auto& catalog = rt.System<ContentCatalog>();
  // An offered scene is loaded by name and has no place in the build list, which is why its build
  // index is -1 below.
  catalog.Offer("bundle", BuildB);
  auto init = catalog.InitializeAsync();
  EXPECT_FALSE(init->IsDone());
  rt.Tick();
  EXPECT_TRUE(catalog.IsInitialized());
  // Spreads the load over several ticks, so that there are in-between progress values to look at.
  catalog.loadFrames = 4;
  auto op = catalog.LoadSceneAsync("bundle");
  std::vector<float> progress;
  // The limit of 20 keeps a load that never ends from hanging the test; the status check below
  // then reports it.
  for (int i = 0; i < 20 && !op->IsDone(); ++i) {
    rt.Tick();
    // Sampled after the tick, so the last value comes from the frame in which the operation
    // finished and must be exactly 1.
    progress.push_back(op->progress);
  }
  ASSERT_EQ(op->status, ContentCatalog::Status::Succeeded);
  EXPECT_GE(progress.size(), 4u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "bundle");
  EXPECT_EQ(rt.scenes.GetActiveScene().BuildIndex(), -1);

  auto unload = catalog.UnloadSceneAsync(op);
  rt.RunFrames(2);
  EXPECT_EQ(unload->status, ContentCatalog::Status::Succeeded);
  EXPECT_EQ(GameObject::Find("in-b"), nullptr);
}

TEST_F(SceneTest, CatalogFailuresEndFailed) {
  auto& catalog = rt.System<ContentCatalog>();
  catalog.Offer("bundle", BuildB);
  catalog.InjectFailure("bundle");
  auto bad = catalog.LoadSceneAsync("bundle");
  // A name that was never offered still yields an operation, which ends as Failed just like the
  // injected failure.
  auto missing = catalog.LoadSceneAsync("nothing");
  rt.RunFrames(10);
  EXPECT_EQ(bad->status, ContentCatalog::Status::Failed);
  EXPECT_EQ(missing->status, ContentCatalog::Status::Failed);
  EXPECT_EQ(GameObject::Find("in-b"), nullptr);
}

}  // namespace
