/*
 * Picks the way a game's scene is loaded. The table turns the game id into a scene name; a name
 * found in the build list loads directly, and otherwise the catalog loader takes over.
 */
#include "bridge/scene_controller.h"

#include "bridge/addressable_scene_loader.h"
#include "bridge/scene_utils.h"
#include "engine/input/input.h"

void SceneController::LoadScene(const std::string& gameName) {
  if (!gameContainer) throw engine::NullReference();
  const std::string& sceneName = gameContainer->Get(gameName);
  if (SceneUtils::DoesSceneExist(sceneName)) {
    engine::Rt().scenes.LoadScene(sceneName);
    return;
  }
  AddressableSceneLoader* loader = AddressableSceneLoader::Instance();
  if (!loader) throw engine::NullReference();
  // The coroutine belongs to the loader, not to this controller, and gets the game id rather than
  // the table's scene name.
  loader->StartCoroutine(loader->LoadSceneRoutine(gameName));
}

// The launcher is the scene at index 0 of the build list.
void SceneController::LaunchLauncher() { engine::Rt().scenes.LoadScene(0); }

void SceneController::LauncheSceneAt(int32_t index) { engine::Rt().scenes.LoadScene(index); }

void SceneController::Update() {
  if (engine::Input::Current().GetKeyDown(engine::KeyCode::R)) LaunchLauncher();
}
