#pragma once

class WUX_GameController;

// A state of the game; only the start-up state exists so far.
class WUX_BazeGameState {
 public:
  explicit WUX_BazeGameState(WUX_GameController& context) : Context(context) {}
  virtual ~WUX_BazeGameState() = default;

  WUX_GameController& Context;
};
