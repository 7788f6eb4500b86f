/*
 * Switches between game scenes through the content catalog, keeping the handle of the scene it
 * loaded last. Start launches the catalog's initialisation, and a load asked for earlier waits on
 * isInitialized before it uses the catalog. LoadSceneRoutine starts unloading the previous scene,
 * loads the new one and reports start, progress and end through events. Those events live in the
 * runtime's statics, so they are reached without a loader instance.
 */
#include "bridge/addressable_scene_loader.h"

#include "engine/core/log.h"
#include "engine/format/format.h"

namespace {

struct LoaderEvents {
  engine::Event<const std::string&> started;
  engine::Event<> completed;
  engine::Event<float> progress;
};

LoaderEvents& Events() { return engine::Rt().Statics<LoaderEvents>(); }
engine::ContentCatalog& Catalog() { return engine::Rt().System<engine::ContentCatalog>(); }

}  // namespace

engine::Event<const std::string&>& AddressableSceneLoader::OnLoadStarted() { return Events().started; }
engine::Event<>& AddressableSceneLoader::OnLoadCompleted() { return Events().completed; }
engine::Event<float>& AddressableSceneLoader::OnLoadProgressChagned() { return Events().progress; }

void AddressableSceneLoader::Start() { StartCoroutine(Initialise()); }

engine::Routine AddressableSceneLoader::Initialise() {
  engine::ContentCatalog::Handle init = Catalog().InitializeAsync();
  co_await engine::WaitUntil([op = init.get()] { return op->IsDone(); });
  isInitialized = true;
}

bool AddressableSceneLoader::IsOpen(const engine::ContentCatalog::Handle& loaded) {
  bool open = false;
  engine::Rt().scenes.ForEachLoadedScene([&](engine::Scene& s) { open = open || s.Handle() == loaded->sceneHandle; });
  return open;
}

void AddressableSceneLoader::LoadScene(const std::string& gameName) { StartCoroutine(LoadSceneRoutine(gameName)); }

// Takes its own handle, since the caller clears sceneHandle right after starting this. The handle
// is released whether or not the unload succeeded.
engine::Routine AddressableSceneLoader::Unload(engine::ContentCatalog::Handle loaded) {
  engine::ContentCatalog::Handle op = Catalog().UnloadSceneAsync(loaded);
  co_await engine::WaitUntil([unload = op.get()] { return unload->IsDone(); });
  if (op->status == engine::ContentCatalog::Status::Succeeded) engine::Debug::Log(loaded->key + " successfully unloaded");
  Catalog().Release(loaded);
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// across the waits.
engine::Routine AddressableSceneLoader::LoadSceneRoutine(std::string gameName) {
  OnLoadStarted().Invoke(gameName);
  co_await engine::WaitUntil([this] { return isInitialized; });
  bool unloadedOpenScene = false;
  if (sceneHandle) {
    // Asked before the unload starts, since afterwards the scene may no longer be listed as
    // loaded.
    unloadedOpenScene = IsOpen(sceneHandle);
    StartCoroutine(Unload(sceneHandle));
    sceneHandle = nullptr;
  }
  engine::ContentCatalog::Handle load = Catalog().LoadSceneAsync(gameName, engine::LoadSceneMode::Single);
  std::string progressText;
  for (;;) {
    if (load->IsDone()) {
      if (load->status == engine::ContentCatalog::Status::Succeeded) {
        engine::Debug::Log(load->key + " successfully loaded");
        sceneHandle = load;
      } else {
        engine::Rt().log.Error(load->key + " couldn't be loaded: " + load->error);
        // The scene that was open is gone with nothing in its place: back to the launcher, whose bridge takes the
        // next "launch".
        if (unloadedOpenScene) engine::Rt().scenes.LoadScene(0);
      }
      // A failed load also ends with progress 1 and the completed event.
      OnLoadProgressChagned().Invoke(1);
      OnLoadCompleted().Invoke();
      co_return;
    }
    engine::FormatInto(progressText, "{0}", load->progress);
    engine::Debug::Log(progressText);
    OnLoadProgressChagned().Invoke(load->progress);
    co_await engine::NextFrame();
  }
}
