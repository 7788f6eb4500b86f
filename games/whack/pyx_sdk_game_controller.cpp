/*
 * Fits the inherited match controller to this game. Most methods hand straight over to an
 * inherited helper, while the score, the powers and the names pass through the game's hub. A
 * missing hub is tolerated: the end is then reported with 0 points, and powers and names go no
 * further than this class and its base.
 */
#include "games/whack/pyx_sdk_game_controller.h"

#include "engine/math/mathf.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/pyx_score_system.h"
#include "games/whack/pyx_ui_controller.h"

// Starts from the present, so lastTimePaused holds a real time even before the first pause.
PYX_Sdk_GameController::PYX_Sdk_GameController() : lastTimePaused(UnixNow()) {}

void PYX_Sdk_GameController::CheckPlayMode() { ShowReadyScreen<PYX_UIController>(); }

void PYX_Sdk_GameController::LaunchChallenge() { ChooseChallenge(); }

void PYX_Sdk_GameController::LaunchTrainning() { ChooseTraining(); }

void PYX_Sdk_GameController::GameLaunched() { ReportGameReady(); }

void PYX_Sdk_GameController::StopSound() { StopManagedSounds(); }

void PYX_Sdk_GameController::SendStart() { ReportStart(); }

void PYX_Sdk_GameController::SendEnd() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_ScoreSystem* score = hub ? hub->ScoreSystem() : nullptr;
  const int32_t points = score ? score->Score() : 0;
  ReportEndOnce(points);
}

void PYX_Sdk_GameController::SendEndGhost() { ReportGhostEnd(); }

void PYX_Sdk_GameController::InitPowers() {
  for (const Power& power : powers) InitPower(power);
}

void PYX_Sdk_GameController::InitPower(const Power& power) {
  // Other types are ignored. The range test below is negated so that NaN, which fails the
  // comparison, is turned away too; a value of 7.9 is passed on as 7 whole seconds.
  if (power.type != "power_1") return;
  // Seconds of power. Below 0 (the absent value's -1 among them) grants nothing rather than a short power.
  if (!(power.value >= 0)) return;
  PYX_GameController* hub = PYX_GameController::Instance();
  if (PYX_PowerupController* powerup = hub ? hub->PowerupController() : nullptr)
    powerup->InitPower(engine::Mathf::TruncToInt(power.value));
}

void PYX_Sdk_GameController::SetNames(std::string playerName, std::string enemyName) {
  // Neither name is moved into the base call, because the hub needs both afterwards.
  GenericGameController::SetNames(playerName, enemyName);
  if (PYX_GameController* hub = PYX_GameController::Instance()) hub->SetNames(playerName, enemyName);
}

void PYX_Sdk_GameController::Update() { KeepPortrait(); }

void PYX_Sdk_GameController::OnApplicationPause(bool paused) {
  LogApplicationPause(paused);
  LogTimeAway(paused, lastTimePaused);
}

void PYX_Sdk_GameController::OnApplicationQuit() {
  LogApplicationQuit();
  GenericGameController::OnApplicationQuit();
}
