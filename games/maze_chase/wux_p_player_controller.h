#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider_2d.h"
#include "games/maze_chase/state_slots.h"
#include "games/maze_chase/wux_p_animator_controller.h"
#include "games/maze_chase/wux_p_effect_controller.h"
#include "games/maze_chase/wux_p_player_awake_state.h"
#include "games/maze_chase/wux_p_player_die_state.h"
#include "games/maze_chase/wux_p_player_ghos_in_state.h"
#include "games/maze_chase/wux_p_player_ghos_out_state.h"
#include "games/maze_chase/wux_p_player_ghosting_state.h"
#include "games/maze_chase/wux_p_player_rage_state.h"
#include "games/maze_chase/wux_p_player_wait_to_awake_state.h"
#include "games/maze_chase/wux_p_player_walking_state.h"
#include "games/maze_chase/wux_p_point_movement_controller.h"

// The maze's hero: swipes steer it through its mover; the hub switches it into rage, into the hit sequence after
// a touch by an enemy and into death at the end. Two tunnel mouths move it across the maze without stopping it.
class WUX_P_PlayerController : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_PointMovementController> movementController;
  std::vector<engine::Ref<WUX_P_AnimatorController>> playerAnimators;
  engine::Ref<WUX_P_EffectController> effectController;
  // Where a tunnel entered on the right side puts the hero, and one entered on the left side.
  engine::Ref<engine::Transform> leftPos;
  engine::Ref<engine::Transform> rightPos;
  engine::Ref<engine::Collider2D> playerCollider;
  engine::Vector3 StartPosition;

  WUX_P_PointMovementController* MovementController() const { return movementController.Get(); }
  const std::vector<engine::Ref<WUX_P_AnimatorController>>& PlayerAnimators() const { return playerAnimators; }
  WUX_P_EffectController* EffectController() const { return effectController.Get(); }
  engine::Collider2D* PlayerCollider() const { return playerCollider.Get(); }
  WUX_P_PlayerBaseState* CurrentState() const { return currentState_; }
  engine::Vector3 MoveDirection() const { return movementController->CurrentMoveDirection(); }

  void Init();
  void DoUpdate();
  void DoFixedUpdate() { movementController->DoFixedUpdate(); }
  bool ReadyToStart() const;
  bool IsRageEnabled() const;
  void AwakePlayer();
  void SetupRage(bool enabled);
  void OnDamage(float offset);
  void OnPlayerDie();
  void Teleport(bool left);

  // A new state of type T, built now (its entry work runs), not yet current.
  template <class T, class... A>
  T& Build(A&&... args) {
    return states_.Build<T>(currentState_, *this, std::forward<A>(args)...);
  }
  // Runs the current state's exit unless it is the new one, then makes the new one current.
  void SetCurrentState(WUX_P_PlayerBaseState& state);

  // Every view of the hero.
  template <class F>
  void ForEachAnimator(F&& f) const {
    for (auto& a : playerAnimators)
      if (WUX_P_AnimatorController* view = a.Get()) f(*view);
  }

 private:
  WUX_P_PlayerBaseState* currentState_ = nullptr;
  StateSlots<WUX_P_PlayerBaseState, WUX_P_PlayerAwakeState, WUX_P_PlayerWalkingState, WUX_P_PlayerRageState,
             WUX_P_PlayerGhosInState, WUX_P_PlayerGhostingState, WUX_P_PlayerGhosOutState,
             WUX_P_PlayerWaitToAwakeState, WUX_P_PlayerDieState>
      states_;
};
