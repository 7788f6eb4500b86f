#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"
#include "bridge/power.h"

// The arena's match controller toward the host: play mode, names, the power, and the start and end texts.
class QEX_Sdk_GameController : public GenericGameController {
 public:
  // The largest power value the host can grant, as layers of health.
  static constexpr int32_t kMaxPowerValue = 1000;

  QEX_Sdk_GameController();

  // Unix seconds of the last pause.
  int64_t lastTimePaused = 0;

  void CheckPlayMode() override;
  void LaunchChallenge() override;
  void LaunchTrainning() override;
  void GameLaunched() override;
  void StopSound() override;
  void SendStart() override;
  void SendEnd() override;
  void SendEndGhost() override;
  void InitPowers() override;
  void InitPower(std::string type) override {}
  void InitPower(const Power& power);
  void SetNames(std::string playerName, std::string enemyName) override;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
