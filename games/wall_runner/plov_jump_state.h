#pragma once
#include <functional>

#include "engine/core/transform.h"
#include "games/wall_runner/plov_states_player.h"

// A leap to a point: the player cannot die from ordinary hits until it lands (or the leap is cut short).
class Plov_JumpState : public Plov_StatesPlayer {
 public:
  // Starts the leap at once; the callback runs when it lands.
  Plov_JumpState(Plov_PlayerController& context, engine::Transform& point, std::function<void()> callback);

  void ExitState() override;
};
