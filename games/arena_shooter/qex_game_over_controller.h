#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

class QEX_Character;

// Closes the match: back to the launcher a little after the hero's death, and leaving the app during play costs
// the hero its current health layer.
class QEXGameOverController : public engine::MonoBehaviour {
 public:
  // Real seconds from the death to the launcher.
  float goToLauncherWaitTime = 1.5f;
  // No forfeit on pause or focus loss (quitting still forfeits).
  bool isDebug = false;

  void Init();
  void ResetGame() {}
  // Empties the layer the next hit would reach; a dead hero ignores it.
  void Forfeit();

  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void PlayerDied(QEX_Character* hero);
  engine::Routine GoToLauncher();
  // Before the first input nothing is at stake.
  bool HintWaiting() const;
};
