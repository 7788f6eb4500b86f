/*
 * Connects the match calls to the dino scene: most go straight to shared helpers, while names,
 * powers and the final score pass through the hub. DINO_UIController triggers SendStart and
 * SendEnd on the shared controller when the match begins and ends. The hub's parts are looked up
 * at each call and may be absent.
 */
#include "games/dino_runner/dino_sdk_game_controller.h"

#include "engine/core/log.h"
#include "engine/format/format.h"
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_ui_controller.h"

// Seeded with the construction time, so the field holds a real Unix time even before the first
// pause.
DINO_SdkGameController::DINO_SdkGameController() : lastTimePaused(UnixNow()) {}

// "gameReady" is the hub's to send, when it starts.
engine::Routine DINO_SdkGameController::StartRoutine() { return StartRoutineWithoutLaunch(); }

void DINO_SdkGameController::Update() { KeepPortrait(); }

void DINO_SdkGameController::CheckPlayMode() { ShowReadyScreen<DINO_UIController>(); }

void DINO_SdkGameController::LaunchChallenge() { ChooseChallenge(); }

void DINO_SdkGameController::LaunchTrainning() { ChooseTraining(); }

void DINO_SdkGameController::AppInBackground() { GenericGameController::AppInBackground(); }
void DINO_SdkGameController::AppOnResume() { GenericGameController::AppOnResume(); }

void DINO_SdkGameController::GameLaunched() { ReportGameReady(); }

void DINO_SdkGameController::StopSound() { StopManagedSounds(); }

void DINO_SdkGameController::SendStart() { ReportStart(); }

void DINO_SdkGameController::SendEnd() {
  // The score is read at the moment of the call, bonus and run points together; a scene without a
  // score system reports 0.
  DINO_ScoreSystem* score = DINO_SceeneController::Instance()->ScoreSystem();
  const int32_t s = score ? score->CurretnScore() : 0;
  ReportEnd(s);
}

void DINO_SdkGameController::SendEndGhost() { ReportGhostEnd(); }

void DINO_SdkGameController::SetNames(std::string playerName, std::string enemyName) {
  GenericGameController::SetNames(playerName, enemyName);
  // The hub needs its own call, since it is the one that serves the scene.
  DINO_SceeneController::Instance()->SetNames(playerName, enemyName);
}

void DINO_SdkGameController::InitPowers() {
  // The base runs first, so the loop sees powers as the base leaves it.
  GenericGameController::InitPowers();
  for (const Power& power : powers) InitPower(power);
}

void DINO_SdkGameController::InitPower(const Power& power) {
  // Other types are ignored without an error, so the loop in InitPowers can offer every power.
  if (power.type != "power_1") return;
  if (DINO_PowerUpController* controller = DINO_SceeneController::Instance()->PowerUpController())
    controller->InitInvinciblePower(power.value);
}

void DINO_SdkGameController::OnApplicationPause(bool pause) {
  engine::Debug::Log(engine::BoolText(pause));
  LogTimeAway(pause, lastTimePaused);
}

void DINO_SdkGameController::OnApplicationQuit() {
  GenericGameController::OnApplicationQuit();
  LogApplicationQuit();
}
