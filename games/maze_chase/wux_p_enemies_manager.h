/*
 * Keeps the enemy list together with the speed tuning they share, so the hub can command the group
 * with one call.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/maze_chase/wux_p_enemy_controller.h"

// The four enemies, visited in list order by every command of the hub.
class WUX_P_EnemiesManager : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<WUX_P_EnemyController>> controllers;
  // Init copies the four mode factors into each enemy, so a later change here has no effect until
  // Init runs again.
  float rageSpeedMod = 0.5f;
  float scalenSpeedMod = 0.9f;
  float chaseSpeedMod = 1;
  float ghostingSpeedMod = 1.5f;
  // Added to the mode's factor, not multiplied with it.
  float speedPerLevel = 0.05f;

  void Init();
  void DoUpdate();
  void DoFixedUpdate();
  void AwakeAll();
  void SetupRage(bool enabled);
  void GoToStart();
  void GoToEndGame();
  void KillAll();
  void ResetPointPicker();
  void SetupSpeedAdjyst(int32_t level);
  bool IsReadyToStart() const;

 private:
  template <class F>
  void ForEach(F&& f) const {
    for (auto& c : controllers)
      if (WUX_P_EnemyController* enemy = c.Get()) f(*enemy);
  }
};
