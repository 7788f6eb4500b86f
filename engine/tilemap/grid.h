#pragma once
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3_int.h"

namespace engine {

// A grid layout of equal cells, anchored at its object's world position (unrotated, unscaled): cell (0, 0, 0)
// spans [origin, origin + cellSize). Maps world points to integer cells and back.
class Grid : public Component {
 public:
  Vector3 cellSize{1, 1, 0};

  // The cell holding the point; an axis of size 0 gives cell 0 on it. Points far outside saturate.
  Vector3Int WorldToCell(Vector3 world) const;
  // The cell's lowest corner.
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;
};

}  // namespace engine
