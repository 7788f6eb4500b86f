#pragma once
#include "toolkit/mono_singleton.h"

// The match's state steps: ready for the tutorial, in play (and "start"), over (and the end text).
class PYX_UIController : public MonoSingleton<PYX_UIController> {
 public:
  void SetReady();
  void LaunchGame();
  void SetGameOver();
};
