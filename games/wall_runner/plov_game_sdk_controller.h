#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"

// The wall-jump runner's match controller: the play modes, the names, the shield power and the host events. It
// keeps the base start routine ("gameReady" one frame after the scene starts).
class Plov_GameSdkController : public GenericGameController {
 public:
  // Unix seconds of the last application pause.
  int64_t lastTimePaused;

  Plov_GameSdkController();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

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
  void InitPower(const Power& power);
  void SetNames(std::string playerName, std::string enemyName) override;
};
