/*
 * Keeps moving and attacking as two separate flags, so either can change while the other holds.
 */
#pragma once
#include "games/arena_shooter/qex_animator_controller.h"
#include "toolkit/coroutine_item.h"

// The hero's four looks: idle, walking, attacking, and attacking while walking.
class QEX_PlayerAnimatorController : public QEX_AnimatorController {
 public:
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kAttackWalk = "Attack Walk";

  bool isMoving = false;
  bool isAttacking = false;
  // The pending end of the attack state; each SetIsInAttackState call replaces it.
  CoroutineItem exitStateDeley;

  bool IsInMoveState() const { return isMoving; }
  void SetIsInMoveState(bool value);
  bool IsInAttackState() const { return isAttacking; }
  void SetIsInAttackState(bool value);
};
