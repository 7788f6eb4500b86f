/*
 * Keeps the animator's parameter names together with the calls that write them, so callers pass
 * plain values and need no names. Movement goes out as floats, ghost and rage as bools, the rest
 * as triggers.
 */
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/maze_chase/anim_move_dir.h"

// Sets the animation parameters of one view of a maze character.
class WUX_P_AnimatorController : public engine::MonoBehaviour {
 public:
  // These strings must match the parameter names set up in the animator.
  static constexpr const char* MOVE_DIRECTION = "MoveDirection";
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* MOVESPEED = "MoveSpeed";
  static constexpr const char* DIE = "Die";
  static constexpr const char* IS_GHOSTED = "IsGhosted";
  static constexpr const char* RAGE_MODE = "IsRageModeEnabled";
  static constexpr const char* DIE_FROM_LIGHTNING = "LightningHit";

  engine::Ref<engine::Animator> animator;
  // Shown only in rage.
  std::vector<engine::Ref<engine::Transform>> otherRageComponents;

  // The enum's numeric value is what the animator receives, so reordering AnimMoveDir changes
  // which direction plays.
  void SetupMoveDir(AnimMoveDir dir);
  void SetMove(float speed);
  void SetDie();
  void SetupGhosted(bool enabled);
  void SetupRageMode(bool enabled);
  void SetLightningDie();
  void SetIdle();
  void SetAttack();
};
