/*
 * Maps world points to board cells, places units and landmarks through that mapping, and gathers
 * the cells within a range of steps. The flood follows the links between cells, not their indices,
 * and records its progress in marks on the cells and in one shared work list. A validator must
 * therefore not start another flood on the same grid.
 */
#include "games/squad_tactics/wux_grid.h"

#include <string>

#include "engine/core/log.h"
#include "engine/math/vector3_int.h"
#include "games/squad_tactics/wux_landmark.h"
#include "games/squad_tactics/wux_unit.h"

void WUX_Grid::Init() {
  for (auto& column : cells)
    for (auto& ref : column.values)
      if (WUX_Cell* cell = ref.Get()) cell->OnCellPress.Add<&WUX_Grid::OnCellPressed>(this);
}

WUX_Cell* WUX_Grid::GetCell(engine::Vector3 position) const {
  const engine::Vector3Int at = grid->WorldToCell(position);
  // The sign is tested before the cast, since a negative index would become a huge size_t. Each
  // column's length is checked on its own, so columns may differ.
  if (at.x >= 0 && static_cast<size_t>(at.x) < cells.size()) {
    const auto& column = cells[static_cast<size_t>(at.x)].values;
    if (at.y >= 0 && static_cast<size_t>(at.y) < column.size())
      if (WUX_Cell* cell = column[static_cast<size_t>(at.y)].Get()) return cell;
  }
  engine::Debug::LogWarning("WUX - No cell at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
  return nullptr;
}

// No bounds check here: a point off the board gives its raw indices, which may be negative.
engine::Vector2Int WUX_Grid::GetCellIndex(float x, float y) const {
  const engine::Vector3Int at = grid->WorldToCell({x, y, 0});
  return {at.x, at.y};
}

engine::RecycledVector<engine::Vector3> WUX_Grid::GetMovePoints(engine::Vector2Int minMax, WUX_Cell* startCell,
                                                                const Validator& validator) {
  engine::RecycledVector<engine::Vector3> result;
  GetMovePoints(minMax, startCell, validator, result);
  return result;
}

void WUX_Grid::GetMovePoints(engine::Vector2Int minMax, WUX_Cell* startCell, const Validator& validator,
                             engine::RecycledVector<engine::Vector3>& into) {
  into.clear();
  if (!startCell || minMax.y < 0) return;
  // Breadth first: each cell is reached once, at its shortest step count, so the work stays linear in the cells
  // within max steps however large the range.
  if (++flood_ == 0) {
    // The marks wrapped: clear them so that no cell looks reached by this flood.
    for (auto& column : cells)
      for (auto& ref : column.values)
        if (WUX_Cell* cell = ref.Get()) cell->floodMark_ = 0;
    // 0 stays reserved for cleared marks, so numbering restarts at 1.
    flood_ = 1;
  }
  frontier_.clear();
  frontier_.emplace_back(startCell, 0);
  startCell->floodMark_ = flood_;
  for (size_t i = 0; i < frontier_.size(); ++i) {
    // A copy, not a reference: emplace_back below may move the list's storage.
    auto [cell, steps] = frontier_[i];
    // With minMax (1, 3), cells 2 and 3 steps away are tested; with (0, 2) the start is left out,
    // having 0 steps.
    if (steps > minMax.x && validator(*cell)) into.push_back(cell->transform.Position());
    if (steps >= minMax.y) continue;
    for (const engine::Ref<WUX_Cell>* link : {&cell->top, &cell->bottom, &cell->left, &cell->right})
      if (WUX_Cell* next = link->Get(); next && next->floodMark_ != flood_) {
        // Marked when queued, not when visited, so a cell next to two queued cells is listed once.
        next->floodMark_ = flood_;
        frontier_.emplace_back(next, steps + 1);
      }
  }
}

void WUX_Grid::InitUnitGridPlacemenet(WUX_Unit& unit) {
  WUX_Cell* cell = GetCell(unit.transform.Position());
  if (!cell) {
    engine::Debug::LogWarning("WUX - " + unit.Name() + " stands off the board and is not placed");
    return;
  }
  cell->SetupUnit(&unit);
  const engine::Vector2Int at = GetCellIndex(unit.transform.Position().x, unit.transform.Position().y);
  // The cell's indices become the position: cell (3, 2) puts the unit at (3, 2, 0).
  unit.transform.SetPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0});
}

void WUX_Grid::InitLandmarkGridPlacemenet(WUX_Landmark& landmark) {
  WUX_Cell* cell = GetCell(landmark.transform.Position());
  if (!cell) {
    engine::Debug::LogWarning("WUX - " + landmark.Name() + " stands off the board and is not placed");
    return;
  }
  // Unlike a unit, the landmark is not moved.
  cell->landmark = &landmark;
}
