#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider_2d.h"

class WUX_Landmark;
class WUX_Unit;

// One cell of the board, linked to its four neighbours. An empty cell takes taps on its collider; an occupied one
// leaves them to its unit's collider.
class WUX_Cell : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_Cell> top;
  engine::Ref<WUX_Cell> bottom;
  engine::Ref<WUX_Cell> left;
  engine::Ref<WUX_Cell> right;
  bool isWlakable = true;
  engine::Ref<WUX_Unit> currentUnit;
  engine::Ref<WUX_Landmark> landmark;
  engine::Ref<engine::Collider2D> gridCollider;
  engine::Event<WUX_Cell*> OnCellPress;

  bool FreeForUnit() const { return isWlakable && !currentUnit; }
  WUX_Landmark* Landmark() const { return landmark.Get(); }
  WUX_Unit* Unit() const { return currentUnit.Get(); }

  void SetupUnit(WUX_Unit* unit);
  void SetupPosition(int x, int y);
  void SetupLandmark(WUX_Landmark* value);

  void OnMouseDown() override { OnCellPress.Invoke(this); }

 private:
  friend class WUX_Grid;
  // The last flood that reached this cell.
  uint32_t floodMark_ = 0;
};
