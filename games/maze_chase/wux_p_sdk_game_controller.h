#pragma once
#include <cstdint>
#include <string>

#include "bridge/power.h"
#include "engine/core/routine.h"
#include "games/swimmer/game_controller.h"

// The maze chase's host adapter, built on the swimmer's controller (whose "usedPower" and background and resume
// steps it keeps): the play modes, names and powers from the host, and the maze's events to it. Its end text
// carries the score alone, and it never sends "ghostEnd" on its own.
class WUX_P_SDK_GameController : public GameController {
 public:
  WUX_P_SDK_GameController();

  // Unix seconds of the last application pause.
  int64_t lastTimePaused = 0;

  // Stands in for the singleton registration: the controller is found at the first use of Instance().
  void Awake() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void GameLaunched() override;
  void StopSound() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  void InitPower(std::string type) override;
  void InitPower(const Power& power);
  void SetNames(std::string playerName, std::string enemyName) override;

 protected:
  engine::Routine StartRoutine() override;
};
