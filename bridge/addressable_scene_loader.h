#pragma once
#include <string>

#include "toolkit/mono_singleton.h"
#include "engine/core/content_catalog.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

// Loads game scenes from the content catalog under their game id, replacing the open scenes, and reports start,
// progress and completion through process-wide events (the load screen listens). Keep it in the root that
// survives loads, or its routine ends with the scene it replaces.
class AddressableSceneLoader : public MonoSingleton<AddressableSceneLoader> {
 public:
  // The last scene this loader loaded; empty until then.
  engine::ContentCatalog::Handle sceneHandle;
  bool isInitialized = false;

  static engine::Event<const std::string&>& OnLoadStarted();
  static engine::Event<>& OnLoadCompleted();
  static engine::Event<float>& OnLoadProgressChagned();

  // Initialises the content catalog.
  void Start() override;

  void LoadScene(const std::string& gameName);
  // Start, wait for initialisation, unload the previous scene, load; progress every frame, then exactly 1 and
  // completion once the load is done, whether it succeeded or not. A failed load that leaves no scene open (the
  // one it unloaded was the open one) goes back to the launcher.
  engine::Routine LoadSceneRoutine(std::string gameName);

 private:
  static bool IsOpen(const engine::ContentCatalog::Handle& loaded);
  engine::Routine Initialise();
  engine::Routine Unload(engine::ContentCatalog::Handle loaded);
};
