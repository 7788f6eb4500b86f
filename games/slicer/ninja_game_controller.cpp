/*
 * Runs the match on top of the generic controller. Launching prepares the spawns and, in a
 * challenge, the ghost's scores; Update then watches the lives, and LaunchGameOver closes the
 * match. RemoveLife only counts down and leaves the ending to Update. A power granted by the host
 * goes through InitPower to the shield.
 */
#include "games/slicer/ninja_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/physics3d/physics.h"
#include "games/slicer/ninja_ghost_controller.h"
#include "games/slicer/ninja_power.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_simulate_ghost_v2.h"
#include "games/slicer/ninja_sound_controller.h"
#include "games/slicer/ninja_spawn_controller.h"
#include "games/slicer/ninja_ui_controller.h"

NinjaGameController::NinjaGameController() : lastTimePaused(UnixNow()) {}

engine::Routine NinjaGameController::StartRoutine() {
  // This is a plain function that returns another routine, so gravity is set at the call itself,
  // before any of the launch runs.
  engine::Physics::SetGravity({0, -9.81f, 0});
  return StartRoutineLaunchingAtOnce();
}

void NinjaGameController::Update() {
  KeepPortrait();
  if (life <= 0 && gameState == GameState::IN_GAME) LaunchGameOver();
}

void NinjaGameController::CheckPlayMode() { ShowReadyScreen<NinjaUIController>(); }

void NinjaGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  SDKController* sdk = SDKController::Instance();
  // The order matters: the arguments are fetched before targetScore is read, and ScoreToReach has
  // to be set before GenerateSimulateScore, which builds the ghost's scores from it.
  sdk->GetArgumentsData();
  NinjaGhostController::Instance()->ScoreToReach = sdk->targetScore;
  NinjaSpawnController::Instance()->GenerateSpawn(true);
  NinjaSimulateGhostV2::Instance()->GenerateSimulateScore();
  waitingPlaymode = true;
}

void NinjaGameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  withIA = false;
  NinjaSpawnController::Instance()->GenerateSpawn(true);
  waitingPlaymode = true;
}

void NinjaGameController::GameLaunched() { ReportGameReady(); }

void NinjaGameController::SendStart() { ReportStart(); }

void NinjaGameController::SendEnd() {
  const NinjaScoreController* scores = NinjaScoreController::Instance();
  // Without a score controller the end text still goes out, with a score of 0.
  const int32_t score = scores ? scores->score : 0;
  SendToHost(EndLogLineScoreOnly(score), EndText(score, usedPower));
}

void NinjaGameController::SendEndGhost() { ReportGhostEnd(); }

void NinjaGameController::StopSound() {
  if (auto* sounds = NinjaSoundController::Instance()) sounds->StopAll();
}

void NinjaGameController::InitPowers() { InitPower("power_1"); }

void NinjaGameController::InitPower(std::string type) {
  // Any other type is ignored and leaves withPower as it was.
  if (type != "power_1") return;
  const Power* power = GrantedPower(type);
  if (!power) return;
  if (mNinjaPower) mNinjaPower->SetPower(*power);
  withPower = true;
}

void NinjaGameController::RemoveLife() {
  life -= 1;
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlaySplashFailSound();
  if (auto* ui = NinjaUIController::Instance()) ui->UpdateLife();
}

void NinjaGameController::LaunchGameOver() {
  // Two bombs cut in one step, or a bomb in the frame the last life goes, end the match once.
  if (gameState == GameState::GAMEOVER) return;
  // Set before the sound and the screen are touched, so a call made from there would find the
  // match already over.
  gameState = GameState::GAMEOVER;
  NinjaSoundController* sounds = NinjaSoundController::Instance();
  if (sounds) sounds->PlayGongSound();
  NinjaUIController* ui = NinjaUIController::Instance();
  if (ui) ui->SetGameOver();
  // A bomb can end the match with lives left, so they drop to 0 and are drawn again.
  life = 0;
  if (ui) ui->UpdateLife();
}

void NinjaGameController::OnApplicationPause(bool paused) { LogApplicationPauseNoBreak(paused); }

void NinjaGameController::OnApplicationQuit() {
  LogApplicationQuit();
  GenericGameController::OnApplicationQuit();
}
