#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

class WUX_Cell;
class WUX_Unit;

// Selects a unit that has moved and not attacked, and lights the enemies in its attack range and the rest of the
// range. An attack only looks the damage up: nothing is dealt yet.
class WUX_AttackManager : public engine::MonoBehaviour {
 public:
  engine::Color enemiesColor;
  engine::Color attackRangeColor;
  // The cells of enemies in range.
  // Grown while it plays: in recycled memory, as the scene's objects are.
  engine::RecycledVector<engine::Vector3> positionsWithEnemie;
  engine::Ref<WUX_Unit> currentUnit;
  engine::Event<WUX_Unit*> OnUnitSelect;

  WUX_Unit* CurrentUnit() const { return currentUnit.Get(); }

  void Init();
  void SetupUnit(WUX_Unit* newUnit);
  // Selects the unit if it has not attacked.
  void TrySetupUnit(WUX_Unit* unit);
  void ResetCurrentUnit();
  // The Move button: the selection goes to the move manager.
  void TransitionToMoveManager();
  void ApplyAttack(WUX_Unit& attackFrom, WUX_Unit& attackTo);

 private:
  void OnUnitPressed(WUX_Unit* unit);
  void OnCellPressed(WUX_Cell* cell);

  // The rest of the range, kept between selections.
  engine::RecycledVector<engine::Vector3> range_;
};

// Units of different owners are enemies.
bool AreEnemies(const WUX_Unit& a, const WUX_Unit& b);
