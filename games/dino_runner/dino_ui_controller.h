#pragma once
#include "toolkit/mono_singleton.h"

// Moves the match between its states on the shared game controller.
class DINO_UIController : public MonoSingleton<DINO_UIController> {
 public:
  void SetReady();
  void LaunchGame();
  void SetGameOver();
};
