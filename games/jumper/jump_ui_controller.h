#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

class GenericGameController;
class JumpLerpCameraToPos;
class JumpPlayerJump;

// The jumper's panels and labels, and the match's walk through its phases: the tutorial's free play, the
// countdown that is over as soon as it starts (it sends "start" gameSpeed seconds later), play, the end panel.
class JumpUIController : public MonoSingleton<JumpUIController> {
 public:
  engine::Ref<engine::Text> tScore, tGhostScore, tTutoTimer, tShootNumber;
  engine::Ref<engine::GameObject> panelTimer, panelTuto, parentTuto, parentGame, panelEnd, panelPower;
  // Without it a challenge sends neither "start", the end text nor "ghostEnd".
  bool activeSDK = false;
  engine::Ref<JumpLerpCameraToPos> lerpCam;
  engine::Ref<JumpPlayerJump> player;

  void SetTutoScene();
  void ClearAllPanel();
  void ResetPositionGame();
  void SetReady();
  void SetDecount();
  void LaunchGame();
  void SetGameOver();
  void SetEndGhost();
  void UpdateTextScore();
  void UpdateGhostTextScore(int32_t currentScore);
  void UpdateShootNumber();
  void DebugTextScore(float value);

  void Update() override;

  engine::Routine StartDecount();

 private:
  void SetPlayerSimulated(bool simulated);
  // Challenges with the scene's flag report the match to the host.
  bool Reports();
  GenericGameController* Game() { return game_.Get(); }
  CachedInstance<GenericGameController> game_;
};
