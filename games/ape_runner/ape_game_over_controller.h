#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// From the ape's death to the end text and back to the launcher; leaving the app during the run kills the ape.
class ApeGameOverController : public MonoSingleton<ApeGameOverController> {
 public:
  static constexpr float kEndDelay = 0.1f;
  static constexpr float kLauncherDelay = 3;

  engine::Ref<engine::Button> restartButton;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Item points back to 0 (a scene button may bind it).
  void ResetGame();

 private:
  void OnPlayerDeath();
  engine::Routine GameOver(float delay);
  bool over = false;
};

}  // namespace Vinebrook
