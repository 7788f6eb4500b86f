/*
 * Groups the HUD parts of a match so that the hub can reach them through one object. The accessors
 * return null for a part that isn't set, and the hub uses the results directly, so its scene needs
 * them all.
 */
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "games/maze_chase/wux_p_enemy_ui.h"
#include "games/maze_chase/wux_p_player_ui.h"
#include "games/maze_chase/wux_p_timer.h"

// The match HUD: both players' corners, the rage timer and the level.
class WUX_P_GameUI : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_PlayerUI> playerUI;
  engine::Ref<WUX_P_EnemyUI> enemyUI;
  engine::Ref<WUX_P_Timer> timer;
  engine::Ref<engine::Text> levelText;

  WUX_P_PlayerUI* PlayerUI() const { return playerUI.Get(); }
  WUX_P_EnemyUI* EnemyUI() const { return enemyUI.Get(); }
  WUX_P_Timer* Timer() const { return timer.Get(); }

  void Init();
  void SetLevel(int32_t level);
};
