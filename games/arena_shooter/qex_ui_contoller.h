#pragma once
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

class GenericGameController;

// Moves the match state and sends the start and end texts through the match controller.
class QEX_UIContoller : public MonoSingleton<QEX_UIContoller> {
 public:
  void SetReady();
  void LaunchGame();
  void SetGameOver();

 private:
  // The match controller, held once found: a forfeit on quit still reaches it.
  GenericGameController* Match();
  engine::Ref<GenericGameController> match_;
};
