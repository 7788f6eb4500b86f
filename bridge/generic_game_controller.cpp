#include "bridge/generic_game_controller.h"

#include "bridge/vessa_message_manager.h"
#include "engine/core/log.h"
#include "toolkit/coroutine_template.h"

GenericGameController::~GenericGameController() = default;

void GenericGameController::Start() { StartCoroutine(StartRoutine()); }

void GenericGameController::SetQualityGame() {
  engine::Rt().application.targetFrameRate = engine::Rt().screen.refreshRate;
  engine::Debug::Log("* GENERIC GAME CONTROLLER SETTINGS *");
}

void GenericGameController::SendUsedPower() { SendToHost("* UsedPower From Vessa *", "usedPower"); }

void GenericGameController::SendToHost(std::string_view logLine, std::string_view text) {
  engine::Debug::Log(logLine);
  VessaMessageManager::SendMessageToRN(text);
}

const Power* GenericGameController::GrantedPower(std::string_view type) const {
  for (const Power& p : powers)
    if (p.type == type) return &p;
  return nullptr;
}

void GenericGameController::KeepPortrait() {
  engine::Screen& screen = engine::Rt().screen;
  if (screen.orientation != engine::ScreenOrientation::Portrait) screen.orientation = engine::ScreenOrientation::Portrait;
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
