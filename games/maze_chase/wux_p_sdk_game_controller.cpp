#include "games/maze_chase/wux_p_sdk_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_power_controller.h"
#include "games/maze_chase/wux_p_ui_controller.h"
#include "toolkit/audio_manager.h"

WUX_P_SDK_GameController::WUX_P_SDK_GameController() {
  lastTimePaused = engine::Rt().clock.UnixSeconds();
}

void WUX_P_SDK_GameController::Awake() { lastTimePaused = engine::Rt().clock.UnixSeconds(); }

engine::Routine WUX_P_SDK_GameController::StartRoutine() {
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  engine::Rt().time.SetTimeScale(gameSpeed);
  if (DebugMode) {
    CheckPlayMode();
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  CheckPlayMode();
}

void WUX_P_SDK_GameController::OnApplicationPause(bool pause) {
  engine::Debug::Log(engine::Format("* OnApplicationPause\xEF\xBF\xBD{0} *", pause));
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(pause));
  const int64_t now = engine::Rt().clock.UnixSeconds();
  if (pause) {
    lastTimePaused = now;
    return;
  }
  engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(now - lastTimePaused));
}

void WUX_P_SDK_GameController::OnApplicationQuit() { engine::Debug::Log("CALLED OnApplicationQuit"); }

void WUX_P_SDK_GameController::CheckPlayMode() {
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      if (WUX_P_UIController* ui = WUX_P_UIController::Instance()) ui->SetReady();
      break;
    case PlayMode::CHALLENGE:
      if (WUX_P_UIController* ui = WUX_P_UIController::Instance()) ui->SetReady();
      break;
    default:
      break;
  }
}

void WUX_P_SDK_GameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  if (SDKController* sdk = SDKController::Instance()) sdk->GetArgumentsData();
  waitingPlaymode = true;
}

void WUX_P_SDK_GameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void WUX_P_SDK_GameController::GameLaunched() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }

void WUX_P_SDK_GameController::StopSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

void WUX_P_SDK_GameController::SendStart() { SendToHost("* Start From Vessa *", "start"); }

void WUX_P_SDK_GameController::SendEnd() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_CollectableManager* collectables = hub ? hub->CollectableManager() : nullptr;
  if (!collectables) {
    engine::Debug::LogError("WUX_P_SDK_GameController.SendEnd: this scene has no maze score to send");
    return;
  }
  SendToHost(EndLogLineScoreOnly(collectables->score), EndTextScoreOnly(collectables->score));
}

void WUX_P_SDK_GameController::SendEndGhost() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void WUX_P_SDK_GameController::InitPowers() {
  for (const Power& power : powers) InitPower(power);
}

// Neither "power_1" nor "power_2" is granted by type alone here: the maze grants from the whole power.
void WUX_P_SDK_GameController::InitPower(std::string) {}

void WUX_P_SDK_GameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  if (WUX_P_PowerController* lightning = hub ? hub->PowerController() : nullptr)
    lightning->InitPower(engine::Mathf::TruncToInt(static_cast<double>(power.value)));
}

void WUX_P_SDK_GameController::SetNames(std::string playerName, std::string enemyName) {
  GameController::SetNames(playerName, enemyName);
  if (WUX_P_GameController* hub = WUX_P_GameController::Instance()) hub->SetNames(playerName, enemyName);
}
