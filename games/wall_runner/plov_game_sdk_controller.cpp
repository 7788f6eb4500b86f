/*
 * Connects the host's match calls to the game: most overrides forward to a helper of the base
 * class, while the score, the names and the shield power are passed between the host side and the
 * hub's parts. InitPowers walks the received powers and hands each to the overload that takes a
 * Power.
 */
#include "games/wall_runner/plov_game_sdk_controller.h"

#include "engine/math/mathf.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "games/wall_runner/plov_score_system.h"
#include "games/wall_runner/plov_ui_controller.h"

// Starting at the current time gives the field a usable value before the first pause.
Plov_GameSdkController::Plov_GameSdkController() : lastTimePaused(UnixNow()) {}

void Plov_GameSdkController::Update() { KeepPortrait(); }

void Plov_GameSdkController::OnApplicationPause(bool paused) {
  LogApplicationPause(paused);
  // Only logged; nothing makes up for the time away.
  LogTimeAway(paused, lastTimePaused);
}

void Plov_GameSdkController::OnApplicationQuit() {
  LogApplicationQuit();
  GenericGameController::OnApplicationQuit();
}

void Plov_GameSdkController::CheckPlayMode() { ShowReadyScreen<Plov_UIController>(); }

void Plov_GameSdkController::LaunchChallenge() { ChooseChallenge(); }

void Plov_GameSdkController::LaunchTrainning() { ChooseTraining(); }

void Plov_GameSdkController::AppInBackground() { GenericGameController::AppInBackground(); }

void Plov_GameSdkController::AppOnResume() { GenericGameController::AppOnResume(); }

void Plov_GameSdkController::GameLaunched() { ReportGameReady(); }

void Plov_GameSdkController::StopSound() { StopManagedSounds(); }

void Plov_GameSdkController::SendStart() { ReportStart(); }

void Plov_GameSdkController::SendEnd() {
  // Read at the moment of sending: movement and boost points.
  const Plov_ScoreSystem* scores = Plov_GameController::Instance()->ScoreSystem();
  // Without a score system the match is reported with 0.
  const int32_t score = scores ? scores->Score() : 0;
  ReportEnd(score);
}

void Plov_GameSdkController::SendEndGhost() { ReportGhostEnd(); }

// Each entry is also copied before the call, because a reference into the vector would dangle if
// the list grew meanwhile.
void Plov_GameSdkController::InitPowers() {
  // By index: a power may change the list while it is applied.
  for (size_t i = 0; i < powers.size(); ++i) InitPower(Power(powers[i]));
}

// Does nothing; powers take effect through the overload below, which also has the value.
void Plov_GameSdkController::InitPower(std::string) {}

void Plov_GameSdkController::InitPower(const Power& power) {
  // Other power types are ignored. The value is cut to a whole number, so 2.9 gives 2.
  if (power.type != "power_1") return;
  if (Plov_PowerupController* shields = Plov_GameController::Instance()->PowerupController())
    shields->InitPower(engine::Mathf::TruncToInt(power.value));
}

void Plov_GameSdkController::SetNames(std::string playerName, std::string enemyName) {
  // The base class gets the names first, whether or not there is a screen to show them.
  GenericGameController::SetNames(playerName, enemyName);
  if (Plov_MainUI* ui = Plov_GameController::Instance()->MainUI()) ui->SetNames(playerName, enemyName);
}
