/*
 * Hides the restart button at level start, brings it back when the level ends, and loads the
 * chosen scene on a click.
 */
#include "games/dino_runner/restart_game.h"

#include "bridge/scene_controller.h"
#include "engine/core/game_object.h"
#include "games/dino_runner/dino_sceene_controller.h"

void RestartGame::Awake() {
  if (!restartButton) restartButton = GetComponent<engine::Button>();
  if (engine::Button* button = restartButton.Get()) button->onClick.Add<&RestartGame::Restart>(this);
}

void RestartGame::Start() {
  DINO_SceeneController::Instance()->OnLevelEnd.Add<&RestartGame::ShowRestart>(this);
  // Comes after the subscription above: once the object is hidden, only that event brings it back.
  gameObject.SetActive(false);
}

void RestartGame::Restart() { SceneController::Instance()->LauncheSceneAt(sceneIndex); }

void RestartGame::ShowRestart() {
  if (engine::Button* button = restartButton.Get()) button->gameObject.SetActive(true);
}
