#pragma once
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_base_movement.h"

class QEX_Character;

// Pushes an enemy toward its target, except while an attack holds it.
class QEX_EnemyMovementController : public QEX_BaseMovement {
 public:
  // The force toward the target.
  float speed = 5;
  engine::Ref<QEX_Character> target;
  // Game time before which it does not move.
  float nextTimeMove = 0;

  bool CanMove() const;
  float MoveSpeed() const override;
  void SetTarget(QEX_Character* character) { target = character; }
  void Init() override { nextTimeMove = 0; }
  void DisableMovement(float duration);
  bool UpdateMovement() override;
  // The same from its position as already read this step (at).
  bool UpdateMovementFrom(engine::Vector3 at);
};
