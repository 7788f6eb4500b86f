/*
 * Tests two kinds of single instance. MonoSingleton registers the first component to wake; with
 * none registered, Instance searches the scene and, for a type that can be built, creates an
 * object as a last resort. Singleton keeps the last one to wake and neither searches nor creates.
 * The registration belongs to the current Runtime, so a test starts clean with its own, and the
 * counters live in the runtime's statics, where they outlast the components they count.
 */
#include <gtest/gtest.h>

#include "toolkit/mono_singleton.h"
#include "toolkit/singleton.h"
#include "toolkit/tests/log_capture.h"

using namespace engine;

// A named namespace, so the full type names below are the literals a reader can check.
namespace singleton_test {

struct Manager : MonoSingleton<Manager> {
  int wakes = 0;
  void OnAwake() override { ++Rt().Statics<Counter>().onAwake; }
  // Used above its declaration, which is allowed because member function bodies are compiled with
  // the whole class known.
  struct Counter {
    int onAwake = 0;
    int destroyed = 0;
  };
  void DoOnDestroy() override { ++Rt().Statics<Counter>().destroyed; }
};

// Its own wake-up step replaces the registration: registered by the first Instance() call.
struct OwnAwake : MonoSingleton<OwnAwake> {
  bool gotOnAwake = false;
  void Awake() override {}
  void OnAwake() override { gotOnAwake = true; }
};

// The pure virtual method means this type cannot be built, so Instance can only find a derived
// component.
struct AbstractController : MonoSingleton<AbstractController> {
  virtual void Play() = 0;
};
struct ConcreteController : AbstractController {
  void Play() override {}
};

struct Hub : Singleton<Hub> {};

// Reads the statics of the current runtime, so a Runtime must be live when it is called.
int OnAwakeCount() { return Rt().Statics<Manager::Counter>().onAwake; }

}  // namespace singleton_test

using namespace singleton_test;

TEST(MonoSingleton, FirstToWakeIsRegisteredAndTheSecondGetsNoOnAwake) {
  Runtime rt;
  auto& a = GameObject::Create("a").AddComponent<Manager>();
  auto& b = GameObject::Create("b").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &a);
  // The second component is not destroyed as a duplicate; it lives on without being registered.
  EXPECT_TRUE(b.IsAlive());
  EXPECT_EQ(OnAwakeCount(), 1);
}

TEST(MonoSingleton, InstanceBeforeWakeFindsTheSceneComponentAndRunsOnAwakeOnce) {
  Runtime rt;
  auto& obj = GameObject::Create("holder");
  // Inactive while the component is added, so that its Awake is put off until the object is
  // activated.
  obj.SetActive(false);
  auto& m = obj.AddComponent<OwnAwake>();
  obj.SetActive(true);  // wakes with its own step: not registered yet
  EXPECT_FALSE(OwnAwake::IsInstanceValid());
  EXPECT_FALSE(m.gotOnAwake);
  // This call does the work that the replaced Awake skipped: it finds the component, registers it
  // and runs OnAwake.
  EXPECT_EQ(OwnAwake::Instance(), &m);
  EXPECT_TRUE(m.gotOnAwake);
}

TEST(MonoSingleton, InstanceCreatesAnObjectNamedAfterTheTypeWhenTheSceneHasNone) {
  Runtime rt;
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  // The name holds the full type name, with a dot between namespace and type.
  EXPECT_EQ(m->gameObject.name, "singleton_test.Manager");
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(OnAwakeCount(), 1);
}

TEST(MonoSingleton, AbstractTypeGivesNullWithoutASceneComponentAndFindsADerivedOne) {
  Runtime rt;
  EXPECT_EQ(AbstractController::Instance(), nullptr);
  auto& c = GameObject::Create("controller").AddComponent<ConcreteController>();
  // The null result above is not remembered: the same call succeeds once a derived component
  // exists.
  EXPECT_EQ(AbstractController::Instance(), &c);
}

TEST(MonoSingleton, SceneReloadRegistersTheNewComponentWithoutASecondOnAwake) {
  Runtime rt;
  auto build = [](Scene& scene) { GameObject::Create(scene, "manager").AddComponent<Manager>(); };
  rt.scenes.SetBuildList({{"level", build}});
  rt.scenes.LoadScene("level");
  rt.Tick();
  ASSERT_NE(Manager::Instance(), nullptr);
  // The ID is kept rather than the pointer, since the first component is gone after the reload and
  // a new one could have the same address.
  const int64_t firstId = Manager::Instance()->GetInstanceID();
  rt.scenes.LoadScene("level");
  rt.Tick();
  Manager* second = Manager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetInstanceID(), firstId);
  EXPECT_EQ(second->gameObject.name, "manager");
  // OnAwake runs once for the type in a runtime, not once for each registered component, so the
  // reloaded manager does not raise the count.
  EXPECT_EQ(OnAwakeCount(), 1);
  EXPECT_EQ(Rt().Statics<Manager::Counter>().destroyed, 1);
}

TEST(MonoSingleton, DestroyingTheRegisteredOneClearsItAndTheSurvivorIsFound) {
  Runtime rt;
  auto& a = GameObject::Create("a").AddComponent<Manager>();
  auto& b = GameObject::Create("b").AddComponent<Manager>();
  Destroy(a.gameObject);
  rt.Tick();
  // With its registration cleared, Instance searches the scene and finds b, which had woken
  // earlier without being registered.
  EXPECT_EQ(Manager::Instance(), &b);
  EXPECT_EQ(OnAwakeCount(), 1);
}

TEST(MonoSingleton, AfterQuitInstanceWarnsAndGivesNull) {
  Runtime rt;
  LogCapture log(rt);
  GameObject::Create("a").AddComponent<Manager>();
  rt.Quit();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "[Singleton] Instance 'singleton_test.Manager' already destroyed on application quit. Won't "
                      "create again - returning null."));
}

TEST(MonoSingleton, EachRuntimeIsAFreshProcess) {
  {
    Runtime rt;
    Manager::Instance();
    // Quitting makes Instance give null for the rest of this runtime, so the non-null result below
    // shows that this state ends with it.
    rt.Quit();
  }
  Runtime rt;
  EXPECT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(OnAwakeCount(), 1);
}

TEST(Singleton, LastToWakeWinsAndInstanceNeverCreates) {
  Runtime rt;
  EXPECT_EQ(Hub::Instance(), nullptr);
  // Confirms that the call above left no new object behind.
  EXPECT_EQ(rt.FindObjectOfType<Hub>(), nullptr);
  GameObject::Create("a").AddComponent<Hub>();
  auto& b = GameObject::Create("b").AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), &b);
  Destroy(b.gameObject);
  rt.Tick();
  // The first Hub is still alive, but there is no search to fall back on, so the result is null
  // where MonoSingleton would find the survivor.
  EXPECT_EQ(Hub::Instance(), nullptr);
}

TEST(Singleton, QuitClearsTheInstance) {
  Runtime rt;
  GameObject::Create("a").AddComponent<Hub>();
  rt.Quit();
  EXPECT_FALSE(Hub::IsInstanceValid());
}
