#pragma once
#include <cstdint>
#include <string>

#include "bridge/scene_game_container.h"
#include "toolkit/mono_singleton.h"

// Turns a game id into a scene load: a build-list scene by name, any other game from the content catalog through
// the AddressableSceneLoader. Without a table (a bare, auto-created controller) LoadScene fails.
class SceneController : public MonoSingleton<SceneController> {
 public:
  SceneGameContainerRef gameContainer;

  // Throws when the id has no row in the table.
  void LoadScene(const std::string& gameName);
  void LaunchLauncher();
  void LauncheSceneAt(int32_t index);

  // The R key goes back to the launcher (a developer shortcut).
  void Update() override;
};
