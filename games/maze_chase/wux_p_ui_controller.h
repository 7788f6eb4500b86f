#pragma once
#include "toolkit/mono_singleton.h"

// Moves the maze match between its states and sends the host events that go with them.
class WUX_P_UIController : public MonoSingleton<WUX_P_UIController> {
 public:
  void SetReady();
  void LaunchGame();
  // The end of the match: the end text goes out once, whichever of the last life and the exit's "yes" (pressed
  // any number of times) comes first.
  void SetGameOver();
  bool MatchEnded() const { return ended_; }

 private:
  bool ended_ = false;
};
