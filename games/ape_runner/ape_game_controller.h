#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"

namespace Vinebrook {

// The ape runner's match controller: the play mode, the power, the names and the host events. "gameReady" comes
// from the level generator once the level is laid out.
class ApeGameController : public GenericGameController {
 public:
  ApeGameController();

  // Unix seconds of the last application pause.
  int64_t lastTimePaused = 0;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void AppInBackground() override {}
  void AppOnResume() override {}
  void GameLaunched() override;
  void StopSound() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  using GenericGameController::InitPower;
  // "power_1": the magnet, and the power value (truncated) added to every item.
  void InitPower(const Power& power);
  void SetNames(std::string playerName, std::string enemyName) override;

  void Update() override { KeepPortrait(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  engine::Routine StartRoutine() override;
};

}  // namespace Vinebrook
