/*
 * Groups the battle screen with the squad shop and starts them in one call.
 */
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/squad_tactics/wux_game_ui.h"
#include "games/squad_tactics/wux_squad_choose_ui.h"
#include "games/squad_tactics/wux_unit_stats.h"

// The battle screen and the squad shop.
class WUX_MainUI : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_GameUI> gameUI;
  engine::Ref<WUX_SquadChooseUI> squadChooseUI;

  const engine::Ref<WUX_GameUI>& GameUI() const { return gameUI; }
  const engine::Ref<WUX_SquadChooseUI>& SquadChooseUI() const { return squadChooseUI; }

  // Both references must be set beforehand. The data goes to the shop alone, which pairs it with
  // its cards.
  void Init(const std::vector<WUX_UnitStatsRef>& data) {
    gameUI->Init();
    squadChooseUI->Init(data);
  }
};
