#include "games/ape_runner/ape_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/ape_magnet_controller.h"
#include "games/ape_runner/ape_nicknames_manager.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_ui_controller.h"
#include "toolkit/audio_manager.h"

namespace Vinebrook {

namespace {
int64_t Now() { return engine::Rt().clock.UnixSeconds(); }
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

ApeGameController::ApeGameController() : lastTimePaused(Now()) {}

engine::Routine ApeGameController::StartRoutine() {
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

void ApeGameController::CheckPlayMode() {
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      if (ApeUIController* ui = ApeUIController::Instance()) ui->SetReady();
      break;
    case PlayMode::CHALLENGE:
      if (ApeUIController* ui = ApeUIController::Instance()) ui->SetReady();
      break;
    case PlayMode::UNDEFINED: break;
  }
}

void ApeGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  if (SDKController* sdk = SDKController::Instance()) {
    sdk->CreateUrls();
    sdk->SDKInitialized = true;
  }
  waitingPlaymode = true;
}

void ApeGameController::LaunchTrainning() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void ApeGameController::GameLaunched() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }

void ApeGameController::StopSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

void ApeGameController::SendStart() { SendToHost("* Start From Vessa *", "start"); }

void ApeGameController::SendEnd() {
  const ApeScoreController* score = ApeScoreController::Instance();
  const int32_t value = score ? score->Score() : 0;
  SendToHost(EndLogLineScoreOnly(value), EndText(value, WasUsedPower));
}

void ApeGameController::SendEndGhost() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void ApeGameController::InitPowers() {
  // A copy: a power's handler may not change the list under the loop.
  const std::vector<Power> granted = powers;
  for (const Power& power : granted) InitPower(power);
}

void ApeGameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  if (ApeMagnetController* magnet = ApeMagnetController::Instance()) magnet->ActivateMagnet(power.value);
  if (ApeScoreController* score = ApeScoreController::Instance()) score->SetUpAditionalScore(power.value);
}

void ApeGameController::SetNames(std::string playerName, std::string enemyName) {
  if (APE_NicknamesManager* names = APE_NicknamesManager::Instance()) names->SetNames(playerName, enemyName);
}

void ApeGameController::OnApplicationPause(bool paused) {
  engine::Debug::Log(BoolText(paused));
  engine::Debug::Log(std::string("* isPause is ") + BoolText(paused));
  if (paused) {
    lastTimePaused = Now();
  } else {
    engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(Now() - lastTimePaused));
  }
}

void ApeGameController::OnApplicationQuit() {
  GenericGameController::OnApplicationQuit();
  engine::Debug::Log("CALLED OnApplicationQuit");
}

}  // namespace Vinebrook
