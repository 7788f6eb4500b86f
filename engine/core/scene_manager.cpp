/*
 * Turns load and unload requests into queued entries that ApplyPending later carries out in the
 * order they were asked for. Apply tears down old scenes, opens the new one and runs its builder
 * with that scene active. The survivor scene is held apart from the open ones, so a single load
 * never touches it. Handles come from one rising counter and identify a scene even after it is
 * gone.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/runtime.h"

namespace engine {
namespace {
// The casts matter: tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

SceneManager::SceneManager() {
  // An empty scene, so objects made before any load have a home.
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1, nextHandle_++));
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<BuildListEntry> entries) { buildList_ = std::move(entries); }

const BuildListEntry* SceneManager::BuildEntry(int index) const {
  if (index < 0 || index >= static_cast<int>(buildList_.size())) return nullptr;
  return &buildList_[static_cast<size_t>(index)];
}

// With duplicate names the first entry wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (SameLetters(buildList_[i].name, name)) return static_cast<int>(i);
  return -1;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Rt().log.Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build list");
    return false;
  }
  return LoadScene(index, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  const BuildListEntry* e = BuildEntry(buildIndex);
  if (!e) {
    Rt().log.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
    return false;
  }
  // The builder is copied, so replacing the build list later does not affect this request. True
  // means queued, not loaded.
  pending_.push_back({e->name, buildIndex, e->build, mode, false, 0});
  return true;
}

void SceneManager::LoadSceneFrom(std::string name, SceneBuilder build, LoadSceneMode mode) {
  pending_.push_back({std::move(name), -1, std::move(build), mode, false, 0});
}

// Keeps the handle rather than a pointer: if an earlier request has already closed the scene, the
// lookup in Apply finds nothing and the request is dropped.
void SceneManager::UnloadScene(Scene& scene) { pending_.push_back({"", -1, nullptr, {}, true, scene.Handle()}); }

Scene& SceneManager::GetActiveScene() { return *active_; }

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  if (survivor_) out.push_back(survivor_.get());
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene& SceneManager::DontDestroyScene() {
  if (!survivor_) survivor_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, nextHandle_++);
  return *survivor_;
}

void SceneManager::ApplyPending() {
  if (pending_.empty()) return;
  // Loads asked for while these run wait for the next frame's end.
  std::vector<Pending> now;
  now.swap(pending_);
  for (auto& p : now) Apply(p);
}

// Systems are told while the objects still exist. The roots come as a separate vector, so
// destroying objects cannot disturb the loop. Listeners of sceneUnloaded get a scene that the
// caller frees right afterwards, so they must not keep the reference.
void SceneManager::DestroyScene(Scene& scene) {
  Runtime& rt = Rt();
  rt.NotifySceneUnloading(scene);
  for (GameObject* root : scene.GetRootGameObjects()) rt.DestroyObjectNow(*root);
  scene.loaded_ = false;
  rt.routines.Compact();
  sceneUnloaded.Invoke(scene);
}

void SceneManager::Apply(Pending& p) {
  Runtime& rt = Rt();
  if (p.unload) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->Handle() == p.unloadHandle; });
    if (it == scenes_.end()) return;
    DestroyScene(**it);
    // Compared before the erase frees the scene, and after the unload callbacks, which may have
    // changed the active one.
    bool wasActive = active_ == it->get();
    scenes_.erase(it);
    if (wasActive) {
      // At least one scene stays open, so the active pointer has a valid target.
      if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled", -1, nextHandle_++));
      active_ = scenes_.front().get();
    }
    return;
  }
  if (p.mode == LoadSceneMode::Single) {
    // All scenes are torn down before any is freed, so callbacks for one can still reach the
    // others.
    for (auto& s : scenes_) DestroyScene(*s);
    scenes_.clear();
  }
  scenes_.push_back(std::make_unique<Scene>(p.name, p.buildIndex, nextHandle_++));
  Scene& scene = *scenes_.back();
  if (p.mode == LoadSceneMode::Single) {
    active_ = &scene;
    rt.time.levelLoadTime_ = rt.time.time_;
  }
  Scene* previous = active_;
  active_ = &scene;  // objects the builder or awake makes land here
  rt.BeginBatch();
  try {
    if (p.build) p.build(scene);
  } catch (...) {
    // A failed build leaves the scene open with whatever it had made, and EndBatch still runs to
    // match BeginBatch.
    rt.ReportFailure("scene build", std::current_exception());
  }
  rt.EndBatch();
  // Scenes spawn and destroy objects all through play: room from the start for a busy moment (as many again as
  // they were built with, and a few hundred at least), so that the object list does not grow in mid-match.
  constexpr size_t kBusyScene = 512;
  // For example, 100 built objects reserve 512 places and 400 reserve 800.
  scene.objects_.reserve(std::max(scene.objects_.size() * 2, kBusyScene));
  // An additive load gives back the earlier active scene, overriding any choice the builder made.
  if (p.mode == LoadSceneMode::Additive) active_ = previous;
  sceneLoaded.Invoke(scene, p.mode);
}

}  // namespace engine
