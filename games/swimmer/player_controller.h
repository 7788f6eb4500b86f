#pragma once
#include "toolkit/coroutine_item.h"
#include "toolkit/mono_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics2d/rigidbody_2d.h"

class FlyAction;
class ParallaxLeft;

// The player's swimmer: its body, its stroke and whether it is dead.
class PlayerController : public MonoSingleton<PlayerController> {
 public:
  engine::Ref<engine::GameObject> drifty;
  engine::Ref<FlyAction> flyAction;
  engine::Ref<ParallaxLeft> userParallax;
  engine::Ref<engine::Rigidbody2D> rb2d;
  bool isDead = false;

  void Start() override;

  void SetToStartPosition();
  void SetSimulated(bool value);
  // Freezes the body 3 seconds of game time from now.
  void StartDontMove();
  void DontMove();

 private:
  CoroutineItem dontMove_;
};
