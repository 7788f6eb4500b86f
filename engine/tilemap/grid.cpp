/*
 * Converts between world points and cells axis by axis, reading the object's position on each
 * call, so the grid follows its object.
 */
#include "engine/tilemap/grid.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
// Floor rather than truncation puts -0.5 into cell -1 instead of 0; the size test avoids dividing
// by zero.
int32_t CellOf(float local, float size) { return size > 0 ? Mathf::TruncToInt(std::floor(local / size)) : 0; }
}  // namespace

Vector3Int Grid::WorldToCell(Vector3 world) const {
  const Vector3 local = world - gameObject.transform.Position();
  return {CellOf(local.x, cellSize.x), CellOf(local.y, cellSize.y), CellOf(local.z, cellSize.z)};
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
  return gameObject.transform.Position() +
         Vector3{cell.x * cellSize.x, cell.y * cellSize.y, cell.z * cellSize.z};
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const { return CellToWorld(cell) + cellSize * 0.5f; }

}  // namespace engine
