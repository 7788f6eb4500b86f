/*
 * Holds what an enemy's states share: the mover, the look, the touch trigger, the point picker,
 * the tuning and the start positions. A state gets the controller as its context, works through
 * these members and asks for its successor with Build followed by SetCurrentState. DoUpdate drives
 * the current state and the pen slide, and states_ provides the state objects that currentState_
 * points to.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider_2d.h"
#include "games/maze_chase/pen_slide.h"
#include "games/maze_chase/state_slots.h"
#include "games/maze_chase/wux_p_animator_controller.h"
#include "games/maze_chase/wux_p_awakening_state.h"
#include "games/maze_chase/wux_p_chase_state.h"
#include "games/maze_chase/wux_p_chaise_point_picker.h"
#include "games/maze_chase/wux_p_die_from_lightning_state.h"
#include "games/maze_chase/wux_p_effect_controller.h"
#include "games/maze_chase/wux_p_end_game_state.h"
#include "games/maze_chase/wux_p_ghost_in_state.h"
#include "games/maze_chase/wux_p_ghost_out_state.h"
#include "games/maze_chase/wux_p_ghosting_state.h"
#include "games/maze_chase/wux_p_go_to_sleep_state.h"
#include "games/maze_chase/wux_p_point_movement_controller.h"
#include "games/maze_chase/wux_p_run_state.h"
#include "games/maze_chase/wux_p_scaler_state.h"
#include "games/maze_chase/wux_p_sleep_state.h"
#include "games/maze_chase/wux_p_trigger.h"
#include "games/maze_chase/wux_p_tutor_state.h"

// One enemy of the maze. Its body starts and ends at the pen's door; its look (the content holder) slides between
// the door and the inside of the pen. What it does is up to its current state.
class WUX_P_EnemyController : public engine::MonoBehaviour {
 public:
  static constexpr const char* kLightningSound = "Lightning";

  engine::Ref<WUX_P_PointMovementController> movementController;
  engine::Ref<WUX_P_AnimatorController> animatorController;
  // Patrol points, visited in list order and then again from the first.
  std::vector<engine::Ref<engine::Transform>> scalerPoints;
  // Seconds spent in the sleep state before the enemy sets out.
  float waitBeforeAwake = 5;
  // Used for three waits: after a lightning strike, after being eaten and after respawning. A
  // struck enemy therefore waits twice before it heads home, 1 + 1 seconds with the default.
  float ghostingDuration = 1;
  engine::Ref<engine::Transform> contentHolder;
  float contentMoveSpeed = 0;
  engine::Ref<WUX_P_Trigger> interactionTrigger;
  engine::Ref<WUX_P_ChaisePointPicker> pointPicker;
  // The pause between two choices of target while chasing or fleeing, so a larger value means
  // fewer updates.
  float pathUpdateRate = 0;
  engine::Ref<engine::Collider2D> enemyCollider;
  engine::Ref<WUX_P_EffectController> effectController;
  // Where the body stood at Init; ghosts and enemies sent home travel back to it.
  engine::Vector3 startPosition;
  // The look's local position inside the pen. Sliding out goes to the local origin, sliding in
  // comes back here.
  engine::Vector3 containerStartPosition;
  float RageModeSpeedMod = 0, ScalenModeSpeedMod = 0, ChaseSpeedMod = 0, GhostingSpeedMod = 0;
  // The level's share of the speed, added to a mode's factor by SetSpeedFactor.
  float AddedSpeed = 0;

  // The mover and the point picker are required and dereferenced unchecked; the other components
  // come back as pointers that callers test for null.
  WUX_P_PointMovementController& MovementController() const { return *movementController; }
  WUX_P_AnimatorController* AnimatorController() const { return animatorController.Get(); }
  WUX_P_Trigger* InteractionTrigger() const { return interactionTrigger.Get(); }
  WUX_P_ChaisePointPicker& PointPicker() const { return *pointPicker; }
  WUX_P_EffectController* EffectController() const { return effectController.Get(); }
  engine::Collider2D* UnitCollider() const { return enemyCollider.Get(); }
  engine::Vector3 StartPosition() const { return startPosition; }
  engine::Vector3 ContainerStartPosition() const { return containerStartPosition; }
  WUX_P_BaseState* CurrentState() const { return currentState_; }

  void Init(float rage, float scalen, float chase, float ghosting);
  void DoUpdate();
  bool ReadyToStart() const;
  void Awakening();
  void SetupEndGame();
  void ElectroKill();
  void ContainerMove(engine::Vector3 target, bool isOut, std::function<void()> callback);
  void KillContainerMove() { slide_.Kill(); }

  // A new state of type T, built now (its entry work runs), not yet current.
  template <class T>
  T& Build() {
    // The old state is still current while the new one is constructed, which lets a constructor
    // read it through CurrentState().
    return states_.Build<T>(currentState_, *this);
  }
  // Runs the current state's exit, then makes the new one current.
  void SetCurrentState(WUX_P_BaseState& state);

  // Helpers the states share.
  void SetSpeedFactor(float factor) { movementController->SpeedMod = AddedSpeed + factor; }
  void SetColliderEnabled(bool enabled);
  void SendToOwnPosition();

 private:
  void Replace(WUX_P_BaseState& state);
  // Null until the first state is set, so callers must check it.
  WUX_P_BaseState* currentState_ = nullptr;
  PenSlide slide_;
  // A state type used with Build has to be listed here.
  StateSlots<WUX_P_BaseState, WUX_P_SleepState, WUX_P_AwakeningState, WUX_P_ScalerState, WUX_P_ChaseState,
             WUX_P_RunState, WUX_P_GhostInState, WUX_P_GhostingState, WUX_P_GhostOutState,
             WUX_P_DieFromLightningState, WUX_P_GoToSleepState, WUX_P_TutorState, WUX_P_EndGameState>
      states_;
};
