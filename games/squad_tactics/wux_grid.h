#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/tilemap/grid.h"
#include "games/squad_tactics/wux_cell.h"
#include "toolkit/list_helper.h"

class WUX_Landmark;
class WUX_Unit;

// The board: finds the cell under a world point, forwards cell taps, places units and landmarks, and floods the
// cells a unit can reach or target.
class WUX_Grid : public engine::MonoBehaviour {
 public:
  using Validator = std::function<bool(const WUX_Cell&)>;

  // Column x holds the cells of that column, row y at index y.
  std::vector<ListHelper<engine::Ref<WUX_Cell>>> cells;
  // World point to integer cell.
  engine::Ref<engine::Grid> grid;
  // How the board was laid out; the game does not read these.
  engine::Prefab cellPrefab;
  engine::Vector2Int gridSize;
  engine::Ref<engine::GameObject> obj;
  engine::Vector3 pos;
  engine::Ref<engine::GameObject> cellObj;
  engine::Vector3 cellPos;
  engine::Event<WUX_Cell*> OnCellPreased;

  // Every cell's taps are raised as OnCellPreased.
  void Init();
  // The cell under the point; null (with a warning) when the point lies off the laid-out board.
  WUX_Cell* GetCell(engine::Vector3 position) const;
  engine::Vector2Int GetCellIndex(float x, float y) const;
  // The positions of the cells the validator accepts whose shortest step count from the start over the links is
  // more than min and at most max (minMax = (min, max)). The start counts 0 steps; steps pass through any cell.
  engine::RecycledVector<engine::Vector3> GetMovePoints(engine::Vector2Int minMax, WUX_Cell* startCell,
                                                        const Validator& validator);
  // The same into a list the caller keeps (replacing what it held).
  void GetMovePoints(engine::Vector2Int minMax, WUX_Cell* startCell, const Validator& validator,
                     engine::RecycledVector<engine::Vector3>& into);
  // The cell under the unit takes it, and the unit stands on that cell's coordinates.
  void InitUnitGridPlacemenet(WUX_Unit& unit);
  void InitLandmarkGridPlacemenet(WUX_Landmark& landmark);

 private:
  void OnCellPressed(WUX_Cell* cell) { OnCellPreased.Invoke(cell); }

  // The flood's work list, kept between floods, and the mark of the current flood.
  std::vector<std::pair<WUX_Cell*, int>> frontier_;
  uint32_t flood_ = 0;
};
