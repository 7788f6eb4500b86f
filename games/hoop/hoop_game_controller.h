#pragma once
#include <cstdint>
#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collider.h"

class BallPlayer;
class HoopPower;

// The hoop game's match controller: prepares the scene, reacts to the play mode, hands the target score to the
// opponent's planner, grants the power, and keeps the match clock honest across absences from the app.
class HoopGameController : public GenericGameController {
 public:
  HoopGameController();

  engine::Ref<engine::Collider> collidIA;
  engine::Ref<engine::Collider> collidPlayer;
  bool isPaused = false;
  int64_t inPaused = 0;
  int64_t resume = 0;
  int64_t lastTimePaused = 0;
  engine::Ref<HoopPower> mHoopPower;
  engine::Ref<BallPlayer> mBallPlayer;
  bool DebugLaunch = false;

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
  void HandlePause(bool paused);

  void Update() override;
  void OnApplicationPause(bool paused) override;

 protected:
  engine::Routine StartRoutine() override;

 private:
  // Applies the time since the last stored absence, once per absence.
  void ApplyTimeAway();
  bool awayPending_ = false;
};
