#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_base_state.h"

// Eaten: the enemy stops and turns ghost, the hero scores the kill, and after a ghost step it heads home.
class WUX_P_GhostInState : public WUX_P_BaseState {
 public:
  static constexpr const char* kEnemyDieSound = "EnemyDie";

  explicit WUX_P_GhostInState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override { ghosting_.Stop(); }

 private:
  StepTimer ghosting_;
};
