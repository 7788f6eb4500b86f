#pragma once
#include "toolkit/mono_singleton.h"

// Puts the match back to its start for the screen buttons.
class GameOverController : public MonoSingleton<GameOverController> {
 public:
  void ResetGame();
};
