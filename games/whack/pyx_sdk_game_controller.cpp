#include "games/whack/pyx_sdk_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/pyx_score_system.h"
#include "games/whack/pyx_ui_controller.h"
#include "toolkit/audio_manager.h"

PYX_Sdk_GameController::PYX_Sdk_GameController() : lastTimePaused(Now()) {}

int64_t PYX_Sdk_GameController::Now() { return engine::Rt().clock.UnixSeconds(); }

void PYX_Sdk_GameController::CheckPlayMode() {
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      if (PYX_UIController* flow = PYX_UIController::Instance()) flow->SetReady();
      break;
    case PlayMode::CHALLENGE:
      if (PYX_UIController* flow = PYX_UIController::Instance()) flow->SetReady();
      break;
    case PlayMode::UNDEFINED:
      break;
  }
}

void PYX_Sdk_GameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  if (SDKController* sdk = SDKController::Instance()) sdk->GetArgumentsData();
  waitingPlaymode = true;
}

void PYX_Sdk_GameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void PYX_Sdk_GameController::GameLaunched() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }

void PYX_Sdk_GameController::StopSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

void PYX_Sdk_GameController::SendStart() { SendToHost("* Start From Vessa *", "start"); }

void PYX_Sdk_GameController::SendEnd() {
  // A match ends once.
  if (endSent_) return;
  endSent_ = true;
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_ScoreSystem* score = hub ? hub->ScoreSystem() : nullptr;
  const int32_t points = score ? score->Score() : 0;
  SendToHost(EndLogLineScoreOnly(points), EndText(points, WasUsedPower));
}

void PYX_Sdk_GameController::SendEndGhost() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void PYX_Sdk_GameController::InitPowers() {
  for (const Power& power : powers) InitPower(power);
}

void PYX_Sdk_GameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  // Seconds of power. Below 0 (the absent value's -1 among them) grants nothing rather than a short power.
  if (!(power.value >= 0)) return;
  PYX_GameController* hub = PYX_GameController::Instance();
  if (PYX_PowerupController* powerup = hub ? hub->PowerupController() : nullptr)
    powerup->InitPower(engine::Mathf::TruncToInt(power.value));
}

void PYX_Sdk_GameController::SetNames(std::string playerName, std::string enemyName) {
  GenericGameController::SetNames(playerName, enemyName);
  if (PYX_GameController* hub = PYX_GameController::Instance()) hub->SetNames(playerName, enemyName);
}

void PYX_Sdk_GameController::Update() { KeepPortrait(); }

void PYX_Sdk_GameController::OnApplicationPause(bool paused) {
  engine::Debug::Log(std::string("* OnApplicationPause\uFFFD") + engine::BoolText(paused) + " *");
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(paused));
  if (paused) {
    lastTimePaused = Now();
  } else {
    engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(Now() - lastTimePaused));
  }
}

void PYX_Sdk_GameController::OnApplicationQuit() {
  engine::Debug::Log("CALLED OnApplicationQuit");
  GenericGameController::OnApplicationQuit();
}
