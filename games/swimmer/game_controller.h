#pragma once
#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class ShieldPower;

// The swimmer's match controller: its own start routine, the play modes, the shield grant and the host events.
// Its operations stay virtual for the controllers that build on it.
class GameController : public GenericGameController {
 public:
  // Seconds of real time before a debug start begins a training match by itself.
  static constexpr float kDebugStartDelay = 5;

  bool DebugStart = false;
  engine::Ref<ShieldPower> shieldPower;

  void Update() override;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void AppInBackground() override;
  void AppOnResume() override;
  void GameLaunched() override;
  void StopSound() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  void InitPower(std::string type) override;

  GameState GetGameState() const { return gameState; }
  void UpdateIds();

 protected:
  engine::Routine StartRoutine() override;

 private:
  void StartDebugTraining();
};
