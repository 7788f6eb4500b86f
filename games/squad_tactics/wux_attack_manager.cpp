/*
 * Runs the attack half of unit selection. A unit press or a hand-over from the move manager leads
 * to SetupUnit, which records the enemy cells in range, and a later cell press is checked against
 * that record before ApplyAttack runs. While a unit is selected here, the move manager is told not
 * to listen to unit presses.
 */
#include "games/squad_tactics/wux_attack_manager.h"

#include <algorithm>

#include "games/squad_tactics/wux_cell.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_game_stat_holder.h"
#include "games/squad_tactics/wux_grid.h"
#include "games/squad_tactics/wux_grid_effect_displayer.h"
#include "games/squad_tactics/wux_move_manager.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_manager.h"

bool AreEnemies(const WUX_Unit& a, const WUX_Unit& b) { return a.id->PlayerGUID() != b.id->PlayerGUID(); }

void WUX_AttackManager::Init() {
  WUX_GameController& game = *WUX_GameController::Instance();
  game.UnitManager()->OnUnitSelect.Add<&WUX_AttackManager::OnUnitPressed>(this);
  game.Grid()->OnCellPreased.Add<&WUX_AttackManager::OnCellPressed>(this);
}

// A press on a unit that has not moved, or has already attacked, is ignored and leaves the present
// selection as it is.
void WUX_AttackManager::OnUnitPressed(WUX_Unit* unit) {
  if (unit && unit->CurrentTurnMoved && !unit->CurrentTurnAttacked) SetupUnit(unit);
}

void WUX_AttackManager::SetupUnit(WUX_Unit* newUnit) {
  // Resetting first means that a null unit, or one standing on no cell, ends with nothing
  // selected.
  ResetCurrentUnit();
  if (!newUnit) return;
  WUX_GameController& game = *WUX_GameController::Instance();
  WUX_Cell* start = game.Grid()->GetCell(newUnit->transform.Position());
  if (!start) return;
  currentUnit = newUnit;
  const WUX_Unit& unit = *newUnit;
  // The two queries use opposite conditions over the same range: a cell with an enemy goes to the
  // first list, an empty or friendly one to the second.
  game.Grid()->GetMovePoints(unit.minMaxAttackRange, start, [&unit](const WUX_Cell& cell) {
    const WUX_Unit* other = cell.Unit();
    return other && AreEnemies(unit, *other);
  }, positionsWithEnemie);
  game.Grid()->GetMovePoints(unit.minMaxAttackRange, start, [&unit](const WUX_Cell& cell) {
    const WUX_Unit* other = cell.Unit();
    return !other || !AreEnemies(unit, *other);
  }, range_);
  game.EffectDisplayer()->ShowAt(positionsWithEnemie, enemiesColor);
  game.EffectDisplayer()->ShowAt(range_, attackRangeColor);
  // Has to follow the reset above, which sets this flag back to true.
  game.MoveManager()->ListenToUnits = false;
  OnUnitSelect.Invoke(newUnit);
}

// Unlike a direct press, this does not require the unit to have moved.
void WUX_AttackManager::TrySetupUnit(WUX_Unit* unit) {
  if (unit && !unit->CurrentTurnAttacked) SetupUnit(unit);
}

void WUX_AttackManager::ResetCurrentUnit() {
  currentUnit = nullptr;
  positionsWithEnemie.clear();
  WUX_GameController& game = *WUX_GameController::Instance();
  game.EffectDisplayer()->ResetEffects();
  game.MoveManager()->ListenToUnits = true;
}

void WUX_AttackManager::TransitionToMoveManager() {
  if (!currentUnit) return;
  WUX_GameController& game = *WUX_GameController::Instance();
  game.EffectDisplayer()->ResetEffects();
  // The hand-over comes before currentUnit is cleared, as it still reads the unit from there.
  game.MoveManager()->TrySetupUnit(currentUnit.Get());
  currentUnit = nullptr;
  positionsWithEnemie.clear();
}

void WUX_AttackManager::OnCellPressed(WUX_Cell* cell) {
  if (!cell || !currentUnit) return;
  // Only cells recorded at selection count, so a press elsewhere in the range or outside it does
  // nothing.
  if (std::find(positionsWithEnemie.begin(), positionsWithEnemie.end(), cell->transform.Position()) ==
      positionsWithEnemie.end())
    return;
  if (WUX_Unit* target = cell->Unit()) ApplyAttack(*currentUnit, *target);
}

void WUX_AttackManager::ApplyAttack(WUX_Unit& attackFrom, WUX_Unit& attackTo) {
  const WUX_GameStatHolder& stats = *WUX_GameController::Instance()->StatsManager();
  const WUX_UnitType from = attackFrom.id->UnitType(), to = attackTo.id->UnitType();
  // Both ways, as a counter-attack would need; no damage is dealt yet.
  (void)stats.Damage(from, to);
  (void)stats.Damage(to, from);
}
