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

void AddressableSceneLoader::LoadScene(const std::string& gameName) { StartCoroutine(LoadSceneRoutine(gameName)); }

engine::Routine AddressableSceneLoader::Unload(engine::ContentCatalog::Handle loaded) {
  engine::ContentCatalog::Handle op = Catalog().UnloadSceneAsync(loaded);
  co_await engine::WaitUntil([unload = op.get()] { return unload->IsDone(); });
  if (op->status == engine::ContentCatalog::Status::Succeeded) engine::Debug::Log(loaded->key + " successfully unloaded");
  Catalog().Release(loaded);
}

engine::Routine AddressableSceneLoader::LoadSceneRoutine(std::string gameName) {
  OnLoadStarted().Invoke(gameName);
  co_await engine::WaitUntil([this] { return isInitialized; });
  if (sceneHandle) {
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
      }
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
