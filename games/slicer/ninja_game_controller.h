#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/ref.h"

class NinjaPower;

// The food-slicing game's match controller: takes the host's play mode and powers, keeps the lives, ends the match
// once, and sends the game's events.
class NinjaGameController : public GenericGameController {
 public:
  NinjaGameController();

  int64_t lastTimePaused = 0;
  int32_t life = 3;
  engine::Ref<NinjaPower> mNinjaPower;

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

  // A food fell.
  void RemoveLife();
  // Ends the match: once, whatever calls it again.
  void LaunchGameOver();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  engine::Routine StartRoutine() override;
};
