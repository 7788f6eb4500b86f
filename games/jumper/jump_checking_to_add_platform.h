#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

class JumpPlayerJump;

// The marker at the top of a step: the first time the player's sensor reaches it, the next step is built.
class JumpCheckingToAddPlatform : public engine::MonoBehaviour {
 public:
  bool isSpawned = false;
  engine::Ref<JumpPlayerJump> mPlayer;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
