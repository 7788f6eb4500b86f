#include "games/ape_runner/ape_game_over_controller.h"

#include "bridge/generic_game_controller.h"
#include "bridge/scene_controller.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_tutorial_controller.h"
#include "games/ape_runner/ape_ui_controller.h"

namespace Vinebrook {

void ApeGameOverController::Start() {
  if (ApePlayerController* ape = ApePlayerController::Instance())
    if (ApePlayerBehaviour* behaviour = ape->PlayerBehaviour())
      behaviour->OnDeath().Add<&ApeGameOverController::OnPlayerDeath>(this);
}

void ApeGameOverController::OnPlayerDeath() {
  // The ape dies once; this keeps the end text to one even if something raised the event again.
  if (over) return;
  over = true;
  StartCoroutine(GameOver(kEndDelay));
}

engine::Routine ApeGameOverController::GameOver(float delay) {
  co_await engine::WaitForSeconds(delay);
  if (GenericGameController* game = GenericGameController::Instance()) game->gameState = GameState::GAMEOVER;
  if (ApeUIController* ui = ApeUIController::Instance()) ui->SetGameOver();
  co_await engine::WaitForSeconds(kLauncherDelay);
  if (SceneController* scenes = SceneController::Instance()) scenes->LaunchLauncher();
}

// After the application quit, Instance gives null (and logs it): there is nothing left to end then.
void ApeGameOverController::OnApplicationPause(bool paused) {
  if (!paused) return;
  ApeTutorialController* tutorial = ApeTutorialController::Instance();
  if (!tutorial || !tutorial->IsGameStart()) return;
  if (ApePlayerController* ape = ApePlayerController::Instance()) ape->Die();
}

void ApeGameOverController::OnApplicationQuit() {
  if (ApePlayerController* ape = ApePlayerController::Instance()) ape->Die();
  MonoSingleton<ApeGameOverController>::OnApplicationQuit();
}

void ApeGameOverController::ResetGame() {
  if (ApeScoreController* score = ApeScoreController::Instance()) score->ResetScore();
}

}  // namespace Vinebrook
