#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"
#include "bridge/power.h"
#include "engine/core/routine.h"

// The dino runner's match controller: the host's play mode, names and powers in, "gameReady" (sent by the hub when
// it starts), "start", "usedPower" and the end text out. The play itself is the hub's.
class DINO_SdkGameController : public GenericGameController {
 public:
  DINO_SdkGameController();

  // Unix seconds of the last application pause.
  int64_t lastTimePaused = 0;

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
  void SetNames(std::string playerName, std::string enemyName) override;
  using GenericGameController::InitPower;
  // "power_1" only: longer, likelier invincibility pickups.
  void InitPower(const Power& power);

  void Update() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

 protected:
  engine::Routine StartRoutine() override;
};
