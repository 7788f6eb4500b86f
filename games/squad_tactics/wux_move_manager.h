#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

class WUX_Cell;
class WUX_Unit;

// Selects a unit that has not moved, lights the cells it can reach, and walks it to the lit cell tapped.
class WUX_MoveManager : public engine::MonoBehaviour {
 public:
  // The reachable cells' colour.
  engine::Color effectColor;
  // Step multipliers, one drawn for each leg of a walk; 0 or less runs straight to the target.
  std::vector<int32_t> movePatternList;
  // Seconds per unit of a leg's length.
  float stepMoveDruition = 0;
  // The selection's reachable cells.
  engine::RecycledVector<engine::Vector3> calculatedPositions;
  // Unit presses select; off while a unit is selected for attack.
  bool ListenToUnits = false;
  engine::Event<WUX_Unit*> OnUnitSelect;
  engine::Ref<WUX_Unit> currentUnit;

  WUX_Unit* CurrentUnit() const { return currentUnit.Get(); }

  void Init();
  void SetupUnit(WUX_Unit* newUnit);
  // Selects the unit if it has not moved.
  void TrySetupUnit(WUX_Unit* newUnit);
  void ResetCurrentUnit();
  // The Attack button: the selection goes to the attack manager.
  void TransitToAttackManager();
  void MoveUnitInto(WUX_Cell& cell);
  // Walks the unit to the cell leg by leg, then calls back.
  void PerformMove(WUX_Unit& unit, WUX_Cell& targetCell, std::function<void()> callback);
  void Switch(bool enableToListen) { ListenToUnits = enableToListen; }
  // One leg of a walk with delta still to go: along x when r > 0.5, else along y, k times that axis's distance but
  // no longer than the other axis's; the whole delta when that leaves nothing, or when k is 0 or less.
  static engine::Vector3 WalkStep(engine::Vector3 delta, float r, int32_t k);

 private:
  void OnUnitPressed(WUX_Unit* unit);
  void OnCellPressed(WUX_Cell* cell);
};
