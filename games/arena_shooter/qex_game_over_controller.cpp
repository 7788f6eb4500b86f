/*
 * Ends a match along two paths. The hero's death starts a delayed coroutine that loads the
 * launcher, while quitting, pausing or losing focus goes through Forfeit, which deals ordinary
 * damage to the hero's health system.
 */
#include "games/arena_shooter/qex_game_over_controller.h"

#include "bridge/scene_controller.h"
#include "engine/core/runtime.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_player_controller.h"

void QEXGameOverController::Init() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController()) hero->OnDie.Add<&QEXGameOverController::PlayerDied>(this);
}

void QEXGameOverController::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      hero->OnDie.Remove<&QEXGameOverController::PlayerDied>(this);
}

void QEXGameOverController::PlayerDied(QEX_Character*) {
  // A scene being torn down starts nothing.
  if (gameObject.ActiveInHierarchy()) StartCoroutine(GoToLauncher());
}

engine::Routine QEXGameOverController::GoToLauncher() {
  co_await engine::WaitForSecondsRealtime(goToLauncherWaitTime);
  // The wait above runs on real time, so it ends even at time scale 0. The scale is global and the
  // arena starts by setting it to 0, so it is put back before the launcher loads.
  engine::Rt().time.SetTimeScale(1);
  if (SceneController* scenes = SceneController::Instance()) scenes->LaunchLauncher();
}

void QEXGameOverController::Forfeit() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  QEX_HealthSystem* health = hero ? hero->HealthSystem() : nullptr;
  if (!health) return;
  const int layer = health->HitLayerIndex();
  if (layer < 0) return;
  // The damage equals what the layer holds, so nothing carries down: with 30 on top of 100, the
  // hit takes the 30 and leaves the 100.
  health->ApplyDamage(health->GetHealthLayer(layer).currentHealth);
}

// A missing hub, UI or tutorial counts as not waiting, which leaves the forfeit in force.
bool QEXGameOverController::HintWaiting() const {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_MainUI* ui = hub ? hub->QEX_MainUI() : nullptr;
  QEX_TutorialController* tutorial = ui ? ui->TutorialController() : nullptr;
  return tutorial && tutorial->IsUpdateLoopEnabled;
}

void QEXGameOverController::OnApplicationQuit() { Forfeit(); }

void QEXGameOverController::OnApplicationFocus(bool focused) {
  if (!focused && !HintWaiting() && !isDebug) Forfeit();
}

void QEXGameOverController::OnApplicationPause(bool paused) {
  if (paused && !HintWaiting() && !isDebug) Forfeit();
}
