#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/host_channel.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/type_keyed_list.h"
#include "engine/core/wall_clock.h"

namespace engine {

// Runtime-wide services (input, tweens, network, content loading) hook into the frame through this.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  // Made on first use, which may be mid-match.
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { RecycledFree(p, size); }
  // After host messages, before the fixed steps: input state, network polling, content loads.
  virtual void BeginFrame() {}
  // After update, before routines resume (pointer routing that game code reacts to in the same frame).
  virtual void AfterUpdate() {}
  // After routines: tweens.
  virtual void AfterRoutines() {}
  // After late update, before end-of-frame routines.
  virtual void AfterLateUpdate() {}
  // A scene is about to be destroyed.
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

struct RuntimeConfig {
  uint32_t seed = 1;
  double step = 1.0 / 60.0;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

// Owns one process worth of engine state and runs frames headless on a fixed step. The most recently created (or
// ticking) runtime is the current one that game code reaches through Rt().
class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current() {
    if (!current_) NoCurrentRuntime();
    return *current_;
  }
  static Runtime* CurrentOrNull() { return current_; }
  void MakeCurrent();

  Log log;
  Time time;
  WallClock clock;
  Random random;
  // Shakes and pitch jitter draw from here, so cosmetics never shift the match.
  Random cosmeticRandom;
  Screen screen;
  Application application;
  HostChannel host{log};
  RoutineScheduler routines;
  SceneManager scenes;

  template <class S>
  S& System() {
    if (S* found = systems_.Find<S>()) return *found;
    return systems_.Add<S>(std::make_unique<S>(*this));
  }
  template <class S>
  S* FindSystem() const {
    return systems_.Find<S>();
  }
  // State the system keeps once per process (per-type singleton flags, the process-wide variables).
  template <class S>
  S& Statics() {
    if (S* found = statics_.Find<S>()) return *found;
    return statics_.Add<S>(std::shared_ptr<void>(new S(), [](void* p) { delete static_cast<S*>(p); }));
  }

  // Host commands are queued and delivered between frames, in order, at the start of the next frame.
  void PostHostMessage(std::string text);
  void SetHostMessageHandler(std::function<void(const std::string&)> handler);
  // Delivers queued messages now (between frames).
  void DeliverHostMessages();

  double Step() const { return step_; }
  void SetStep(double step) { step_ = step > 0 ? step : step_; }
  // One frame; nothing runs while the application is paused.
  void Tick();
  void RunFrames(int frames);
  void RunSeconds(double seconds);

  // The application callbacks a device delivers. Quit is final: after its callbacks no frame, host message or
  // other callback runs, and the first call refused says so once in the log.
  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();
  // Time spent away while paused moves only the wall clock.
  void AdvanceWallClock(double seconds) { clock.AdvanceSeconds(seconds); }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : registry_)
      if (c && c->IsAlive() && (includeInactive || c->gameObject.ActiveInHierarchy()))
        if (auto* t = ComponentAs<T>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : registry_)
      if (c && c->IsAlive() && (includeInactive || c->gameObject.ActiveInHierarchy()))
        if (auto* t = ComponentAs<T>(c)) out.push_back(t);
    return out;
  }

  // Wrapped callback: a failure is logged with where it happened and goes no further.
  void ReportFailure(const char* where, std::exception_ptr error);

  // Internal, used by objects and scenes.
  int64_t NextInstanceId() { return nextInstanceId_++; }
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  void Register(Component& c);
  void RefreshComponent(Component& c);
  void RefreshSubtree(GameObject& obj);
  void QueueDestroy(GameObject& target, float delay);
  void QueueDestroy(Component& target, float delay);
  void DestroyObjectNow(GameObject& obj);
  void DestroyComponentNow(Component& c);
  void NotifySceneUnloading(Scene& scene);

 private:
  struct Doomed {
    GameObject* object;  // one of the two
    Component* component;
    std::shared_ptr<LifeBlock> life;
    double due;
  };
  template <class F>
  void ForEachLive(int phase, F&& f);
  // True once the application quit; notes it in the log the first time.
  bool HasQuit();
  void Unregister(Component& c);
  void RunStarts();
  void RunFixedSteps();
  void ProcessDestroys();
  void CompactRegistry();
  void RemoveFromObjectList(GameObject& obj);

  [[noreturn]] static void NoCurrentRuntime();
  // The runtime that game code reaches; everything runs on one thread.
  static inline Runtime* current_ = nullptr;
  friend class CurrentScope;

  double step_;
  TypeKeyedList<RuntimeSystem, std::unique_ptr<RuntimeSystem>> systems_;
  TypeKeyedList<void, std::shared_ptr<void>> statics_;
  RecycledVector<Component*> registry_;
  // Components that override fixed update, update and late update, in creation order.
  RecycledVector<Component*> phases_[3];
  bool registryDirty_ = false;
  bool anyObjectDied_ = false;
  RecycledVector<std::pair<Component*, std::shared_ptr<LifeBlock>>> startQueue_;
  RecycledVector<Component*> batch_;
  int batchDepth_ = 0;
  RecycledVector<Doomed> doomed_;
  RecycledVector<Doomed> doomedScratch_;
  std::vector<std::string> hostQueue_;
  std::vector<std::string> hostScratch_;
  std::function<void(const std::string&)> hostHandler_;
  int64_t nextInstanceId_ = 1;
  bool quitNoted_ = false;
};

inline Runtime& Rt() { return Runtime::Current(); }

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Rt().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Rt().FindObjectsOfType<T>(includeInactive);
}

template <class T>
T* InstantiateAs(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  return Instantiate(prefab, position, rotation, parent).GetComponent<T>();
}

}  // namespace engine
