/*
 * Passes the host's pauses, play modes and powers on to shared steps, and adds what the maze does
 * its own way. The end score, the powers and the names go through the maze's game controller,
 * which is looked up on each call and may be absent, so those paths check it before use.
 */
#include "games/maze_chase/wux_p_sdk_game_controller.h"

#include "bridge/end_text.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_power_controller.h"
#include "games/maze_chase/wux_p_ui_controller.h"

WUX_P_SDK_GameController::WUX_P_SDK_GameController() : lastTimePaused(UnixNow()) {}

// Until a pause is recorded the field holds the wake-up time and not 0, so time measured from it
// doesn't run from 1970.
void WUX_P_SDK_GameController::Awake() { lastTimePaused = UnixNow(); }

engine::Routine WUX_P_SDK_GameController::StartRoutine() { return StartRoutineWithoutLaunch(); }

void WUX_P_SDK_GameController::OnApplicationPause(bool pause) {
  LogApplicationPause(pause);
  LogTimeAway(pause, lastTimePaused);
}

void WUX_P_SDK_GameController::OnApplicationQuit() { LogApplicationQuit(); }

void WUX_P_SDK_GameController::CheckPlayMode() { ShowReadyScreen<WUX_P_UIController>(); }

void WUX_P_SDK_GameController::LaunchChallenge() { ChooseChallenge(); }

void WUX_P_SDK_GameController::LaunchTrainning() { ChooseTraining(); }

void WUX_P_SDK_GameController::GameLaunched() { ReportGameReady(); }

void WUX_P_SDK_GameController::StopSound() { StopManagedSounds(); }

void WUX_P_SDK_GameController::SendStart() { ReportStart(); }

void WUX_P_SDK_GameController::SendEnd() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_CollectableManager* collectables = hub ? hub->CollectableManager() : nullptr;
  // With no collectable manager there is no score to report, so nothing goes to the host; sending
  // 0 would look like a real result.
  if (!collectables) {
    engine::Debug::LogError("WUX_P_SDK_GameController.SendEnd: this scene has no maze score to send");
    return;
  }
  SendToHost(EndLogLineScoreOnly(collectables->score), EndTextScoreOnly(collectables->score));
}

void WUX_P_SDK_GameController::SendEndGhost() { ReportGhostEnd(); }

void WUX_P_SDK_GameController::InitPowers() {
  // The argument is a whole Power, so this picks the overload below that reads the value, not the
  // empty one taking a string.
  for (const Power& power : powers) InitPower(power);
}

// Neither "power_1" nor "power_2" is granted by type alone here: the maze grants from the whole power.
void WUX_P_SDK_GameController::InitPower(std::string) {}

void WUX_P_SDK_GameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  // The value loses its fraction instead of being rounded, so 2.9 would grant 2.
  if (WUX_P_PowerController* lightning = hub ? hub->PowerController() : nullptr)
    lightning->InitPower(engine::Mathf::TruncToInt(static_cast<double>(power.value)));
}

// The names are passed on without being moved, so they are still intact for the second call. A
// missing maze controller skips only that second step.
void WUX_P_SDK_GameController::SetNames(std::string playerName, std::string enemyName) {
  GameController::SetNames(playerName, enemyName);
  if (WUX_P_GameController* hub = WUX_P_GameController::Instance()) hub->SetNames(playerName, enemyName);
}
