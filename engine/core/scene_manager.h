#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

struct BuildListEntry {
  std::string name;
  SceneBuilder build;
};

// The open scenes, the build list and the root that survives single loads. Loads requested during a frame are
// carried out at its end; the new scene's objects wake then and start in the next frame.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void SetBuildList(std::vector<BuildListEntry> entries);
  int SceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  const BuildListEntry* BuildEntry(int index) const;
  // Letter case ignored; -1 when absent.
  int BuildIndexOf(std::string_view name) const;

  // False (and logged) when the scene is not in the build list.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // A scene that is not in the build list (content bundles): build index -1.
  void LoadSceneFrom(std::string name, SceneBuilder build, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(Scene& scene);

  Scene& GetActiveScene();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  // Loaded scenes in load order, the survivor root first once it exists.
  std::vector<Scene*> LoadedScenes() const;
  // The same without building a list (for per-frame use).
  template <class F>
  void ForEachLoadedScene(F&& f) const {
    if (survivor_) f(*survivor_);
    for (size_t i = 0; i < scenes_.size(); ++i) f(*scenes_[i]);
  }
  Scene& DontDestroyScene();
  bool HasPendingLoads() const { return !pending_.empty(); }

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

 private:
  friend class Runtime;
  struct Pending {
    std::string name;
    int buildIndex;
    SceneBuilder build;
    LoadSceneMode mode;
    bool unload;
    int unloadHandle;
  };
  void ApplyPending();
  void Apply(Pending& p);
  void DestroyScene(Scene& scene);

  std::vector<BuildListEntry> buildList_;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> survivor_;
  Scene* active_ = nullptr;
  int nextHandle_ = 1;
};

}  // namespace engine
