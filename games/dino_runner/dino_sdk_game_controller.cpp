#include "games/dino_runner/dino_sdk_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_ui_controller.h"
#include "toolkit/audio_manager.h"

DINO_SdkGameController::DINO_SdkGameController() : lastTimePaused(engine::Rt().clock.UnixSeconds()) {}

engine::Routine DINO_SdkGameController::StartRoutine() {
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  engine::Rt().time.SetTimeScale(gameSpeed);
  // "gameReady" is the hub's to send, when it starts.
  if (DebugMode) {
    CheckPlayMode();
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  CheckPlayMode();
}

void DINO_SdkGameController::Update() { KeepPortrait(); }

void DINO_SdkGameController::CheckPlayMode() {
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      DINO_UIController::Instance()->SetReady();
      break;
    case PlayMode::CHALLENGE:
      DINO_UIController::Instance()->SetReady();
      break;
    default:
      break;
  }
}

void DINO_SdkGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  SDKController::Instance()->GetArgumentsData();
  waitingPlaymode = true;
}

void DINO_SdkGameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void DINO_SdkGameController::AppInBackground() { GenericGameController::AppInBackground(); }
void DINO_SdkGameController::AppOnResume() { GenericGameController::AppOnResume(); }

void DINO_SdkGameController::GameLaunched() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }

void DINO_SdkGameController::StopSound() { AudioManager::Instance()->StopAll(); }

void DINO_SdkGameController::SendStart() { SendToHost("* Start From Vessa *", "start"); }

void DINO_SdkGameController::SendEnd() {
  DINO_ScoreSystem* score = DINO_SceeneController::Instance()->ScoreSystem();
  const int32_t s = score ? score->CurretnScore() : 0;
  SendToHost(EndLogLineScoreOnly(s), EndText(s, WasUsedPower));
}

void DINO_SdkGameController::SendEndGhost() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void DINO_SdkGameController::SetNames(std::string playerName, std::string enemyName) {
  GenericGameController::SetNames(playerName, enemyName);
  DINO_SceeneController::Instance()->SetNames(playerName, enemyName);
}

void DINO_SdkGameController::InitPowers() {
  GenericGameController::InitPowers();
  for (const Power& power : powers) InitPower(power);
}

void DINO_SdkGameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  if (DINO_PowerUpController* controller = DINO_SceeneController::Instance()->PowerUpController())
    controller->InitInvinciblePower(power.value);
}

void DINO_SdkGameController::OnApplicationPause(bool pause) {
  engine::Debug::Log(engine::BoolText(pause));
  HandlePause(pause);
}

void DINO_SdkGameController::HandlePause(bool pause) {
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(pause));
  const int64_t now = engine::Rt().clock.UnixSeconds();
  if (pause) {
    lastTimePaused = now;
    return;
  }
  engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(now - lastTimePaused));
}

void DINO_SdkGameController::OnApplicationQuit() {
  GenericGameController::OnApplicationQuit();
  engine::Debug::Log("CALLED OnApplicationQuit");
}
