#pragma once
#include "engine/core/transform.h"
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_base_state.h"

// Chase: a new target from the picker now and at every path update; touching the hero is a hit.
class WUX_P_ChaseState : public WUX_P_BaseState {
 public:
  explicit WUX_P_ChaseState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override;
  void SetupRage(bool enabled) override;

 private:
  void Retarget();
  StepTimer update_;
  Subscription<engine::Transform*> touch_;
};
