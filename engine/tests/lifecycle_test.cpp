/*
 * Tests when the runtime calls a component's lifecycle methods, from waking through frames to
 * quitting, and which Runtime counts as the current one. Most tests attach a Recorder, which
 * writes the object's name and the callback to the log, then run frames and compare the lines.
 * Reading the log through Take also empties it, so each comparison covers only what happened since
 * the last one.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/tests/recorder.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
  Runtime rt;
  Lines log;
  // The exchange moves the lines out and leaves the same log object empty, so recorders that were
  // given it can go on writing.
  Lines Take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, FirstFramesRunInEngineOrder) {
  // With this step the second tick holds exactly one fixed update, and it comes before Update.
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  auto& a = GameObject::Create("a");
  a.AddComponent<Recorder>(log);
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));  // at once, outside a batch
  rt.Tick();
  // Fixed steps skip components that have not started yet.
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
  rt.Tick();
  EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotWakeAgain) {
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c");
  child.transform.SetParent(&parent.transform);
  parent.AddComponent<Recorder>(log);
  child.AddComponent<Recorder>(log);
  rt.Tick();
  Take();
  // Callbacks go to the parent before the child. The child's own flag stays set, and only its
  // state in the hierarchy changes, which is why it comes back along with the parent.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(Take(), (Lines{"p:OnDisable", "c:OnDisable"}));
  rt.Tick();
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto& o = GameObject::Create("o");
  // Deactivated before the component is added, since on an active object AddComponent would wake
  // it at once.
  o.SetActive(false);
  o.AddComponent<Recorder>(log);
  rt.Tick();
  EXPECT_TRUE(Take().empty());
  o.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"o:Awake", "o:OnEnable"}));
  rt.Tick();
  EXPECT_EQ(Take(), (Lines{"o:Start", "o:Update", "o:LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateCopiesWakeAfterTheWholeTreeIsBuilt) {
  struct FindsChild : Behaviour {
    bool sawChild = false;
    void Awake() override { sawChild = transform.Find("kid") != nullptr; }
  };
  auto prefab = MakePrefab("thing", [](GameObject& root) {
    // Added before the child exists, so its Awake can find the child only if waking waits until
    // the whole builder has run.
    root.AddComponent<FindsChild>();
    auto& kid = GameObject::Create(root.GetScene(), "kid");
    // With false the child keeps its local position of zero, so in the copy it stands where the
    // root does, at (1, 2, 3).
    kid.transform.SetParent(&root.transform, false);
  });
  auto& copy = Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::identity());
  EXPECT_EQ(copy.name, "thing");
  EXPECT_TRUE(copy.GetComponent<FindsChild>()->sawChild);
  EXPECT_EQ(copy.transform.GetChild(0).Position(), (Vector3{1, 2, 3}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButStartsWhenEnabled) {
  auto& o = GameObject::Create("o");
  auto& r = o.AddComponent<Recorder>(log);
  // Awake and OnEnable have already run inside AddComponent, so disabling adds only OnDisable.
  // Start is still owed and comes in the first frame after the component is enabled again.
  r.SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"o:Awake", "o:OnEnable", "o:OnDisable"}));
  rt.Tick();
  EXPECT_TRUE(Take().empty());
  r.SetEnabled(true);
  rt.Tick();
  EXPECT_EQ(Take(), (Lines{"o:OnEnable", "o:Start", "o:Update", "o:LateUpdate"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
  GameObject::Create("o").AddComponent<Recorder>(log);
  rt.Tick();
  Take();
  rt.Pause(true);
  rt.Tick();  // no frame runs while paused
  rt.Pause(false);
  rt.Quit();
  // No second update appears between Pause and Resume, which shows that the tick in between did
  // nothing.
  EXPECT_EQ(Take(), (Lines{"o:Pause", "o:Resume", "o:Quit"}));
}

TEST_F(LifecycleTest, QuitIsFinalAndSaysSoOnce) {
  Lines warnings;
  rt.log.AddSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  std::vector<std::string> delivered;
  rt.SetHostMessageHandler([&](const std::string& text) { delivered.push_back(text); });
  GameObject::Create("o").AddComponent<Recorder>(log);
  rt.Tick();
  Take();
  rt.Quit();
  EXPECT_EQ(Take(), (Lines{"o:Quit"}));
  const int frame = rt.time.FrameCount();
  // Posted after the quit, and delivery is asked for explicitly below, yet the handler must not
  // see it.
  rt.PostHostMessage("launch|x");
  rt.RunFrames(3);
  rt.DeliverHostMessages();
  rt.Pause(true);
  rt.Pause(false);
  rt.Focus(false);
  rt.Quit();
  EXPECT_TRUE(Take().empty()) << "no frame and no callback after the quit callbacks";
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(rt.time.FrameCount(), frame);
  // Three frames were asked for and refused, but the warning comes only once.
  EXPECT_EQ(warnings, (Lines{"The application has quit: no further frames run"}));
}

TEST_F(LifecycleTest, DerivedAwakeReplacesTheBase) {
  struct Base : Behaviour {
    int baseAwakes = 0;
    void Awake() override { ++baseAwakes; }
  };
  struct Derived : Base {
    int ownAwakes = 0;
    void Awake() override { ++ownAwakes; }
  };
  // Awake is an ordinary virtual method: the engine calls the most derived version, and a base
  // version runs only if the override calls it.
  auto& d = GameObject::Create("d").AddComponent<Derived>();
  EXPECT_EQ(d.baseAwakes, 0);
  EXPECT_EQ(d.ownAwakes, 1);
}

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
  struct Throws : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Lines errors;
  rt.log.AddSink([&](LogLevel level, std::string_view t) {
    if (level == LogLevel::Error) errors.emplace_back(t);
  });
  // The failing object is created first, so the other's Update shows that the frame went on past
  // the exception.
  GameObject::Create("bad").AddComponent<Throws>();
  GameObject::Create("good").AddComponent<Recorder>(log);
  rt.Tick();
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(std::find(log.begin(), log.end(), "good:Update"), log.end());
}

}  // namespace

// A new Runtime becomes the current one. When the current one is destroyed, another that is still
// alive takes its place, and with none left the result is null.
TEST(RuntimeLife, CurrentFallsBackToALiveRuntime) {
  // Held by pointer so that the test can destroy the runtimes in an order that scopes would not
  // allow.
  auto outer = std::make_unique<Runtime>();
  {
    Runtime inner;
    EXPECT_EQ(Runtime::CurrentOrNull(), &inner);
  }
  EXPECT_EQ(Runtime::CurrentOrNull(), outer.get());
  auto second = std::make_unique<Runtime>();
  outer.reset();  // not the current one: the current one stays
  EXPECT_EQ(Runtime::CurrentOrNull(), second.get());
  second.reset();
  EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}
