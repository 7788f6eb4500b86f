#pragma once

class Plov_PlayerController;

// One state of the player: what a tap does, and the leap and death motions. Entry and exit are empty here.
class Plov_StatesPlayer {
 public:
  explicit Plov_StatesPlayer(Plov_PlayerController& context) : Context(&context) {}
  virtual ~Plov_StatesPlayer() = default;
  Plov_StatesPlayer(const Plov_StatesPlayer&) = delete;
  Plov_StatesPlayer& operator=(const Plov_StatesPlayer&) = delete;

  virtual void InitState() {}
  virtual void ExitState() {}

  Plov_PlayerController* Context;
};
