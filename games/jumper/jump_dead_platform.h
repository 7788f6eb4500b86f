#pragma once
#include "engine/core/component.h"

// A deadly enemy: the player's body trigger touching it kills the player.
class JumpDeadPlatform : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
