#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace engine {

// Stands in for downloaded scene bundles: scenes offered under keys, loaded over several frames with progress.
class ContentCatalog : public RuntimeSystem {
 public:
  enum class Status { None, Running, Succeeded, Failed };

  // An asynchronous operation; shared between the catalog and whoever waits on it.
  struct Operation {
    Status status = Status::None;
    float progress = 0;
    std::string key;
    std::string error;
    int sceneHandle = 0;  // the loaded scene, once it succeeded
    bool released = false;
    bool IsDone() const { return status == Status::Succeeded || status == Status::Failed; }
    int framesLeft = 0;
    int framesTotal = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool isInit = false;
  };
  using Handle = std::shared_ptr<Operation>;

  explicit ContentCatalog(Runtime& rt) : rt_(rt) {}

  void Offer(std::string key, SceneBuilder build) { scenes_[std::move(key)] = std::move(build); }
  bool Has(const std::string& key) const { return scenes_.count(key) != 0; }

  // Completes after at least one frame.
  Handle InitializeAsync();
  bool IsInitialized() const { return initialized_; }
  // Progress rises over loadFrames frames; an unknown key or an injected failure ends Failed.
  Handle LoadSceneAsync(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads a scene this catalog loaded (if still open) and releases the handle; done after one frame.
  Handle UnloadSceneAsync(const Handle& loaded);
  void Release(const Handle& h) {
    if (h) h->released = true;
  }

  // Tests: make the next loads of a key fail, and set how many frames a load takes.
  void InjectFailure(const std::string& key, bool fail = true) {
    if (fail)
      failing_.insert(key);
    else
      failing_.erase(key);
  }
  int loadFrames = 6;

  void BeginFrame() override;

 private:
  Runtime& rt_;
  std::map<std::string, SceneBuilder> scenes_;
  std::set<std::string> failing_;
  std::vector<Handle> running_;
  std::vector<std::pair<Handle, Handle>> unloading_;  // unload op, load op it undoes
  bool initialized_ = false;
};

}  // namespace engine
