/*
 * Supplies the jumper's own steps to the shared match controller: launch, play mode, reports and
 * powers. LaunchChallenge sets the mode and the ghost's target score, CheckPlayMode acts on that
 * mode, and SendEnd reports the final score with the power text.
 */
#include "games/jumper/jump_game_controller.h"

#include <exception>

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/physics3d/physics.h"
#include "games/jumper/jump_ghost_controller.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_simulate_ghost.h"
#include "games/jumper/jump_ui_controller.h"

// Starts at the construction time, so a reader before the first pause does not see 1970.
JumpGameController::JumpGameController() : lastTimePaused(UnixNow()) {}

engine::Routine JumpGameController::StartRoutine() {
  // This is a plain function, not a coroutine: gravity is set as soon as it is called, and the
  // base routine is handed back for the caller to run.
  engine::Physics::SetGravity({0, -9.81f, 0});
  return StartRoutineLaunchingAtOnce();
}

void JumpGameController::CheckPlayMode() {
  JumpUIController* ui = JumpUIController::Instance();
  switch (playMode) {
    case PlayMode::TRAINNING:
      if (ui) ui->SetTutoScene();
      break;
    case PlayMode::CHALLENGE: {
      if (ui) ui->SetTutoScene();
      JumpSimulateGhost* ghost = JumpSimulateGhost::Instance();
      if (!ghost) break;
      try {
        ghost->GenerateSimulateScore();
      } catch (const std::exception& e) {
        // A failed simulation is logged and replaced by SecureGhostSimulate, so the exception does
        // not leave CheckPlayMode.
        engine::Debug::LogError(e.what());
        ghost->SecureGhostSimulate();
      }
      break;
    }
    case PlayMode::UNDEFINED:
      break;
  }
}

void JumpGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  SDKController* sdk = SDKController::Instance();
  // Comes before the read of targetScore below; both singletons must exist by now.
  sdk->GetArgumentsData();
  JumpGhostController::Instance()->ScoreToReach = sdk->targetScore;
  waitingPlaymode = true;
  withIA = true;
}

void JumpGameController::LaunchTrainning() { ChooseTraining(); }

void JumpGameController::GameLaunched() { ReportGameReady(); }

void JumpGameController::SendStart() { ReportStart(); }

void JumpGameController::SendEnd() {
  const int32_t score = JumpScoreController::Instance()->score;
  SendToHost(EndLogLineScoreOnly(score), EndText(score, usedPower));
}

void JumpGameController::SendEndGhost() { ReportGhostEnd(); }

void JumpGameController::InitPowers() { InitPower("power_1"); }

void JumpGameController::InitPower(std::string type) {
  if (type != "power_1") return;
  const Power* power = GrantedPower(type);
  // A power that was not granted leaves withPower and the power controller untouched.
  if (!power) return;
  JumpPowerController::Instance()->SetPower(*power);
  withPower = true;
}

void JumpGameController::Update() { KeepPortrait(); }

void JumpGameController::OnApplicationPause(bool paused) {
  LogApplicationPauseNoBreak(paused);
  LogTimeAway(paused, lastTimePaused);
}
