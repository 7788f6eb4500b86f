#pragma once
#include "engine/core/component.h"

// Below the screen: whatever enters it, but the player, goes.
class JumpCheckingPlatformRemover : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
