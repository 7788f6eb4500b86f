#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"

// The jumper's match controller: sends "gameReady" at start, waits for the host's play mode, opens the tutorial
// (planning the ghost in a challenge), grants the shots and reports the match's events. Background and resume,
// the sound stop and the "usedPower" text stay the base's.
class JumpGameController : public GenericGameController {
 public:
  JumpGameController();

  // Unix seconds of the last application pause.
  int64_t lastTimePaused = 0;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void GameLaunched() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  void InitPower(std::string type) override;

  void Update() override;
  void OnApplicationPause(bool paused) override;

 protected:
  engine::Routine StartRoutine() override;
};
