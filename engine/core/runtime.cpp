/*
 * Runs the frame loop and the life cycle of components. Tick advances the clocks, then goes
 * through fixed steps, starts, updates, routines and late updates, and ends with destroys, scene
 * changes and compaction. RefreshComponent brings a component's callbacks in line with its active
 * and enabled state, at once or when a batch closes. Components removed in mid-frame leave null
 * slots that the loops skip until CompactRegistry closes them. What a callback throws is logged,
 * and the frame goes on.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/type_name.h"

namespace engine {
// Makes a runtime current for the length of a call into it.
class CurrentScope {
 public:
  // The previous runtime is saved, so calls can nest: Tick calls DeliverHostMessages, which opens
  // a scope of its own.
  explicit CurrentScope(Runtime* rt) : saved_(Runtime::current_) { Runtime::current_ = rt; }
  ~CurrentScope() { Runtime::current_ = saved_; }

 private:
  Runtime* saved_;
};

namespace {
constexpr int kMaxFixedStepsCap = 64;
}  // namespace

// With no runtime current there is no log to write to, and the failure is dropped.
void ReportHandlerFailure(const char* where, std::exception_ptr error) {
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->ReportFailure(where, error);
}

namespace {
// Every live runtime, oldest first: the one made current again when the current one goes.
std::vector<Runtime*>& LiveRuntimes() {
  static std::vector<Runtime*> live;
  return live;
}
}  // namespace

Runtime::Runtime(RuntimeConfig config)
    : random(config.seed), cosmeticRandom(config.seed ^ 0x9E3779B9u), step_(config.step) {
  LiveRuntimes().push_back(this);
  current_ = this;
  // Destroys queued in one frame, at most what a busy frame asks for.
  doomed_.reserve(64);
  doomedScratch_.reserve(64);
  // Every live component with callbacks: room for a busy scene, which spawns while it plays.
  registry_.reserve(2048);
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
}

Runtime::~Runtime() {
  Runtime* saved = current_;
  // Made current so that callbacks run by the dying scenes reach this runtime.
  current_ = this;
  // Scenes first (their objects call back into the runtime), then the services they used.
  scenes.scenes_.clear();
  scenes.survivor_.reset();
  routines.Compact();
  systems_.Clear();
  std::erase(LiveRuntimes(), this);
  // With A, B and C made in that order and C current, destroying C makes B current, while
  // destroying A leaves C in place.
  current_ = saved != this ? saved : (LiveRuntimes().empty() ? nullptr : LiveRuntimes().back());
}

void Runtime::NoCurrentRuntime() { throw std::logic_error("No engine runtime exists"); }

void Runtime::MakeCurrent() { current_ = this; }

void Runtime::ReportFailure(const char* where, std::exception_ptr error) {
  std::string what = "unknown failure";
  try {
    // Rethrowing is the way to look inside an exception_ptr. A null pointer, or a thrown value
    // that isn't a std::exception, keeps the default text.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = std::string(DemangledTypeName(typeid(e))) + ": " + e.what();
  } catch (...) {
  }
  log.Error(std::string("Failure in ") + where + ": " + what);
}

void Runtime::PostHostMessage(std::string text) { hostQueue_.push_back(std::move(text)); }

void Runtime::SetHostMessageHandler(std::function<void(const std::string&)> handler) {
  hostHandler_ = std::move(handler);
}

bool Runtime::HasQuit() {
  if (!application.isQuitting) return false;
  if (!quitNoted_) {
    quitNoted_ = true;
    log.Warning("The application has quit: no further frames run");
  }
  return true;
}

void Runtime::DeliverHostMessages() {
  CurrentScope scope(this);
  if (HasQuit()) return;
  while (!hostQueue_.empty()) {
    hostScratch_.clear();
    // The queue is emptied before any handler runs, so a message posted by a handler lands in the
    // fresh queue and is delivered by the next turn of the outer loop.
    hostScratch_.swap(hostQueue_);
    for (auto& text : hostScratch_) {
      if (!hostHandler_) {
        log.Warning("Host message dropped, nothing listens: " + text);
        continue;
      }
      try {
        hostHandler_(text);
      } catch (...) {
        ReportFailure("host command", std::current_exception());
      }
    }
  }
}

template <class F>
void Runtime::ForEachLive(int phase, F&& f) {
  auto& list = phases_[phase];
  // Components registered during the phase lie past this count and wait for a later one. Destroyed
  // ones leave null in their slot, so the count stays valid.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->enabledCalled_) f(*c);
  }
}

void Runtime::Unregister(Component& c) {
  if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
    // Nulled, not erased: loops may be walking these lists, and the indices stored in later
    // components must stay right.
    registry_[c.registryIndex_] = nullptr;
    for (int p = 0; p < 3; ++p)
      if (c.phaseMask_ & (1 << p)) phases_[p][c.phaseIndex_[p]] = nullptr;
    registryDirty_ = true;
  }
}

// Uses ReportFailure unqualified, so it works only inside members of Runtime.
#define VESSA_SAFE(where, call)                       \
  try {                                               \
    call;                                             \
  } catch (...) {                                     \
    ReportFailure(where, std::current_exception());   \
  }

void Runtime::Register(Component& c) {
  if (&c == &c.transform) return;  // transforms have no callbacks
  c.registryIndex_ = registry_.size();
  registry_.push_back(&c);
  for (int p = 0; p < 3; ++p)
    if (c.phaseMask_ & (1 << p)) {
      c.phaseIndex_[p] = phases_[p].size();
      phases_[p].push_back(&c);
    }
  // Inside a batch the awake is put off, so that it finds the whole tree built.
  if (batchDepth_ > 0)
    batch_.push_back(&c);
  else
    RefreshComponent(c);
}

void Runtime::EndBatch() {
  if (--batchDepth_ > 0) return;
  // Hold handles: an awake may destroy a later component of the batch, or build another batch.
  RecycledVector<Ref<Component>> refs(batch_.begin(), batch_.end());
  // Emptied before the awakes: a batch built by one of them starts clean and is refreshed by its
  // own EndBatch.
  batch_.clear();
  for (auto& r : refs)
    if (Component* c = r.Get()) RefreshComponent(*c);
}

void Runtime::RefreshComponent(Component& c) {
  if (!c.IsAlive() || c.registryIndex_ >= registry_.size() || registry_[c.registryIndex_] != &c) return;
  // A component that hasn't woken waits for EndBatch; one already awake is still refreshed during
  // a batch.
  if (batchDepth_ > 0 && !c.awoken_) return;
  bool active = c.gameObject.ActiveInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    VESSA_SAFE("Awake", c.Awake());
    // Awake may have destroyed the component or switched its object off, so both are looked at
    // again.
    if (!c.IsAlive()) return;
    active = c.gameObject.ActiveInHierarchy();
  }
  bool want = active && c.enabled_ && c.awoken_;
  if (want && !c.enabledCalled_) {
    // Set before the call, so a refresh triggered from within OnEnable doesn't enable it twice.
    c.enabledCalled_ = true;
    VESSA_SAFE("OnEnable", c.OnEnable());
    if (!c.started_ && !c.startQueued_ && c.enabledCalled_) {
      c.startQueued_ = true;
      // The life block goes along because the component may be freed before the queue runs.
      startQueue_.emplace_back(&c, c.Life());
    }
  } else if (!want && c.enabledCalled_) {
    c.enabledCalled_ = false;
    VESSA_SAFE("OnDisable", c.OnDisable());
  }
  // Only an inactive object stops the routines; disabling just the component leaves them running.
  if (!c.gameObject.ActiveInHierarchy()) routines.StopAll(c);
}

void Runtime::RefreshSubtree(GameObject& obj) {
  for (size_t i = 0; i < obj.components_.size(); ++i) RefreshComponent(*obj.components_[i]);
  for (Transform* child : obj.transform.Children()) RefreshSubtree(child->gameObject);
}

void Runtime::RunStarts() {
  // The size is read on each turn, so components enabled by a Start get their own in the same run.
  // The entry is copied because the queue may reallocate meanwhile.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    auto [c, life] = startQueue_[i];
    if (!life->alive) continue;
    c->startQueued_ = false;
    // Disabled before its start: it stays unstarted, and the next enable queues it again.
    if (c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    VESSA_SAFE("Start", c->Start());
  }
  startQueue_.clear();
}

void Runtime::RunFixedSteps() {
  const double fixedDt = time.fixedDeltaTime_;
  // The most steps the longest allowed frame can need, kept within 1 to 64: a maximum of 0.25 s at
  // time scale 2 with steps of 0.0625 s gives 8.
  int cap = std::clamp(static_cast<int>(std::ceil(time.maximumDeltaTime_ * std::max(1.0f, time.timeScale_) / fixedDt)),
                       1, kMaxFixedStepsCap);
  time.fixedAccumulator_ += time.deltaTime_;
  int steps = 0;
  // A small tolerance keeps float steps such as 1/60 from drifting a whole step behind.
  while (time.fixedAccumulator_ + 1e-5 >= fixedDt && steps < cap) {
    time.fixedAccumulator_ -= fixedDt;
    time.fixedTime_ += fixedDt;
    time.inFixedStep_ = true;
    // The order counts: components act first, the scene's systems then step, and routines waiting
    // for the step resume last and see its result.
    ForEachLive(0, [this](Component& c) { VESSA_SAFE("FixedUpdate", c.FixedUpdate()); });
    scenes.ForEachLoadedScene([&](Scene& s) { s.FixedStepSystems(static_cast<float>(fixedDt)); });
    routines.ResumeFixed();
    time.inFixedStep_ = false;
    ++steps;
  }
  // When the cap is hit, any backlog beyond one step is dropped, so later frames don't have to
  // catch up.
  if (steps == cap) time.fixedAccumulator_ = std::min(time.fixedAccumulator_, fixedDt);
}

void Runtime::Tick() {
  CurrentScope scope(this);
  // A paused frame returns before any clock moves, and host messages stay queued.
  if (HasQuit() || application.isPaused) return;
  DeliverHostMessages();

  ++time.frameCount_;
  const double unscaled = step_;
  time.unscaledDeltaTime_ = unscaled;
  time.unscaledTime_ += unscaled;
  time.realtime_ += unscaled;
  clock.AdvanceSeconds(unscaled);
  // Clamped first, then scaled: a step of 0.5 s with a maximum of 0.25 and time scale 2 gives 0.5.
  // Unscaled time isn't clamped.
  time.deltaTime_ = std::min(unscaled, static_cast<double>(time.maximumDeltaTime_)) * time.timeScale_;
  // The first frame seeds the average; after that a new frame weighs one fifth, so going from 0.02
  // to 0.04 gives 0.024.
  time.smoothDeltaTime_ = time.frameCount_ == 1 ? time.deltaTime_ : time.smoothDeltaTime_ * 0.8 + time.deltaTime_ * 0.2;
  time.time_ += time.deltaTime_;

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].BeginFrame();
  RunFixedSteps();
  // Starts follow the fixed steps, so a component started here gets Update in this frame but its
  // first FixedUpdate no sooner than the next.
  RunStarts();
  ForEachLive(1, [this](Component& c) { VESSA_SAFE("Update", c.Update()); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].AfterUpdate();
  routines.ResumeFrameWaits();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].AfterRoutines();
  ForEachLive(2, [this](Component& c) { VESSA_SAFE("LateUpdate", c.LateUpdate()); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].AfterLateUpdate();
  routines.ResumeEndOfFrame();
  // Objects queued for destruction stay alive through all the phases above.
  ProcessDestroys();
  scenes.ApplyPending();
  routines.Compact();
  CompactRegistry();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Tick();
}

void Runtime::RunSeconds(double seconds) {
  // Rounded, because 1 s divided by a step of 1/60 may come out just under 60 and truncation would
  // lose a frame.
  int frames = static_cast<int>(std::llround(seconds / step_));
  RunFrames(frames);
}

void Runtime::Pause(bool paused) {
  CurrentScope scope(this);
  if (HasQuit()) return;
  application.isPaused = paused;
  // Disabled components are told too: being awake on an active object is enough.
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c && c->awoken_ && c->gameObject.ActiveInHierarchy())
      VESSA_SAFE("OnApplicationPause", c->OnApplicationPause(paused));
}

void Runtime::Focus(bool focused) {
  CurrentScope scope(this);
  if (HasQuit()) return;
  application.isFocused = focused;
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c && c->awoken_ && c->gameObject.ActiveInHierarchy())
      VESSA_SAFE("OnApplicationFocus", c->OnApplicationFocus(focused));
}

void Runtime::Quit() {
  CurrentScope scope(this);
  if (HasQuit()) return;
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c && c->awoken_ && c->gameObject.ActiveInHierarchy())
      VESSA_SAFE("OnApplicationQuit", c->OnApplicationQuit());
  // Set after the callbacks; from then on HasQuit turns away frames, messages and pause or focus
  // changes.
  application.isQuitting = true;
}

void Runtime::QueueDestroy(GameObject& target, float delay) {
  // Due on the clock that scaled waits use; a negative delay counts as 0. The life block makes a
  // second request for the same target harmless.
  doomed_.push_back({&target, nullptr, target.Life(), time.NowPrecise() + std::max(0.0f, delay)});
}

void Runtime::QueueDestroy(Component& target, float delay) {
  doomed_.push_back({nullptr, &target, target.Life(), time.NowPrecise() + std::max(0.0f, delay)});
}

void Runtime::ProcessDestroys() {
  // Destroys asked for by OnDestroy handlers run in the same pass, a bounded number of rounds.
  for (int round = 0; round < 8 && !doomed_.empty(); ++round) {
    doomedScratch_.clear();
    const double now = time.NowPrecise();
    bool any = false;
    for (auto& d : doomed_) {
      if (d.due <= now + 1e-9)
        any = true;
    }
    if (!any) break;
    // Due entries move out and the rest slide down in order: with A and C due among A, B, C, D,
    // the queue becomes B, D and kept ends at 2.
    size_t kept = 0;
    for (size_t i = 0; i < doomed_.size(); ++i) {
      if (doomed_[i].due <= now + 1e-9)
        doomedScratch_.push_back(std::move(doomed_[i]));
      else if (kept++ != i)
        doomed_[kept - 1] = std::move(doomed_[i]);
    }
    doomed_.resize(kept);
    for (auto& d : doomedScratch_) {
      // An earlier entry may have taken this target with it. Its pointer may then dangle, so the
      // life block is asked first.
      if (!d.life->alive) continue;
      if (d.object)
        DestroyObjectNow(*d.object);
      else
        DestroyComponentNow(*d.component);
    }
  }
  // Tasks point at their owners, so ended ones are dropped before the objects are freed.
  routines.Compact();
  if (anyObjectDied_) {
    scenes.ForEachLoadedScene([](Scene& s) {
      std::erase_if(s.objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
    });
    anyObjectDied_ = false;
  }
}

void Runtime::DestroyComponentNow(Component& c) {
  if (!c.IsAlive()) return;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    VESSA_SAFE("OnDisable", c.OnDisable());
  }
  routines.StopAll(c);
  // Runs before MarkDead, so handles to the component still work inside the handler. One that
  // never woke gets no OnDestroy.
  if (c.awoken_) VESSA_SAFE("OnDestroy", c.OnDestroy());
  Unregister(c);
  c.MarkDead();
  // Taken now because the erase below frees c. If the object is already dead, c stays in its list
  // until the object goes.
  GameObject& owner = c.gameObject;
  if (owner.IsAlive()) {
    routines.Compact();
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  }
}

void Runtime::DestroyObjectNow(GameObject& obj) {
  if (!obj.IsAlive()) return;
  struct Walk {
    static void Run(Runtime& rt, GameObject& o) {
      for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // The transform is left for last, since the walk still needs it to find the children.
        if (&c == &o.transform || !c.IsAlive()) continue;
        if (c.enabledCalled_) {
          c.enabledCalled_ = false;
          // Written out because VESSA_SAFE needs a this pointer, which a static function lacks.
          try {
            c.OnDisable();
          } catch (...) {
            rt.ReportFailure("OnDisable", std::current_exception());
          }
        }
        rt.routines.StopAll(c);
        if (c.awoken_) {
          try {
            c.OnDestroy();
          } catch (...) {
            rt.ReportFailure("OnDestroy", std::current_exception());
          }
        }
        rt.Unregister(c);
        c.MarkDead();
      }
      auto children = o.transform.Children();
      for (Transform* child : children) Run(rt, child->gameObject);
      // Marked only after the whole subtree is done, so handlers in the children can still reach
      // their parents.
      o.transform.MarkDead();
      o.MarkDead();
    }
  };
  obj.transform.Unlink();
  Walk::Run(*this, obj);
  // The objects are only marked dead so far; ProcessDestroys frees them after its rounds.
  anyObjectDied_ = true;
}

void Runtime::CompactRegistry() {
  if (!registryDirty_) return;
  std::erase(registry_, nullptr);
  // Closing the gaps moves components: in A, null, C the last goes from index 2 to 1, and
  // Unregister relies on the stored index.
  for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
  for (int p = 0; p < 3; ++p) {
    std::erase(phases_[p], nullptr);
    for (size_t i = 0; i < phases_[p].size(); ++i) phases_[p][i]->phaseIndex_[p] = i;
  }
  registryDirty_ = false;
}

void Runtime::NotifySceneUnloading(Scene& scene) {
  // The runtime's systems hear of the unload before the scene's own systems do.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].OnSceneUnloading(scene);
  for (size_t i = 0; i < scene.systems_.size(); ++i) scene.systems_[i].OnSceneUnload();
}

}  // namespace engine
