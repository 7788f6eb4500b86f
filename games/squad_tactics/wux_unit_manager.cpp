/*
 * Brings units into play, the listed ones in Init and later ones through AddUnit, by placing each
 * on the grid and listening to its presses.
 */
#include "games/squad_tactics/wux_unit_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_grid.h"

void WUX_UnitManager::Init() {
  for (auto& ref : units)
    if (WUX_Unit* unit = ref.Get()) {
      // Without base stats a unit keeps its own values and still joins.
      if (baseStat)
        unit->Init(*baseStat);
      else
        engine::Debug::LogWarning("WUX - No base stats for " + unit->Name());
      Join(*unit);
    }
}

void WUX_UnitManager::AddUnit(WUX_Unit& unit) {
  // A listed unit is not placed or subscribed again.
  if (std::find(units.begin(), units.end(), &unit) != units.end()) return;
  Join(unit);
  units.emplace_back(&unit);
}

void WUX_UnitManager::Join(WUX_Unit& unit) {
  WUX_GameController::Instance()->Grid()->InitUnitGridPlacemenet(unit);
  unit.OnMoucePress.Add<&WUX_UnitManager::OnUnitPressed>(this);
}
