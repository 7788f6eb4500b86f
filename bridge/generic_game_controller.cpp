#include "bridge/generic_game_controller.h"

#include "bridge/vessa_message_manager.h"
#include "toolkit/coroutine_template.h"

GenericGameController::~GenericGameController() = default;

void GenericGameController::Start() { StartCoroutine(StartRoutine()); }

void GenericGameController::SetQualityGame() {
  engine::Rt().application.targetFrameRate = engine::Rt().screen.refreshRate;
  engine::Rt().log.Info("* GENERIC GAME CONTROLLER SETTINGS *");
}

void GenericGameController::SendUsedPower() {
  engine::Rt().log.Info("* UsedPower From Vessa *");
  VessaMessageManager::SendMessageToRN("usedPower");
}

engine::Routine GenericGameController::StartRoutine() {
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { GameLaunched(); });
  engine::Rt().time.SetTimeScale(gameSpeed);
  if (DebugMode) {
    CheckPlayMode();
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  CheckPlayMode();
}
