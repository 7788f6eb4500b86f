/*
 * Runs the moving part of a unit's turn. Pressing an unmoved unit stores it with its reachable
 * positions and lights them; tapping a cell at one of those positions hands the unit to that cell
 * and starts the walk. currentUnit and calculatedPositions belong together and are cleared
 * together. The board changes at once, while the walk plays as a chain of tweens in which each
 * finished leg starts the next.
 */
#include "games/squad_tactics/wux_move_manager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "games/squad_tactics/wux_attack_manager.h"
#include "games/squad_tactics/wux_cell.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_grid.h"
#include "games/squad_tactics/wux_grid_effect_displayer.h"
#include "games/squad_tactics/wux_landmark.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_manager.h"
#include "toolkit/extensions.h"

namespace {

// Closer than this, a walk has arrived: the legs' ends are whole cells.
constexpr float kArrived = 1e-4f;

// The positions were taken from the cells themselves, so a cell that has not moved matches without
// a tolerance.
bool Contains(std::span<const engine::Vector3> positions, engine::Vector3 p) {
  return std::find(positions.begin(), positions.end(), p) != positions.end();
}

}  // namespace

void WUX_MoveManager::Init() {
  WUX_GameController& game = *WUX_GameController::Instance();
  game.UnitManager()->OnUnitSelect.Add<&WUX_MoveManager::OnUnitPressed>(this);
  game.Grid()->OnCellPreased.Add<&WUX_MoveManager::OnCellPressed>(this);
  ListenToUnits = true;
}

void WUX_MoveManager::OnUnitPressed(WUX_Unit* unit) {
  if (!ListenToUnits || !unit) return;
  // A unit that has moved but not attacked goes to the attack manager; one that has done both is
  // ignored.
  if (!unit->CurrentTurnMoved)
    SetupUnit(unit);
  else if (!unit->CurrentTurnAttacked)
    WUX_GameController::Instance()->AttackManager()->TrySetupUnit(unit);
}

void WUX_MoveManager::SetupUnit(WUX_Unit* newUnit) {
  // Clearing comes first, so a null unit or one off the board leaves nothing selected.
  ResetCurrentUnit();
  if (!newUnit) return;
  WUX_GameController& game = *WUX_GameController::Instance();
  WUX_Cell* start = game.Grid()->GetCell(newUnit->transform.Position());
  if (!start) return;
  currentUnit = newUnit;
  WUX_Unit& unit = *newUnit;
  // The validator holds the unit by reference, and the flood is done with it before this method
  // returns. It limits where the unit may stop, not which cells it passes through.
  game.Grid()->GetMovePoints(unit.moveRange, start, [&unit](const WUX_Cell& cell) {
    const WUX_Landmark* landmark = cell.Landmark();
    return cell.FreeForUnit() && (!landmark || landmark->AvaliableFor(unit));
  }, calculatedPositions);
  game.EffectDisplayer()->ShowAt(calculatedPositions, effectColor);
  OnUnitSelect.Invoke(newUnit);
}

void WUX_MoveManager::TrySetupUnit(WUX_Unit* newUnit) {
  if (newUnit && !newUnit->CurrentTurnMoved) SetupUnit(newUnit);
}

void WUX_MoveManager::ResetCurrentUnit() {
  currentUnit = nullptr;
  calculatedPositions.clear();
  WUX_GameController::Instance()->EffectDisplayer()->ResetEffects();
}

void WUX_MoveManager::TransitToAttackManager() {
  WUX_GameController& game = *WUX_GameController::Instance();
  game.EffectDisplayer()->ResetEffects();
  // The hand-over comes before the selection is cleared, which would otherwise pass null.
  game.AttackManager()->TrySetupUnit(currentUnit.Get());
  currentUnit = nullptr;
  calculatedPositions.clear();
}

void WUX_MoveManager::OnCellPressed(WUX_Cell* cell) {
  if (cell && currentUnit && Contains(calculatedPositions, cell->transform.Position())) MoveUnitInto(*cell);
}

void WUX_MoveManager::MoveUnitInto(WUX_Cell& cell) {
  WUX_Unit& unit = *currentUnit;
  // The old cell is looked up before the target takes the unit: they differ, the target being free.
  WUX_Cell* from = WUX_GameController::Instance()->Grid()->GetCell(unit.transform.Position());
  cell.SetupUnit(&unit);
  // If both were the same cell, emptying it would undo the placement just made.
  if (from && from != &cell) from->SetupUnit(nullptr);
  // The walk goes on through tweens after this method returns, so the unit counts as moved before
  // it arrives.
  PerformMove(unit, cell, nullptr);
  unit.CurrentTurnMoved = true;
  ResetCurrentUnit();
}

engine::Vector3 WUX_MoveManager::WalkStep(engine::Vector3 delta, float r, int32_t k) {
  // A multiplier of 0 or less would stand still or walk away from the target: the leg runs straight there.
  if (k <= 0) return delta;
  engine::Vector3 step;
  float limit = 0;
  if (r > 0.5f) {
    step = {delta.x * static_cast<float>(k), 0, 0};
    limit = std::fabs(delta.y);
  } else {
    step = {0, delta.y * static_cast<float>(k), 0};
    limit = std::fabs(delta.x);
  }
  // For delta (3, 2), r 0.7 and k 2, the step (6, 0) is cut to the y distance, giving (2, 0) and
  // leaving (1, 2).
  if (step.magnitude() > limit) step = step.normalized() * limit;
  // With one axis already done, either choice of axis gives a zero step: delta (0, 2) is then
  // walked whole.
  return step.magnitude() < kArrived ? delta : step;
}

void WUX_MoveManager::PerformMove(WUX_Unit& unit, WUX_Cell& targetCell, std::function<void()> callback) {
  const engine::Vector3 delta = targetCell.transform.Position() - unit.transform.Position();
  // Float steps may leave a tiny remainder, so arrival has a tolerance and the unit is set exactly
  // on the cell.
  if (delta.magnitude() < kArrived) {
    unit.transform.SetPosition(targetCell.transform.Position());
    if (callback) callback();
    return;
  }
  const float r = engine::Rt().random.Value();
  const engine::Vector3 step = WalkStep(delta, r, Core::Extensions::GetRandom(movePatternList));
  unit.SetupTargetLookout(step);
  // The tween outlasts this call, so it keeps references and checks them when the leg ends. If the
  // manager, unit or cell is gone, the walk stops without calling back.
  engine::Ref<WUX_MoveManager> self = this;
  engine::Ref<WUX_Unit> walker = &unit;
  engine::Ref<WUX_Cell> target = &targetCell;
  // Time follows length, so each leg runs at the same speed: 2 units at 0.5 seconds per unit take
  // 1 second.
  engine::Tweens::Move(unit.transform, unit.transform.Position() + step, step.magnitude() * stepMoveDruition)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, walker, target, callback = std::move(callback)] {
        if (self && walker && target) self->PerformMove(*walker, *target, callback);
      });
}
