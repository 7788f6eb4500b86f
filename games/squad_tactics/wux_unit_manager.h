#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_stats.h"

// The units on the board: puts them on their cells and reports presses on them.
class WUX_UnitManager : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<WUX_Unit>> units;
  // Every scene unit starts from these stats.
  WUX_UnitStatsRef baseStat;
  engine::Event<WUX_Unit*> OnUnitSelect;

  void Init();
  // A unit not yet listed joins: placed on its cell, its presses heard.
  void AddUnit(WUX_Unit& unit);

 private:
  void Join(WUX_Unit& unit);
  void OnUnitPressed(WUX_Unit* unit) { OnUnitSelect.Invoke(unit); }
};
