#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

// What moves a character: its body, its main collider, and the direction it reports as it moves.
class QEX_BaseMovement : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Collider2D> mainCollider;
  engine::Ref<engine::Rigidbody2D> rb;
  // The direction of each move (the hero's normalised velocity, an enemy's heading from its target).
  engine::Event<engine::Vector3> OnMove;

  engine::Collider2D* MainCollider() const { return mainCollider.Get(); }
  virtual float MoveSpeed() const = 0;
  // Whether it moved this step.
  virtual bool UpdateMovement() = 0;
  virtual void Init() = 0;
};
