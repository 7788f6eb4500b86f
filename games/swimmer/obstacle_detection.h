#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

// A swimmer touching an obstacle: the player dies unless its shield takes the contact; the ghost always dies.
class ObstacleDetection : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Animator> animDrifty;
  bool isIA = false;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;

  void DeadTrigger();

 private:
  void Contact(const engine::GameObject& other);
};
