#include "games/arena_shooter/qex_sdk_game_controller.h"

#include <algorithm>

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_powerup_controller.h"
#include "games/arena_shooter/qex_score_controller.h"
#include "games/arena_shooter/qex_ui_contoller.h"
#include "toolkit/audio_manager.h"

QEX_Sdk_GameController::QEX_Sdk_GameController() : lastTimePaused(Now()) {}

int64_t QEX_Sdk_GameController::Now() { return engine::Rt().clock.UnixSeconds(); }

void QEX_Sdk_GameController::CheckPlayMode() {
  QEX_UIContoller* flow = QEX_UIContoller::Instance();
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      if (flow) flow->SetReady();
      break;
    case PlayMode::CHALLENGE:
      if (flow) flow->SetReady();
      break;
    case PlayMode::UNDEFINED:
      break;
  }
}

void QEX_Sdk_GameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  if (SDKController* sdk = SDKController::Instance()) sdk->GetArgumentsData();
  waitingPlaymode = true;
}

void QEX_Sdk_GameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void QEX_Sdk_GameController::GameLaunched() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }

void QEX_Sdk_GameController::StopSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

void QEX_Sdk_GameController::SendStart() { SendToHost("* Start From Vessa *", "start"); }

void QEX_Sdk_GameController::SendEnd() {
  // A match ends once.
  if (endSent_) return;
  endSent_ = true;
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_ScoreController* score = hub ? hub->ScoreController() : nullptr;
  const int32_t points = score ? score->Score() : 0;
  SendToHost(EndLogLineScoreOnly(points), EndText(points, WasUsedPower));
}

void QEX_Sdk_GameController::SendEndGhost() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void QEX_Sdk_GameController::InitPowers() {
  for (const Power& power : powers) InitPower(power);
}

void QEX_Sdk_GameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  // Layers of health: a negative value grants none, and a huge one no more than the cap.
  const int32_t value = std::clamp(engine::Mathf::TruncToInt(power.value), 0, kMaxPowerValue);
  QEX_GameController* hub = QEX_GameController::Instance();
  if (QEX_PowerupController* powerup = hub ? hub->PowerupController() : nullptr) powerup->SetPowerUp(value);
}

void QEX_Sdk_GameController::SetNames(std::string playerName, std::string enemyName) {
  GenericGameController::SetNames(playerName, enemyName);
  QEX_GameController* hub = QEX_GameController::Instance();
  if (QEX_MainUI* ui = hub ? hub->QEX_MainUI() : nullptr) ui->SetNames(playerName, enemyName);
}

void QEX_Sdk_GameController::Update() { KeepPortrait(); }

void QEX_Sdk_GameController::OnApplicationPause(bool paused) {
  engine::Debug::Log(std::string("* OnApplicationPause\uFFFD") + engine::BoolText(paused) + " *");
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(paused));
  if (paused) {
    lastTimePaused = Now();
  } else {
    engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(Now() - lastTimePaused));
  }
}

void QEX_Sdk_GameController::OnApplicationQuit() {
  engine::Debug::Log("CALLED OnApplicationQuit");
  GenericGameController::OnApplicationQuit();
}
