#pragma once
#include <cstdint>

#include "engine/core/transform.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_base_state.h"

// Patrol: round the enemy's own patrol points until its picker calls the chase; touching the hero is a hit.
class WUX_P_ScalerState : public WUX_P_BaseState {
 public:
  explicit WUX_P_ScalerState(WUX_P_EnemyController& context);
  void ExitState() override;
  void SetupRage(bool enabled) override;

  int32_t currentWayPointIndex = 0;

 private:
  void GoToPoint();
  Subscription<> endPath_;
  Subscription<> chase_;
  Subscription<engine::Transform*> touch_;
};
