#pragma once
#include "toolkit/mono_singleton.h"

// Moves the match state and sends the start and end events for the hub and the tap-to-play overlay.
class Plov_UIController : public MonoSingleton<Plov_UIController> {
 public:
  // The match is ready and waits for the first tap.
  void SetReady();
  // The first tap: in game, and "start".
  void LaunchGame();
  // The end text; the state stays as it is.
  void SetGameOver();
};
