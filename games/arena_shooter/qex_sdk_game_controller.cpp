/*
 * Fits the generic match controller to this arena. Many overrides simply forward to one helper;
 * SendEnd, InitPower and SetNames instead reach the score, the power-up and the main screen
 * through the hub, and cope with any of them being absent.
 */
#include "games/arena_shooter/qex_sdk_game_controller.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_powerup_controller.h"
#include "games/arena_shooter/qex_score_controller.h"
#include "games/arena_shooter/qex_ui_contoller.h"

// Replaces the header's default of 0, so a time measured before the first pause does not start at
// 1970.
QEX_Sdk_GameController::QEX_Sdk_GameController() : lastTimePaused(UnixNow()) {}

void QEX_Sdk_GameController::CheckPlayMode() { ShowReadyScreen<QEX_UIContoller>(); }

void QEX_Sdk_GameController::LaunchChallenge() { ChooseChallenge(); }

void QEX_Sdk_GameController::LaunchTrainning() { ChooseTraining(); }

void QEX_Sdk_GameController::GameLaunched() { ReportGameReady(); }

void QEX_Sdk_GameController::StopSound() { StopManagedSounds(); }

void QEX_Sdk_GameController::SendStart() { ReportStart(); }

// Takes the score as it stands at the call. Without a hub or a score controller the end is still
// reported, with 0 points.
void QEX_Sdk_GameController::SendEnd() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_ScoreController* score = hub ? hub->ScoreController() : nullptr;
  const int32_t points = score ? score->Score() : 0;
  ReportEndOnce(points);
}

void QEX_Sdk_GameController::SendEndGhost() { ReportGhostEnd(); }

void QEX_Sdk_GameController::InitPowers() {
  for (const Power& power : powers) InitPower(power);
}

// Power types other than "power_1" are ignored. The value loses its fraction before it is clamped:
// 2.9 becomes 2, -4 becomes 0 and 5000 becomes 1000.
void QEX_Sdk_GameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  // Layers of health: a negative value grants none, and a huge one no more than the cap.
  const int32_t value = std::clamp(engine::Mathf::TruncToInt(power.value), 0, kMaxPowerValue);
  QEX_GameController* hub = QEX_GameController::Instance();
  if (QEX_PowerupController* powerup = hub ? hub->PowerupController() : nullptr) powerup->SetPowerUp(value);
}

void QEX_Sdk_GameController::SetNames(std::string playerName, std::string enemyName) {
  // Passed by copy rather than moved, because the screen below still needs both strings.
  GenericGameController::SetNames(playerName, enemyName);
  QEX_GameController* hub = QEX_GameController::Instance();
  if (QEX_MainUI* ui = hub ? hub->QEX_MainUI() : nullptr) ui->SetNames(playerName, enemyName);
}

void QEX_Sdk_GameController::Update() { KeepPortrait(); }

void QEX_Sdk_GameController::OnApplicationPause(bool paused) {
  LogApplicationPause(paused);
  LogTimeAway(paused, lastTimePaused);
}

void QEX_Sdk_GameController::OnApplicationQuit() {
  LogApplicationQuit();
  GenericGameController::OnApplicationQuit();
}
